/*
 * Command line entry point: parse turns the arguments into Options, the catalogue is built once,
 * and the icons and the game's assets are then written from it, each only if its directory was
 * given. Errors travel as exceptions to main, which prints them to stderr and returns 2.
 */
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "generator.h"
#include "icons.h"

#ifndef ASSETGEN_DEFAULT_FONT
// Used only if the build does not define the macro itself; --font overrides either value at run
// time.
#define ASSETGEN_DEFAULT_FONT "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: assetgen [--out DIR] [--contact-sheet FILE.png] [--font FILE.ttf] [--icons DIR]\n";

// A type of its own lets main add the usage text to mistakes on the command line but not to
// failures while drawing or writing.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

assetgen::Options parse(int argc, char** argv) {
    assetgen::Options options;
    options.font = ASSETGEN_DEFAULT_FONT;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. Whatever follows is accepted, even a word that begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw UsageError(std::string(arg) + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--out") {
            options.out = value();
        } else if (arg == "--contact-sheet") {
            options.contact_sheet = value();
        } else if (arg == "--icons") {
            options.icons = value();
        } else if (arg == "--font") {
            options.font = value();
        } else {
            throw UsageError("unknown argument '" + std::string(arg) + "'");
        }
    }
    // An empty --out counts as not given, the same test main uses to decide whether to call
    // generate.
    if (options.out.empty() && !options.icons) {
        throw UsageError("--out DIR or --icons DIR is required");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // Help is recognised only as the sole argument; beside others, parse rejects it as unknown.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        const assetgen::Options options = parse(argc, argv);
        const assetgen::Catalogue catalogue = assetgen::build_catalogue();
        if (options.icons) {
            assetgen::write_icons(catalogue, *options.icons, "poppo");
        }
        if (!options.out.empty()) {
            assetgen::generate(catalogue, options);
        }
    } catch (const UsageError& e) {
        std::cerr << "assetgen: " << e.what() << "; " << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
