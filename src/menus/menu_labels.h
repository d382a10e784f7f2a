#pragma once

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/sprite.h"

namespace menus {

// Writes a menu label when the label is still there.
inline void write_label(const engine::ComponentHandle<engine::TextLabel>& label,
                        std::string_view text) {
    if (engine::TextLabel* shown = label.get()) {
        shown->text = std::string(text);
    }
}

}  // namespace menus
