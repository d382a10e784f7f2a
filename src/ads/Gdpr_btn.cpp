/*
 * Reopens the consent form from a menu click: on_create looks up the AdGDPR component on
 * "AdMobObject" once, and onClickAct calls through that handle before removing the objects tagged
 * "Set_menu".
 */
#include "ads/Gdpr_btn.h"

#include "ads/AdGDPR.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "shell/field_views.h"

namespace ads {

void Gdpr_btn::on_create() {
    if (engine::GameObject* holder = scene().find("AdMobObject").get()) {
        AdGDPRController = holder->component_handle<AdGDPR>();
    }
}

void Gdpr_btn::onClickAct() {
    log().info("GDPR実行したにゃ〜");
    AdGDPRController.call(&AdGDPR::LoadAndShowConsentForm);
    scene().remove_all_with_tag("Set_menu");
}

void Gdpr_btn::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("AdGDPRController", shell::component_view(AdGDPRController));
}

}  // namespace ads
