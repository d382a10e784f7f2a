// How many of a child's random taps an open popup swallows: a fresh ride, a minute of taps twice
// a second at random points of a 16:9 screen, and for each tap whether it landed in a popup
// (anywhere while a modal one is up, or on the rating popup) and left it open having hit nothing
// but the card.
//   poppo_popup_taps [--seed N] [--seeds COUNT]
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "app/headless_host.h"
#include "app/settle_device.h"
#include "engine/asset_catalog.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/modal.h"
#include "engine/scene.h"
#include "platform/desktop_device.h"
#include "platform/network.h"

namespace {

namespace fs = std::filesystem;

// With kFirstTap and kGap this sets the timetable: taps at 1, 1.5, 2 and so on, the last at 1 +
// 0.5 * 119 = 60.5 seconds.
constexpr int kTaps = 120;
constexpr double kFirstTap = 1;
constexpr double kGap = 0.5;
// Both the host's screen and the range of the random taps come from these two, so changing them
// keeps the taps spread over the whole screen.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFps = 60;

// The counts of one seed. A swallowed tap is also counted in in_popup, so swallowed never exceeds
// it, and the values in swallowed_by add up to swallowed.
struct Tally {
    int in_popup = 0;
    int swallowed = 0;
    std::map<std::string, int> swallowed_by;
};

// An object can still be in the scene while inactive, about to be removed or at a depth the camera
// does not see; none of these counts as a popup on the screen.
bool shown(const engine::GameObject& object) {
    return object.active() && !object.removal_pending() &&
           engine::Camera::sees_depth(object.position().z);
}

// The popup a tap at `world` lands in: the topmost visible modal one, else the rating card when
// the tap hits it.
const engine::GameObject* popup_under(const engine::Scene& scene, engine::Vec2 world,
                                      const engine::GameObject* target) {
    // Stays null until a visible modal is found, so the first one is taken without a comparison.
    const engine::GameObject* top = nullptr;
    for (const engine::Modal* modal : scene.components_of_type<engine::Modal>()) {
        const engine::GameObject& object = modal->object();
        if (!modal->enabled() || !shown(object)) {
            continue;
        }
        // A smaller z is nearer the front, and at equal z the later serial wins. Of popups at z
        // -2, -5 and -5, the one at -5 with the larger serial is chosen, whatever order the scene
        // lists them in.
        if (top == nullptr || object.position().z < top->position().z ||
            (object.position().z == top->position().z && object.serial() > top->serial())) {
            top = &object;
        }
    }
    // A modal popup takes the tap wherever it lands, so what the tap hit is not looked at here.
    if (top != nullptr) {
        return top;
    }
    (void)world;
    // The hit object may be a part deep inside the rating card, so its parents are searched up to
    // the one with the tag. A tap that hit nothing has a null target and skips the loop.
    for (const engine::GameObject* at = target; at != nullptr; at = at->parent().get()) {
        if (at->has_tag("review")) {
            return at;
        }
    }
    return nullptr;
}

// Gives the key under which swallowed taps are grouped. The list order is a priority: an object
// tagged both "popup" and "review" is reported as "popup". The template name is added when there
// is one, so different templates under one tag are counted apart; an object with none of the tags
// goes by its own name.
std::string popup_name(const engine::GameObject& popup) {
    for (const char* tag : {"popup", "howto", "review", "Set_menu", "MIRABO_Gate", "parents_page",
                            "house_ad", "netAlt"}) {
        if (popup.has_tag(tag)) {
            return std::string(tag) + (popup.template_name().empty()
                                           ? std::string()
                                           : " " + std::string(popup.template_name()));
        }
    }
    return popup.name();
}

// Plays one whole ride and returns its counts. The seed drives both the tap points and the game,
// so the same seed gives the same taps again. If the game does not start, the reason is printed
// and the tally comes back with zeros.
Tally run_seed(std::uint64_t seed, const fs::path& assets_dir) {
    std::mt19937_64 random(seed);
    // Multiplying first keeps the fraction: kWidth / kHeight alone is an integer division and
    // would give 1, not 1.78, leaving the sides of the screen untapped.
    const float half_width = engine::Camera::kHalfHeight * kWidth / kHeight;
    std::uniform_real_distribution<float> across(-half_width, half_width);
    std::uniform_real_distribution<float> up(-engine::Camera::kHalfHeight,
                                             engine::Camera::kHalfHeight);
    app::Script script;
    for (int i = 0; i < kTaps; ++i) {
        app::ScriptAction tap;
        tap.at = kFirstTap + kGap * i;
        tap.kind = app::ScriptAction::Kind::tap;
        // Elements in braces are evaluated from left to right, so x is drawn before y. Keep that
        // order, or every seed's taps change.
        tap.from = {across(random), up(random)};
        script.actions.push_back(tap);
    }

    // The process id and the seed keep runs side by side from sharing a save folder.
    const fs::path data =
        fs::temp_directory_path() /
        ("poppo-popup-taps-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    // A folder left by an earlier process with the same id would bring its save along, and the
    // ride would not be a fresh one.
    fs::remove_all(data);
    fs::create_directories(data);
    engine::AssetCatalog assets;
    // Without a readable manifest the catalog stays empty and the run goes on.
    if (std::string error; fs::exists(assets_dir / "manifest.json")) {
        if (auto catalog = engine::AssetCatalog::load(assets_dir, error)) {
            assets = std::move(*catalog);
        }
    }
    app::GameSetup setup;
    setup.options.headless = true;
    setup.options.scene = "MainScene";
    setup.options.seed = seed;
    setup.options.fps = kFps;
    // A fixed day keeps the result from depending on when the tool is run.
    setup.options.date = engine::Date{2027, 1, 1};
    // Even seeds play in Japanese and odd ones in English, so the default seeds 1 to 20 give ten
    // rides of each.
    setup.options.language = seed % 2 == 0 ? "ja" : "en";
    setup.data_dir = data;
    // Copied before the script is moved into the setup; the loop below needs the same times and
    // points to judge each tap.
    const std::vector<app::ScriptAction> taps = script.actions;
    setup.script = std::move(script);
    // One second beyond the last tap, 61.5 in all, so that the last tap still has time to take
    // effect.
    setup.options.seconds = taps.back().at + 1;

    Tally tally;
    engine::Log log;
    app::HeadlessHost host(kWidth, kHeight, kFps);
    platform::InterfaceScan network;
    // Reads the options and the folder from setup, so it must be made before setup is moved into
    // the game.
    platform::DesktopDevice device(
        app::settle_device(setup.options, "en"), setup.game_folder,
        [&host](const std::string& address) { return host.launch(address); }, network, log);
    {
        // The inner block ends the game's life before its data folder is deleted below, while the
        // host, device and log it refers to are still there.
        app::Game game(std::move(setup), assets, host, device, log);
        if (auto problem = game.start()) {
            std::cerr << "popup_taps: " << *problem << "\n";
            return tally;
        }
        std::size_t next = 0;
        for (bool more = true; more;) {
            // The taps the coming step presses, judged on the scene as it stands.
            struct Judged {
                // A handle and a copied name, not a pointer: the coming frame may destroy the
                // popup, and the handle then gives null, which is how a closed popup is told from
                // one still open.
                engine::ObjectHandle popup;
                std::string name;
                bool only_card = false;
            };
            std::vector<Judged> judged;
            // The time the coming step reaches. The extra microsecond absorbs rounding: at 59/60
            // seconds elapsed, the tap due at 1 second is judged now and not a step late.
            const double coming = game.elapsed() + 1 / kFps + 1e-6;
            while (next < taps.size() && taps[next].at <= coming) {
                const engine::Scene& scene = game.scene();
                const engine::Vec2 world = taps[next].from;
                const engine::GameObject* target = scene.hit_test(world).get();
                if (const engine::GameObject* popup = popup_under(scene, world, target)) {
                    // Hitting nothing, the popup itself or its direct child named "card" counts as
                    // only the card. Any other target, such as a button, makes the tap one that is
                    // not swallowed, even if the popup stays open.
                    const bool only_card =
                        target == nullptr || target == popup ||
                        (target->name() == "card" && target->parent().get() == popup);
                    judged.push_back({popup->handle(), popup_name(*popup), only_card});
                }
                // Moves on also when no popup was there, so each tap is judged just once.
                ++next;
            }
            // Must stand between judging and counting: the popup is looked up before the step and
            // its survival checked after it. Taps judged before the final step are still counted,
            // since the loop condition is tested only afterwards.
            more = game.frame();
            for (const Judged& tap : judged) {
                ++tally.in_popup;
                // Still open after a tap on nothing but its card: swallowed.
                if (tap.only_card && tap.popup.get() != nullptr) {
                    ++tally.swallowed;
                    ++tally.swallowed_by[tap.name];
                }
            }
        }
    }
    fs::remove_all(data);
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1;
    int seeds = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") {
            first = std::stoull(value);
        } else if (flag == "--seeds") {
            seeds = std::stoi(value);
        } else {
            std::cerr << "usage: poppo_popup_taps [--seed N] [--seeds COUNT]\n";
            return 2;
        }
    }
    // Two folders above the program's own: started as build/tests/poppo_popup_taps, it looks in
    // build/tests/../../assets.
    const fs::path assets = fs::path(argv[0]).parent_path() / ".." / ".." / "assets";
    std::vector<int> swallowed;
    std::map<std::string, int> by;
    int total = 0;
    // Seeds run on from the first: --seed 5 --seeds 3 plays 5, 6 and 7.
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(seeds); ++seed) {
        const Tally tally = run_seed(seed, assets);
        std::cout << "seed " << seed << ": " << tally.in_popup << " of " << kTaps
                  << " taps in a popup, " << tally.swallowed << " swallowed";
        for (const auto& [name, count] : tally.swallowed_by) {
            std::cout << " [" << name << " " << count << "]";
            by[name] += count;
        }
        std::cout << "\n";
        swallowed.push_back(tally.swallowed);
        total += tally.swallowed;
    }
    // The median below picks from the middle, so the counts must be in order.
    std::sort(swallowed.begin(), swallowed.end());
    // An odd number of seeds has one middle value; an even number takes the mean of two. Dividing
    // by 2.0 keeps the half: 10 and 13 give 11.5.
    const double median =
        swallowed.size() % 2 == 1
            ? swallowed[swallowed.size() / 2]
            : (swallowed[swallowed.size() / 2 - 1] + swallowed[swallowed.size() / 2]) / 2.0;
    // The share is of all taps made, not only of those in a popup: 240 swallowed over 20 seeds is
    // 240 of 2400, or 10%.
    std::cout << "swallowed: median " << median << " of " << kTaps << " taps a minute, "
              << 100.0 * total / (kTaps * static_cast<double>(swallowed.size()))
              << "% of all taps over " << swallowed.size() << " seeds\n";
    for (const auto& [name, count] : by) {
        std::cout << "  " << name << ": " << count << "\n";
    }
    return 0;
}
