/*
 * Checks which notes about the device are shown to parents, by reading the picture names set on
 * sprites. A test fills a DeviceNotes through notes(), puts it on the world's device and steps the
 * world so that the scene can react. The parents' page is then read back with lines_shown(), and
 * the title's sign straight from its sprite. An empty picture name means nothing is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/corner.h"
#include "content/main_scene.h"
#include "engine/device.h"
#include "engine/sprite.h"
#include "menus/Parents_notes_Script.h"
#include "review/corner_world.h"

namespace {

using testing_support::CornerWorld;

// The pictures of the parents' page's note lines, top first, empty ones left out.
std::vector<std::string> lines_shown(engine::GameObject& page) {
    std::vector<std::string> shown;
    for (const engine::ObjectHandle& below : page.children()) {
        // Just the children of "notes" are read, so the page's other pictures do not enter the
        // list. The order is that of the children, and the comparison with the expected lines
        // depends on it.
        if (below.get()->name() != "notes") {
            continue;
        }
        for (const engine::ObjectHandle& line : below.get()->children()) {
            const auto* picture = line.get()->get_component<engine::SpriteRenderer>();
            if (picture != nullptr && !picture->sprite.empty()) {
                shown.push_back(picture->sprite);
            }
        }
    }
    return shown;
}

// The arguments run in the order the lines appear on the page: saves, pictures, sounds, pages. So
// notes(false, true, true, false) expects the pictures line and then the sounds line.
engine::DeviceNotes notes(bool saves, bool pictures, bool sounds, bool pages) {
    engine::DeviceNotes made;
    made.saves_not_kept = saves;
    made.offline_without_pictures = pictures;
    made.offline_without_sounds = sounds;
    made.offline_without_pages = pages;
    return made;
}

TEST(ParentsNotes, ThePageSaysWhatTheMachineDoesNotKeepAndFollowsItWhileOpen) {
    const struct {
        const char* what;
        engine::DeviceNotes notes;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing to say", notes(false, false, false, false), {}},
        {"saves not kept", notes(true, false, false, false), {"txt_parents_note_saves_en"}},
        {"a short first visit, offline",
         notes(false, true, true, false),
         {"txt_parents_note_pictures_en", "txt_parents_note_sounds_en"}},
        {"everything at once",
         notes(true, true, true, true),
         {"txt_parents_note_saves_en", "txt_parents_note_pictures_en", "txt_parents_note_sounds_en",
          "txt_parents_note_pages_en"}},
    };
    CornerWorld world;
    world.device().language = "en";
    world.start_scene("CornerMain");
    world.step();
    engine::Placement under_canvas;
    under_canvas.parent = world.scene().find("Canvas");
    engine::GameObject& page = *world.scene().instantiate("parents_page_e", under_canvas).get();
    // One page stays open through all the cases, so their order matters. Going from "saves not
    // kept" to the offline visit, the saves line must go away while two others appear.
    for (const auto& c : cases) {
        world.device().notes = c.notes;
        world.step();
        EXPECT_EQ(lines_shown(page), c.lines) << c.what;
    }
}

TEST(ParentsNotes, InJapaneseOnAJapaneseDevice) {
    CornerWorld world;
    world.device().language = "ja";
    world.start_scene("CornerMain");
    // The notes are set before the page exists, so this covers a page that finds them on opening,
    // where the test above changes them under an open page.
    world.device().notes = notes(true, false, false, false);
    engine::Placement under_canvas;
    under_canvas.parent = world.scene().find("Canvas");
    engine::GameObject& page = *world.scene().instantiate("parents_page_j", under_canvas).get();
    world.step();
    EXPECT_EQ(lines_shown(page), std::vector<std::string>{"txt_parents_note_saves_ja"});
}

TEST(ParentsNotes, TheTitleShowsItsSignOnlyWhileSavesAreNotKept) {
    CornerWorld world;
    world.runtime().add_scene("CornerTitle",
                              [](engine::Scene& scene) { content::build_title_scene(scene); });
    world.start_scene("CornerTitle");
    world.step();
    engine::GameObject* sign = world.scene().find("saves_sign").get();
    ASSERT_NE(sign, nullptr);
    // Reads the sprite afresh at each call, since the sign object stays and its picture changes.
    const auto shown = [&] { return sign->get_component<engine::SpriteRenderer>()->sprite; };
    EXPECT_EQ(shown(), "");
    world.device().notes = notes(true, false, false, false);
    world.step();
    EXPECT_EQ(shown(), "title_saves_sign");
    // Saves are kept again while the three offline notes are all set, so the sign must clear and
    // none of the others may bring it up.
    world.device().notes = notes(false, true, true, true);
    world.step();
    EXPECT_EQ(shown(), "") << "offline parts are the parents' page's to say";
}

}  // namespace
