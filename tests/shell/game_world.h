#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "content/main_scene.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "support/test_world.h"

namespace testing_support {

// A test world with the game's scenes and templates registered, plus "ShellMain": the shell's
// half of the ride scene alone, for the heart ledger without the ride around it.
class GameWorld : public TestWorld {
  public:
    GameWorld() {
        add_game();
        runtime().add_scene("ShellMain", content::build_main_scene_shell);
    }

    // Live copies of a template (those waiting for removal do not count).
    std::size_t copies(std::string_view template_name) {
        return static_cast<std::size_t>(copies_of(template_name));
    }

    // Live objects with a tag.
    std::size_t tagged(std::string_view tag) {
        std::size_t found = 0;
        for (const engine::ObjectHandle& handle : scene().find_all_with_tag(tag)) {
            found += handle.get()->removal_pending() ? 0 : 1;
        }
        return found;
    }

    engine::Vec2 centre_of(std::string_view name) {
        return scene().find(name).get()->position().xy();
    }
};

}  // namespace testing_support
