/*
 * Sells one SP item against the heart ledger. on_start() copies the heart count and the advert
 * cooldown, and both the grey look and the choice between selling and topping up follow from those
 * copies. A sale pays through the live ledger, puts the item and its timer under the canvas,
 * removes the SP button and closes the popup; the additive kind differs by one extra ledger call
 * and by not logging.
 */
#include "special/SpItemPurchase.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "hearts/hearts_names.h"
#include "shell/Sprite_Change_Script.h"
#include "shell/field_views.h"
#include "shell/shell_names.h"
#include "special/special_names.h"
#include "special/under_canvas.h"

namespace special {
namespace {

constexpr engine::Color kShortTint{0.55f, 0.55f, 0.6f, 0.75f};

void tint_tree(engine::GameObject& object, engine::Color tint) {
    for (engine::SpriteRenderer* sprite : object.components_in_children<engine::SpriteRenderer>()) {
        sprite->tint = tint;
    }
}

}  // namespace

void SpItemPurchase::on_start() {
    // Without a ledger both numbers stay 0, so the entry is greyed and a tap leads to the
    // Heart_plus_0 top-up.
    if (engine::GameObject* ledger = scene().find(hearts::objects::kLedger).get()) {
        anotherScript = ledger->component_handle<hearts::heart_controller_Script>();
    }
    if (hearts::heart_controller_Script* ledger = anotherScript.get()) {
        heart = ledger->Heart();
        ad_Timer2 = ledger->Ad_Timer2();
    }
    grey_when_short();
}

void SpItemPurchase::grey_when_short() {
    if (heart < hearts::heart_controller_Script::kItemPrice) {
        tint_tree(object(), kShortTint);
    }
}

void SpItemPurchase::onClickAct() {
    const bool japanese = shell::japanese_on(scene());
    canvas = scene().find_expected(shell::objects::kCanvas);
    // At a price of 5, a count of 4 goes to the top-up and a count of 5 goes on to the sale.
    if (heart < hearts::heart_controller_Script::kItemPrice) {
        const std::string& top_up = ad_Timer2 != 0
                                        ? (japanese ? Heart_plus_1_j_2 : Heart_plus_1_e_2)
                                        : (japanese ? Heart_plus_0_j2_2 : Heart_plus_0_e2_2);
        waits_for_second_entry(copy_under_canvas(scene(), top_up));
        close_own_popup(object());
        log().info("ハート5以下" + std::to_string(heart));
        return;
    }
    hearts::heart_controller_Script* ledger = anotherScript.get();
    // A count that covers the price was normally read from a ledger, so this catches one that has
    // gone since; nothing is spent and the popup stays open.
    if (ledger == nullptr) {
        return;
    }
    ledger->subtraction_Heart();
    if (additive_) {
        ledger->SP_BTN_OFF();
    }
    copy_under_canvas(scene(), SP_item_BTN);
    copy_under_canvas(scene(), SP_Time);
    scene().remove_first_with_tag(tags::kSpButton);
    close_own_popup(object());
    if (!additive_) {
        // `heart` is still the count from on_start(), before the price was taken: a buyer who had
        // 7 is logged with 7.
        log().info("ハート5以上" + std::to_string(heart));
    }
    // Written through the ledger pointer, which does not depend on the popup closed above.
    ledger->SP_BTN_on() = 1;
}

void SpItemPurchase::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("SP_item_BTN", SP_item_BTN);
    fields.field("SP_Time", SP_Time);
    fields.shown("anotherScript", shell::component_view(anotherScript));
    fields.field("heart", heart);
    fields.field("ad_Timer2", ad_Timer2);
    fields.field("Heart_plus_0_j2_2", Heart_plus_0_j2_2);
    fields.field("Heart_plus_0_e2_2", Heart_plus_0_e2_2);
    fields.field("Heart_plus_1_j_2", Heart_plus_1_j_2);
    fields.field("Heart_plus_1_e_2", Heart_plus_1_e_2);
}

}  // namespace special
