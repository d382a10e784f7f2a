/*
 * Runs the asset generator from the command line in one of two modes. With --measure it prints the
 * loudness of WAV files; otherwise parse turns the arguments into options, the catalogue is built
 * once, and icons, assets or both are written from it. Failures are reported on standard error and
 * end in exit status 2.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "generator.h"
#include "icons.h"
#include "loudness.h"

#ifndef ASSETGEN_DEFAULT_FONT
#define ASSETGEN_DEFAULT_FONT "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: assetgen [--out DIR] [--contact-sheet FILE.png] [--font FILE.ttf] [--icons DIR]"
    " | assetgen --measure FILE.wav...\n";

// Kept apart from other errors so that main can add the usage text to the message; its handler
// must come before the one for std::exception, which would also match.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

assetgen::Options parse(int argc, char** argv) {
    assetgen::Options options;
    options.font = ASSETGEN_DEFAULT_FONT;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the word after the option and moves i past it, so the loop doesn't read the value
        // as an option.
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
    // Either output is enough by itself, but a contact sheet alone is refused.
    if (options.out.empty() && !options.icons) {
        throw UsageError("--out DIR or --icons DIR is required");
    }
    return options;
}

// One line a file: its gated loudness, its loudness taken whole, its peak and clipped samples.
int measure(int count, char** files) {
    int status = 0;
    for (int i = 0; i < count; ++i) {
        std::vector<float> samples;
        double rate = 0;
        std::size_t clipped = 0;
        if (!loudness::read_wav(files[i], samples, rate, clipped)) {
            std::cerr << "assetgen: " << files[i] << " is not a 16-bit PCM WAV file\n";
            // One unreadable file doesn't stop the rest, and later good files leave the status at
            // 2.
            status = 2;
            continue;
        }
        const loudness::Measure m = loudness::measure(samples, rate);
        char integrated[32] = "n/a";
        if (m.integrated_lufs) {
            std::snprintf(integrated, sizeof integrated, "%.1f", *m.integrated_lufs);
        }
        // The clipped count comes from read_wav, which sees the channels before folding: a
        // full-scale left with a silent right averages to about 0.5, which measure wouldn't count.
        std::printf(
            "%s: integrated %s LUFS, whole %.1f LUFS, peak %.2f dBFS, clipped %zu, %.2f s\n",
            files[i], integrated, m.whole_lufs, m.peak_dbfs, clipped, m.seconds);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // Without a file, --measure falls through to parse and is rejected there as an unknown
    // argument.
    if (argc >= 3 && std::string_view(argv[1]) == "--measure") {
        return measure(argc - 2, argv + 2);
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
