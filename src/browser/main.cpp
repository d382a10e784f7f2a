// The browser program: reads the page's query as far as a player may set it, starts the game on
// the page's canvas and hands the frame function to the browser's main loop.

#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/game.h"
#include "app/options.h"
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

// Query names that a player may set; each becomes the command-line flag of the same name. The
// dump is read by tests through poppo_dump_json() when the query holds "dump".
bool allowed_in_query(const std::string& name) {
    for (const char* allowed : {"lang", "date", "seed", "set", "scene", "offline", "mute"}) {
        if (name == allowed) {
            return true;
        }
    }
    return false;
}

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
    std::vector<std::string> arguments;
    for (const auto& [name, value] : platform::web::query_parameters()) {
        if (name == "dump") {
            dump_allowed = true;
        } else if (allowed_in_query(name)) {
            arguments.push_back("--" + name);
            if (!value.empty()) {
                arguments.push_back(value);
            }
        } else {
            log.warning("page address: '" + name + "' is not a setting; ignored");
        }
    }
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    app::CommandLine command = app::parse_command_line(views);
    if (command.action != app::CommandLine::Action::run) {
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "poppo: page address: %s; starting as usual",
                       command.error.c_str());
        return {};
    }
    return command.options;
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
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "poppo: %s", error.c_str());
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
    running.game = std::make_unique<app::Game>(std::move(setup), running.assets, host,
                                               *running.device, running.log);
    if (auto problem = running.game->start()) {
        emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "poppo: %s", problem->c_str());
        return 1;
    }
    const std::string language = running.game->picture_language();
    running.host->painter().set_language(language);
    // The title, then the first ride and the corner's texts; the rest is fetched when first
    // drawn.
    running.host->painter().preload_groups(
        {"title", "start", "txt_" + language},
        {"load", "ui", "bg0", "sl", "btn", "heart", "popup", "eki", "fire", "speed", "mascon",
         "txt_corner_" + language});
    emscripten_set_main_loop_arg(&frame, nullptr, 0, 1);
    return 0;
}
