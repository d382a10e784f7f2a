// The browser program: reads the page's query as far as a player may set it, starts the game on
// the page's canvas and hands the frame function to the browser's main loop; a start that cannot
// go on is handed to the page, which shows why.

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/game.h"
#include "app/options.h"
#include "app/query_options.h"
#include "app/settle_device.h"
#include "browser/web_host.h"
#include "engine/asset_catalog.h"
#include "engine/log.h"
#include "platform/web/browser_device.h"
#include "platform/web/web_network.h"
#include "platform/web/web_page.h"

namespace {

const char* const kGameFolder = "/game";
const char* const kDataFolder = "/data";

struct WebProgram {
    engine::Log log;
    engine::AssetCatalog assets;
    std::unique_ptr<browser::WebHost> host;
    platform::web::PageOnline network;
    std::unique_ptr<platform::web::BrowserDevice> device;
    std::unique_ptr<app::Game> game;
    bool dump_allowed = false;
    std::string dumped;
};

// The program lives as long as the page; the browser calls back into it between frames.
WebProgram& program() {
    static WebProgram running;
    return running;
}

void frame(void*) {
    program().game->frame();
}

app::Options options_from_query(engine::Log& log, bool& dump_allowed) {
    app::QueryOptions query = app::options_from_query(platform::web::query_parameters());
    for (const std::string& refused : query.refused) {
        log.warning("page address: " + refused + "; left out");
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "poppo: page address: %s; left out",
                       refused.c_str());
    }
    dump_allowed = query.dump;
    return std::move(query.options);
}

// Why a start stopped, in the page's words: the address asked for a scene or switch the game
// does not have, else the program itself.
void start_failed(const std::string& problem) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "poppo: %s", problem.c_str());
    const bool address = problem.rfind("--scene", 0) == 0 || problem.rfind("--set", 0) == 0;
    platform::web::report_start_failure(address ? "address" : "program", problem);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* poppo_dump_json() {
    WebProgram& running = program();
    if (!running.dump_allowed || !running.game) {
        return "null";
    }
    // A bad byte in a value becomes U+FFFD rather than an exception that ends the page.
    running.dumped =
        running.game->dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return running.dumped.c_str();
}

int main() {
    WebProgram& running = program();
    app::GameSetup setup;
    setup.options = options_from_query(running.log, running.dump_allowed);
    setup.game_folder = kGameFolder;

    std::string error;
    auto catalog = engine::AssetCatalog::load(std::filesystem::path(kGameFolder) / "assets", error);
    if (!catalog) {
        start_failed(error);
        return 1;
    }
    running.assets = std::move(*catalog);

    const app::DataFolder data = app::prepare_data_folder(kDataFolder);
    if (data.problem) {
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN,
                       "poppo: the browser keeps no saves (%s); the game runs but saves nothing",
                       data.problem->c_str());
    }
    setup.data_dir = data.path;

    const app::Options& options = setup.options;
    running.host = std::make_unique<browser::WebHost>(
        running.assets, kGameFolder,
        std::vector<std::filesystem::path>{data.path / "save.json",
                                           data.path / "preferences.json"});
    app::Host& host = *running.host;
    running.device = std::make_unique<platform::web::BrowserDevice>(
        app::settle_device(options,
                           platform::web::game_language(platform::web::browser_languages())),
        kGameFolder, [&host](const std::string& address) { return host.launch(address); },
        running.network, running.log);
    // A start in another scene (a test's, from the address) goes without the title's pictures.
    const bool title_first = options.scene == "intro" || options.scene == "TitleScene";
    running.game = std::make_unique<app::Game>(std::move(setup), running.assets, host,
                                               *running.device, running.log);
    if (auto problem = running.game->start()) {
        start_failed(*problem);
        return 1;
    }
    const std::string language = running.game->picture_language();
    running.host->painter().set_language(language);
    // The title, then the first ride; and held all visit, the pieces a tap brings up in place
    // (no frame has them before they show): the popups and the gate with their texts and the
    // corner's, and the steam trains, one of which a tap on the train change puts in place.
    std::vector<std::string> kept{
        "ui",      "btn",  "heart",    "popup",   "fire",    "speed",  "mascon",      "digit",
        "moji",    "sp",   "gear",     "pill",    "arrow",   "banner", "howto",       "coal",
        "donguri", "ufo",  "bgchange", "gate",    "tall",    "review", "spark",       "chuui",
        "web",     "time", "net",      "parents", "ekigage", "sl",     "koukokunashi"};
    for (const char* texts : {"txt_", "txt_corner_", "txt_notes_"}) {
        kept.push_back(std::string(texts).append(language));
    }
    for (const std::string& group : running.assets.atlas_groups()) {
        if (group.starts_with("sl_") && std::find(kept.begin(), kept.end(), group) == kept.end()) {
            kept.push_back(group);
        }
    }
    // The rest is fetched when first drawn or when about to come on screen.
    std::vector<std::string> now{"txt_" + language};
    std::vector<std::string> next{"bg0", "eki"};
    if (title_first) {
        now.insert(now.begin(), {"title", "start"});
        next.insert(next.begin(), "load");
    }
    running.host->painter().preload_groups(now, next, kept);
    emscripten_set_main_loop_arg(&frame, nullptr, 0, 1);
    return 0;
}
