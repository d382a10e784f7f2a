#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "generator.h"

#ifndef ASSETGEN_DEFAULT_FONT
#define ASSETGEN_DEFAULT_FONT "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: assetgen --out DIR [--contact-sheet FILE.png] [--font FILE.ttf]\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

assetgen::Options parse(int argc, char** argv) {
    assetgen::Options options;
    options.font = ASSETGEN_DEFAULT_FONT;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
        } else if (arg == "--font") {
            options.font = value();
        } else {
            throw UsageError("unknown argument '" + std::string(arg) + "'");
        }
    }
    if (options.out.empty()) {
        throw UsageError("--out DIR is required");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        assetgen::generate(assetgen::build_catalogue(), parse(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "assetgen: " << e.what() << "; " << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
