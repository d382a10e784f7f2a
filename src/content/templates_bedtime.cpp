// Templates of bedtime: the night laid over the ride and over the title.
#include <array>
#include <string>

#include "bedtime/Bedtime_Script.h"
#include "bedtime/Bedtime_title_Script.h"
#include "bedtime/Night_Script.h"
#include "content/bedtime.h"
#include "content/corner.h"
#include "engine/audio_source.h"
#include "engine/modal.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "ride/ride_names.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace corner;

// Over every fixed piece and popup of the ride, under the menus, the gate and the parents' page.
constexpr float kNightZ = -2.5f;

// Where the stars come out: in the ride's sky, clear of the corners' buttons; on the title, above
// and beside its name.
using Stars = std::array<Vec2, 12>;
constexpr Stars kRideStars{{{-7.6f, 3.1f},
                            {-5.9f, 4.2f},
                            {-4.4f, 2.7f},
                            {-2.6f, 4.4f},
                            {-1.2f, 3.0f},
                            {0.4f, 4.1f},
                            {-0.3f, 2.3f},
                            {4.1f, 3.2f},
                            {5.4f, 2.3f},
                            {4.4f, 4.5f},
                            {7.3f, 2.2f},
                            {8.3f, 1.4f}}};
constexpr Stars kTitleStars{{{-7.9f, 2.0f},
                             {-6.4f, 1.2f},
                             {-3.6f, 4.3f},
                             {-2.0f, 3.6f},
                             {-0.6f, 4.5f},
                             {0.9f, 3.7f},
                             {2.4f, 4.4f},
                             {3.6f, 3.5f},
                             {5.6f, 2.6f},
                             {6.3f, 1.3f},
                             {7.6f, 2.3f},
                             {8.4f, 0.6f}}};

void night(GameObject& root, Vec3 shed_at, float shed_scale, Vec2 moon_at, const Stars& stars,
           const char* gear) {
    root.set_local_position({0, 0, kNightZ});
    root.add_tag("bedtime_night");
    root.add_component<engine::Modal>();
    swallow_presses(root, {40, 8});
    root.add_component<engine::AudioSource>();
    auto& fall = root.add_component<bedtime::Night_Script>();
    fall.gear = gear;
    fall.lullaby = {"lullaby", "lullaby"};
    fall.shed_scale = shed_scale;
    // Stretched over the widest screen the game supports.
    GameObject& evening = picture(root, "evening", {0, 0, 0}, "bedtime_evening");
    evening.set_local_scale({40, 2.2f, 1});
    evening.set_alpha(0);
    fall.evening = evening.handle();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        GameObject& star = picture(root, "star_" + std::to_string(i),
                                   {stars[i].x, stars[i].y, -0.05f}, "bedtime_star");
        const float size = i % 3 == 0 ? 0.9f : 0.6f;
        star.set_local_scale({size, size, 1});
        star.set_alpha(0);
    }
    picture(root, "moon", {moon_at.x, moon_at.y, -0.05f}, "bedtime_moon").set_alpha(0);
    GameObject& shed = picture(root, "shed", {shed_at.x, shed_at.y, -0.1f}, "bedtime_shed");
    shed.set_local_scale({0.01f, 0.01f, 1});
    fall.shed = shed.handle();
    // Made like the real gear, whose scale (grown to a finger on a phone) it follows.
    GameObject& copy = child(root, "night_gear", {0, 0, -0.2f});
    picture(copy, "picture", {0, 0, 0}, "gear_btn")
        .set_local_scale({kGearPictureScale, kGearPictureScale, 1});
    const auto handle = root.component_handle<bedtime::Night_Script>();
    copy.add_component<engine::Tappable>(
        kGearHalf, [handle] { handle.call(&bedtime::Night_Script::press_gear); });
    fall.gear_copy = copy.handle();
}

}  // namespace

void add_ride_bedtime(engine::Scene& scene) {
    auto& bedtime = scene.create("Bedtime").get()->add_component<bedtime::Bedtime_Script>();
    bedtime.night = "Bedtime_Script.night";
    bedtime.station = std::string(ride::templates::kCalledStation);
}

void add_title_bedtime(engine::Scene& scene) {
    auto& bedtime = scene.create("Bedtime").get()->add_component<bedtime::Bedtime_title_Script>();
    bedtime.night = "Bedtime_title_Script.night";
}

void register_bedtime_templates(engine::TemplateCatalog& catalog) {
    // In the ride the shed stands where the train stood; on the title, below its name.
    catalog.add("Bedtime_Script.night", [](GameObject& root) {
        night(root, {0.9f, -1.1f, 0}, 1.0f, {1.7f, 3.3f}, kRideStars, "SET_menu");
    });
    catalog.add("Bedtime_title_Script.night", [](GameObject& root) {
        night(root, {0, -1.9f, 0}, 0.85f, {-5.2f, 3.8f}, kTitleStars, "SET_menu_Title");
    });
}

}  // namespace content
