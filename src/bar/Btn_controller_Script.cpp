/*
 * At its start, instantiates one of two offer templates under canvas, picked by the language the
 * localization component reports. Nothing is placed when sell_btn_on is false or the chosen
 * template name is empty.
 */
#include "bar/Btn_controller_Script.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "shell/LocalizationController.h"
#include "shell/shell_names.h"

namespace bar {

void Btn_controller_Script::on_start() {
    auto* localization =
        scene().find_component<shell::LocalizationController>(shell::objects::kLocalization);
    // Without a localization component this is false and koukokunashiBtn_e is chosen.
    const bool japanese = localization != nullptr && localization->IsJapanese();
    if (!sell_btn_on) {
        return;
    }
    log().info("有料ボタン　出す");
    const std::string& offer = japanese ? koukokunashiBtn_j : koukokunashiBtn_e;
    if (!offer.empty()) {
        engine::Placement placement;
        placement.parent = canvas;
        scene().instantiate(offer, placement);
    }
}

void Btn_controller_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("sell_btn_on", sell_btn_on);
}

}  // namespace bar
