/*
 * Attaches a component that holds a popup's close action, and routes presses beside the card to
 * that component.
 */
#include "content/outside_close.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/modal.h"
#include "menus/PopUp_outside_close_Script.h"

namespace content {

void close_on_press_outside(engine::GameObject& popup, std::function<void()> close,
                            bool close_sounds) {
    auto& outside = popup.add_component<menus::PopUp_outside_close_Script>();
    outside.close = std::move(close);
    outside.close_sounds = close_sounds;
    const auto handle = popup.component_handle<menus::PopUp_outside_close_Script>();
    // The modal must already be on the popup when this runs. Without one the component is still
    // added, but no outside press is connected to it.
    if (auto* modal = popup.get_component<engine::Modal>()) {
        modal->on_press_outside = [handle] {
            handle.call(&menus::PopUp_outside_close_Script::onClickAct);
        };
    }
}

}  // namespace content
