// Runs the built asset generator and checks what it writes.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "loudness.h"

#ifndef ASSETGEN_PATH
#error "ASSETGEN_PATH must name the assetgen executable"
#endif

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// C linkage makes this the process's own environment list even inside the unnamed namespace;
// run_assetgen hands it to the child.
extern "C" char** environ;

// exit_code stays -1 when the program did not start or was ended by a signal, so neither can pass
// for the 0 or 2 the tests expect.
struct RunResult {
    int exit_code = -1;
    std::string err;
};

// A file that cannot be opened reads as an empty string, without an error, so a caller that needs
// content has to check the size.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs assetgen without a shell, stderr captured in a file.
RunResult run_assetgen(const std::vector<std::string>& args, const fs::path& scratch) {
    const fs::path err_file = scratch / "stderr.txt";
    std::vector<std::string> argv_text{ASSETGEN_PATH};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of argv_text, so that vector must be complete before this loop
    // and outlive the spawn.
    for (std::string& a : argv_text) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened as descriptor 2 in the child only; the test's own stderr is untouched. O_TRUNC
    // matters because runs with the same scratch folder share this file.
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    RunResult result;
    // posix_spawn returns 0 on success and does not search PATH, so ASSETGEN_PATH has to be a real
    // path.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid, when the child has ended and can write no more.
    result.err = read_file(err_file);
    return result;
}

// Maps each file's path below root to its bytes. Relative paths make two output folders
// comparable, and the map's sorting gives both the same order.
std::map<std::string, std::string> files_under(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = read_file(entry.path());
        }
    }
    return files;
}

struct SurfaceDone {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDone>;

struct Rect {
    int x, y, w, h;
};

// Pixels of one sprite, read back from its atlas (premultiplied ARGB as Cairo holds it).
class SpritePixels {
  public:
    // The atlas is borrowed: it must outlive this object, which holds while the fixture keeps its
    // surfaces.
    SpritePixels(cairo_surface_t* atlas, Rect r) : atlas_(atlas), r_(r) {}
    // x and y count from the sprite's own corner and are not checked, so a value outside the
    // sprite reads a neighbour's pixels. The four bytes are copied into an integer in the
    // machine's byte order, which puts alpha in the top byte.
    std::uint32_t at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(atlas_);
        const int stride = cairo_image_surface_get_stride(atlas_);
        std::uint32_t v = 0;
        std::copy_n(data + (r_.y + y) * stride + (r_.x + x) * 4, 4,
                    reinterpret_cast<unsigned char*>(&v));
        return v;
    }
    // Sum over rows and channels of the absolute difference between two columns.
    long column_difference(int a, int b) const {
        long sum = 0;
        for (int y = 0; y < r_.h; ++y) {
            const std::uint32_t p = at(a, y);
            const std::uint32_t q = at(b, y);
            // Takes the four channels one by one. The pixels 0xFF102030 and 0xFF102830 differ by 8
            // in one of them and add 8; a row can add at most 4 * 255 = 1020.
            for (int shift = 0; shift < 32; shift += 8) {
                sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                static_cast<int>((q >> shift) & 0xFF));
            }
        }
        return sum;
    }
    int max_alpha() const {
        int best = 0;
        for (int y = 0; y < r_.h; ++y) {
            for (int x = 0; x < r_.w; ++x) {
                best = std::max(best, static_cast<int>(at(x, y) >> 24));
            }
        }
        return best;
    }
    // One pixel with an alpha of 254 is enough to make the row count as not opaque.
    bool row_opaque(int y) const {
        for (int x = 0; x < r_.w; ++x) {
            if ((at(x, y) >> 24) != 0xFF) {
                return false;
            }
        }
        return true;
    }
    int w() const { return r_.w; }

  private:
    cairo_surface_t* atlas_;
    Rect r_;
};

constexpr int kBackgroundSets = 8;
// The second halves of the strip names; with 8 sets they make 8 * 9 = 72 sprites.
constexpr std::array<const char*, 9> kLayerNames = {"sky",  "bg05", "bg04", "bg03", "bg02",
                                                    "bg01", "bg00", "fb01", "fb02"};

// Set 0 and "sky" give "bg0_sky", the name used in the manifest.
std::string layer_sprite(int set, const char* layer) {
    return "bg" + std::to_string(set) + "_" + layer;
}

// Every scenery strip of every background set.
std::vector<std::string> all_layers() {
    std::vector<std::string> names;
    for (int set = 0; set < kBackgroundSets; ++set) {
        for (const char* layer : kLayerNames) {
            names.push_back(layer_sprite(set, layer));
        }
    }
    return names;
}

// The sprites run from sl_0 to sl_14.
constexpr int kTrainTypes = 15;

std::string train_sprite(int type) {
    return "sl_" + std::to_string(type);
}

// Runs the generator twice for the whole suite and shares the results through static members.
// Manifest and atlases come from the first run, in folder a; folder b serves only the comparison
// of the two runs, which lets the other tests speak for both.
class AssetgenOutput : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        first_ = run_assetgen({"--out", (root_ / "a").string()}, root_);
        second_ = run_assetgen({"--out", (root_ / "b").string()}, root_);
        std::ifstream in(root_ / "a" / "manifest.json");
        // The false turns off exceptions: a missing or broken manifest becomes a discarded value,
        // which SetUp reports for each test.
        manifest_ = json::parse(in, nullptr, false);
        if (manifest_.is_discarded()) {
            return;
        }
        for (const auto& name : manifest_["atlases"]) {
            const fs::path file = root_ / "a" / name.get<std::string>();
            // Kept in the manifest's order, because a sprite's "atlas" number is used as an index
            // into this vector.
            atlases_.emplace_back(cairo_image_surface_create_from_png(file.c_str()));
        }
    }
    static void TearDownTestSuite() {
        atlases_.clear();
        fs::remove_all(root_);
    }

    // A fatal failure in SetUp keeps the test's body from running, so the bodies can count on two
    // good runs and a parsed manifest.
    void SetUp() override {
        ASSERT_EQ(first_.exit_code, 0) << first_.err;
        ASSERT_EQ(second_.exit_code, 0) << second_.err;
        ASSERT_FALSE(manifest_.is_discarded()) << "manifest.json is not JSON";
    }

    // On a manifest that is not const, [] adds a null entry for an unknown name instead of
    // failing. Where a name may be missing, ask contains() first.
    static const json& sprite(const std::string& name) { return manifest_["sprites"][name]; }

    // The rectangle is the picture alone, without its padding. at() throws if the manifest names a
    // page that was not loaded.
    static SpritePixels pixels(const std::string& name) {
        const json& s = sprite(name);
        return SpritePixels(
            atlases_.at(s["atlas"].get<std::size_t>()).get(),
            {s["x"].get<int>(), s["y"].get<int>(), s["w"].get<int>(), s["h"].get<int>()});
    }

    static inline fs::path root_;
    static inline RunResult first_;
    static inline RunResult second_;
    static inline json manifest_;
    static inline std::vector<Surface> atlases_;
};

TEST_F(AssetgenOutput, TwoRunsWriteTheSameFilesByteForByte) {
    const auto a = files_under(root_ / "a");
    const auto b = files_under(root_ / "b");
    ASSERT_FALSE(a.empty());
    std::vector<std::string> names_a;
    std::vector<std::string> names_b;
    for (const auto& [name, bytes] : a) {
        names_a.push_back(name);
    }
    for (const auto& [name, bytes] : b) {
        names_b.push_back(name);
    }
    // With equal name lists, the b.at() below always finds its file.
    ASSERT_EQ(names_a, names_b);
    for (const auto& [name, bytes] : a) {
        // A plain truth check keeps whole pictures and sounds out of the failure message.
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
}

TEST_F(AssetgenOutput, ManifestNamesEverySprite) {
    // The check goes one way: each name here must be in the manifest, while further sprites there
    // are no failure.
    std::vector<std::string> expected = {
        "sl_0",          "sl_1",        "sl_2",        "sl_wheel",   "sl_rod",     "btn_base",
        "ui_button",     "popup_panel", "popup_close", "heart_icon", "heart_plus", "sakura_petal",
        "sakura_petals", "yuki_flake",  "yuki_snow",   "iruka",      "iruka_2",    "jet"};
    for (const std::string& layer : all_layers()) {
        expected.push_back(layer);
    }
    // This loop and the gauge loops include their last number: heart_panel_0 to heart_panel_5 are
    // six sprites.
    for (int i = 0; i <= 5; ++i) {
        expected.push_back("heart_panel_" + std::to_string(i));
    }
    for (int i = 0; i <= 7; ++i) {
        expected.push_back("fire_gauge_" + std::to_string(i));
    }
    for (int i = 0; i < kTrainTypes; ++i) {
        expected.push_back(train_sprite(i));
    }
    for (const char* name :
         {"sl_wheel_small", "mascon_panel", "mascon_lever", "mascon_btn_auto", "mascon_btn_mascon",
          "speed_con_up", "speed_con_down", "speed_gage", "mascon_error", "eki_start", "eki"}) {
        expected.emplace_back(name);
    }
    for (int i = 0; i <= 6; ++i) {
        expected.push_back("ekigage_" + std::to_string(i));
    }
    for (const std::string& name : expected) {
        EXPECT_TRUE(manifest_["sprites"].contains(name)) << name;
    }
    EXPECT_EQ(manifest_["version"], 1);
    EXPECT_EQ(manifest_["pixels_per_unit"], 100);
}

TEST_F(AssetgenOutput, LabelsAndDigitsPointAtSprites) {
    for (const char* key : {"title", "start", "mascon_btn", "mascon_brake", "mascon_power",
                            "speed_up", "speed_down"}) {
        ASSERT_TRUE(manifest_["labels"].contains(key)) << key;
        for (const char* lang : {"ja", "en"}) {
            const std::string name = manifest_["labels"][key][lang];
            EXPECT_TRUE(manifest_["sprites"].contains(name)) << key << "." << lang;
        }
    }
    const json& digits = manifest_["digits"];
    // Besides the digits, these signs are enough to spell a number such as 1.5E+10.
    EXPECT_EQ(digits["glyphs"], "0123456789.-E+");
    for (char glyph : digits["glyphs"].get<std::string>()) {
        const std::string key(1, glyph);
        ASSERT_TRUE(digits["map"].contains(key)) << key;
        const std::string name = digits["map"][key];
        EXPECT_TRUE(manifest_["sprites"].contains(name)) << name;
    }
    // The strip's glyphs share one height so that numbers sit on one baseline.
    const int h = sprite(digits["map"]["0"])["h"];
    for (const auto& [glyph, name] : digits["map"].items()) {
        EXPECT_EQ(sprite(name)["h"], h) << glyph;
    }
}

TEST_F(AssetgenOutput, SpritesFitTheirAtlasWithPaddingAndDoNotOverlap) {
    const int pad = manifest_["padding"];
    ASSERT_GE(pad, 2);
    ASSERT_EQ(atlases_.size(), manifest_["atlases"].size());
    std::vector<std::vector<Rect>> used(atlases_.size());
    for (const auto& [name, s] : manifest_["sprites"].items()) {
        const auto atlas = s["atlas"].get<std::size_t>();
        ASSERT_LT(atlas, atlases_.size()) << name;
        const int aw = cairo_image_surface_get_width(atlases_[atlas].get());
        const int ah = cairo_image_surface_get_height(atlases_[atlas].get());
        ASSERT_LE(aw, 4096);
        ASSERT_LE(ah, 4096);
        // The picture grown by its padding on each side. With a padding of 2, a sprite at x 10
        // that is 20 wide takes 8 to 32, so the next picture beside it starts at 34 or later.
        const Rect r{s["x"].get<int>() - pad, s["y"].get<int>() - pad, s["w"].get<int>() + 2 * pad,
                     s["h"].get<int>() + 2 * pad};
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= aw && r.y + r.h <= ah) << name;
        for (const Rect& o : used[atlas]) {
            // Being clear along one axis is enough, and edges may touch: one rectangle ending at
            // 32 and another starting at 32 are apart.
            const bool apart =
                r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
            EXPECT_TRUE(apart) << name << " overlaps another sprite";
        }
        used[atlas].push_back(r);
    }
}

// The painter leaves out what lies behind a layer's opaque rows before it reads any page, so
// the manifest's rows must be opaque in the picture, and the run must end where opacity does.
TEST_F(AssetgenOutput, LandscapeLayersSayWhichOfTheirRowsAreOpaque) {
    for (const std::string& name : all_layers()) {
        const SpritePixels picture = pixels(name);
        const int height = sprite(name)["h"].get<int>();
        if (!sprite(name).contains("opaque_rows")) {  // only for a picture without one
            // A layer without the entry must truly have no opaque row, or the painter would miss a
            // chance to leave something out.
            for (int y = 0; y < height; ++y) {
                ASSERT_FALSE(picture.row_opaque(y)) << name << " row " << y;
            }
            continue;
        }
        const json& rows = sprite(name)["opaque_rows"];
        // The run includes its first row and excludes its last number, so "to" may equal the
        // height.
        const int from = rows[0].get<int>();
        const int to = rows[1].get<int>();
        ASSERT_LT(from, to) << name;
        ASSERT_LE(to, height) << name;
        for (int y = from; y < to; ++y) {
            ASSERT_TRUE(picture.row_opaque(y)) << name << " row " << y;
        }
        // The rows next to the run must not be opaque, so it cannot be made longer. At the
        // picture's edge there is no such row, and the first half of the condition keeps
        // row_opaque from reading outside.
        EXPECT_TRUE(from == 0 || !picture.row_opaque(from - 1)) << name;
        EXPECT_TRUE(to == height || !picture.row_opaque(to)) << name;
    }
}

// A page holds one group only, so reading it for one picture never drags in another set's.
TEST_F(AssetgenOutput, EachAtlasPageHoldsOneGroupOfPicturesShownTogether) {
    // Entry i names the group of atlas page i, so both lists need the same length.
    const json& groups = manifest_["atlas_groups"];
    ASSERT_EQ(groups.size(), manifest_["atlases"].size());
    const std::pair<const char*, const char*> cases[] = {
        {"bg0_sky", "bg0"},
        {"bg0_fb02", "bg0"},
        {"sl_wheel", "sl"},
        {"heart_panel_3", "heart"},
        {"txt_title_ja", "txt_ja"},
        {"txt_title_en", "txt_en"},
        {"txt_gate_q_3_4_ja", "txt_corner_ja"},
        {"txt_menu_title_en", "txt_corner_en"},
        {"car_0_0", "car_0_0"},
        {"car_1_59", "car_1_59"},
        {"freight_3", "freight_3"},
    };
    for (const auto& [name, group] : cases) {
        ASSERT_TRUE(manifest_["sprites"].contains(name)) << name;
        EXPECT_EQ(groups[sprite(name)["atlas"].get<std::size_t>()], group) << name;
    }
    // "bg<N>" for a sprite of background set N, or a page group of that set; else empty.
    auto background_set = [](const std::string& name) {
        // Finds where the digits after "bg" end. For "bg3_sky" that is 3, giving "bg3"; for the
        // group "bg3" it is npos and the whole name is kept. An end of 2 means that no digit
        // follows.
        const std::size_t end = name.find_first_not_of("0123456789", 2);
        const bool set =
            name.rfind("bg", 0) == 0 && end != 2 && (end == std::string::npos || name[end] == '_');
        return set ? name.substr(0, end) : std::string();
    };
    for (const auto& [name, s] : manifest_["sprites"].items()) {
        const std::string group = groups[s["atlas"].get<std::size_t>()];
        // Works in both directions: a sprite that belongs to no set gives an empty string, so its
        // page's group must give one too.
        EXPECT_EQ(background_set(group), background_set(name)) << name << " on a page of " << group;
    }
}

// Pages are read side by side, so a big group is several pages of at most 4 MB decoded, and a
// group of texts pages of 1 MB, bar a page that holds one picture bigger than that.
TEST_F(AssetgenOutput, BigGroupsComeInPagesOfAtMostFourMegabytesTextsOfOne) {
    // Pictures are counted per page because a page with a single picture may be larger than the
    // limit.
    std::vector<int> pictures(atlases_.size(), 0);
    for (const auto& [name, s] : manifest_["sprites"].items()) {
        ++pictures[s["atlas"].get<std::size_t>()];
    }
    for (std::size_t atlas = 0; atlas < atlases_.size(); ++atlas) {
        const long pixels = long{cairo_image_surface_get_width(atlases_[atlas].get())} *
                            cairo_image_surface_get_height(atlases_[atlas].get());
        const std::string group = manifest_["atlas_groups"][atlas];
        if (pictures[atlas] > 1) {
            // A pixel takes 4 bytes, so 1 << 20 pixels are 4 MB, a page of 1024 x 1024, and 1 <<
            // 18 pixels are 1 MB.
            EXPECT_LE(pixels, group.starts_with("txt") ? 1L << 18 : 1L << 20)
                << "atlas " << atlas << " of " << group;
        }
    }
    const json& groups = manifest_["atlas_groups"];
    EXPECT_GE(std::count(groups.begin(), groups.end(), "bg0"), 4)
        << "set 0 in pages to read at once";
}

TEST_F(AssetgenOutput, EverySpriteHasVisiblePixels) {
    for (const auto& [name, s] : manifest_["sprites"].items()) {
        // The highest alpha decides, so one nearly solid pixel is enough and thin shapes pass,
        // while a sprite that is faint all over fails.
        EXPECT_GT(pixels(name).max_alpha(), 200) << name << " is blank";
    }
}

// Across the seam (last column to first) a tiling strip must change no more than it does between
// ordinary neighbouring columns; a shape cut at one edge shows up as an outlier.
TEST_F(AssetgenOutput, SceneryLayersTileSeamlessly) {
    for (const std::string& layer : all_layers()) {
        const SpritePixels p = pixels(layer);
        ASSERT_GE(p.w(), 2048) << layer;
        std::vector<long> steps;
        for (int x = 0; x + 1 < p.w(); ++x) {
            steps.push_back(p.column_difference(x, x + 1));
        }
        std::sort(steps.begin(), steps.end());
        // The step that about 98% of the others do not exceed. A strip 2048 wide has 2047 steps
        // and takes index 2006, leaving the 40 largest above it. The very largest would be too
        // kind, since one hard edge inside the picture could then excuse a visible seam.
        const long typical = steps[steps.size() * 98 / 100];
        EXPECT_LE(p.column_difference(p.w() - 1, 0), typical) << layer;
    }
}

// The templates place every set's strips alike, so a strip must match set 0's in size and pivot.
TEST_F(AssetgenOutput, EveryBackgroundSetSharesTheFirstSetsStripShapes) {
    // Equal size and pivot let one placement serve all the sets; the pictures themselves may
    // differ.
    for (const char* layer : kLayerNames) {
        const json& first = sprite(layer_sprite(0, layer));
        for (int set = 1; set < kBackgroundSets; ++set) {
            const std::string name = layer_sprite(set, layer);
            ASSERT_TRUE(manifest_["sprites"].contains(name)) << name;
            const json& s = sprite(name);
            EXPECT_EQ(s["w"], first["w"]) << name;
            EXPECT_EQ(s["h"], first["h"]) << name;
            EXPECT_EQ(s["pivot"], first["pivot"]) << name;
        }
    }
}

// The game places wheels and rod on every train from one copy of sl_0's anchors.
TEST_F(AssetgenOutput, EveryTrainSharesTheFirstTrainsShapeAndAnchors) {
    const json& first = sprite(train_sprite(0));
    // The later comparisons need these anchors to exist in the first train.
    ASSERT_TRUE(first.contains("anchors"));
    for (int type = 1; type < kTrainTypes; ++type) {
        const json& s = sprite(train_sprite(type));
        EXPECT_EQ(s["w"], first["w"]) << type;
        EXPECT_EQ(s["h"], first["h"]) << type;
        EXPECT_EQ(s["pivot"], first["pivot"]) << type;
        EXPECT_EQ(s["anchors"], first["anchors"]) << type;
    }
}

// The train travels left: its cowcatcher reaches the bottom-left corner of the picture, while
// the bottom-right corner behind the tender stays clear.
TEST_F(AssetgenOutput, EveryTrainFacesLeft) {
    // Counts pixels more than half opaque in rows 236 to 245, near the bottom of the picture,
    // between the columns x0 and x1.
    auto opaque_in = [](const SpritePixels& p, int x0, int x1) {
        int count = 0;
        for (int y = 236; y < 246; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += (p.at(x, y) >> 24) > 128 ? 1 : 0;
            }
        }
        return count;
    };
    for (int type = 0; type < kTrainTypes; ++type) {
        const SpritePixels p = pixels(train_sprite(type));
        // The area is 20 columns by 10 rows, 200 pixels, of which more than 20 must be solid. The
        // outermost 4 columns are left out on both sides.
        EXPECT_GT(opaque_in(p, 4, 24), 20) << type << ": no cowcatcher at the left";
        EXPECT_EQ(opaque_in(p, p.w() - 24, p.w() - 4), 0) << type << ": something at the right";
    }
}

TEST_F(AssetgenOutput, NoTwoTrainsLookTheSame) {
    // Starting b after a compares each pair once, 15 * 14 / 2 = 105 pairs.
    for (int a = 0; a < kTrainTypes; ++a) {
        for (int b = a + 1; b < kTrainTypes; ++b) {
            const SpritePixels pa = pixels(train_sprite(a));
            const SpritePixels pb = pixels(train_sprite(b));
            long different = 0;
            // The width of the first picture and a fixed height serve for both, which relies on
            // all trains having one size, as the test of shapes and anchors demands.
            for (int y = 0; y < 264; ++y) {
                for (int x = 0; x < pa.w(); ++x) {
                    different += pa.at(x, y) != pb.at(x, y) ? 1 : 0;
                }
            }
            // Well beyond a recolouring of one small part.
            EXPECT_GT(different, 20000) << train_sprite(a) << " and " << train_sprite(b);
        }
    }
}

// The road's 120 cars come from one drawing with parameters; compared block by block (20 px
// squares, mean colour), every two of them must differ clearly in a fair part of the picture.
TEST_F(AssetgenOutput, NoTwoRoadCarsLookAlike) {
    constexpr int kBlock = 20;
    std::vector<std::vector<int>> looks;
    std::vector<std::string> names;
    for (int stream = 0; stream < 2; ++stream) {
        for (int i = 0; i < 60; ++i) {
            names.push_back("car_" + std::to_string(stream) + "_" + std::to_string(i));
            ASSERT_TRUE(manifest_["sprites"].contains(names.back())) << names.back();
            const SpritePixels p = pixels(names.back());
            const int h = sprite(names.back())["h"].get<int>();
            std::vector<int> look;
            // Only whole blocks count: a picture 130 high gives six rows of blocks, and its last
            // 10 rows are left out.
            for (int by = 0; by + kBlock <= h; by += kBlock) {
                for (int bx = 0; bx + kBlock <= p.w(); bx += kBlock) {
                    for (int shift = 0; shift < 32; shift += 8) {
                        int sum = 0;
                        for (int y = by; y < by + kBlock; ++y) {
                            for (int x = bx; x < bx + kBlock; ++x) {
                                sum += static_cast<int>((p.at(x, y) >> shift) & 0xFF);
                            }
                        }
                        // Each block adds four mean values, one per channel, so a car's look is a
                        // flat list in steps of four. Means ignore small shifts and fine detail
                        // that the eye would not tell apart.
                        look.push_back(sum / (kBlock * kBlock));
                    }
                }
            }
            looks.push_back(std::move(look));
        }
    }
    for (std::size_t a = 0; a < looks.size(); ++a) {
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            int blocks = 0;
            for (std::size_t k = 0; k + 3 < looks[a].size(); k += 4) {
                int d = 0;
                for (std::size_t c = 0; c < 4; ++c) {
                    d += std::abs(looks[a][k + c] - looks[b][k + c]);
                }
                // The four channel differences are summed: 11 in each gives 44 and counts, 10 in
                // each gives 40 and does not.
                blocks += d > 40 ? 1 : 0;
            }
            // A new car that fails needs other shapes or colours in at least eight blocks; one
            // small changed part will not do.
            EXPECT_GE(blocks, 8) << names[a] << " and " << names[b] << " look alike";
        }
    }
}

// Every fixed text, in both languages, is set to fit the room it has where the game shows it:
// its picture (outline and rim included) is no larger than that box.
TEST_F(AssetgenOutput, EveryTextFitsTheBoxItIsShownIn) {
    // With no labels the loop would have nothing to check and the test would pass.
    ASSERT_FALSE(manifest_["labels"].empty());
    for (const auto& [key, faces] : manifest_["labels"].items()) {
        for (const char* language : {"ja", "en"}) {
            const std::string name = faces[language].get<std::string>();
            const json& s = sprite(name);
            ASSERT_TRUE(s.contains("text_box")) << name << " has no box to fit";
            const double box_w = s["text_box"][0].get<double>();
            const double box_h = s["text_box"][1].get<double>();
            EXPECT_LE(s["w"].get<double>(), box_w) << name << " is too wide for its box";
            EXPECT_LE(s["h"].get<double>(), box_h) << name << " is too tall for its box";
        }
    }
}

// Sizes the ride's layout needs: notch buttons stay easy to hit (one unit is 4.5% of a 20:9
// phone's width) and the lever panel spans the lever's travel of three units.
TEST_F(AssetgenOutput, DrivingControlsAreBigEnoughForTheirJob) {
    // The manifest has 100 pixels to a unit, so 100 is one unit and the panel's 300 are the
    // lever's three.
    const struct {
        const char* sprite;
        int min_w, min_h;
    } cases[] = {{"speed_con_up", 100, 100},
                 {"speed_con_down", 100, 100},
                 {"mascon_panel", 100, 300},
                 {"mascon_btn_auto", 100, 100},
                 {"mascon_btn_mascon", 100, 100}};
    for (const auto& c : cases) {
        EXPECT_GE(sprite(c.sprite)["w"].get<int>(), c.min_w) << c.sprite;
        EXPECT_GE(sprite(c.sprite)["h"].get<int>(), c.min_h) << c.sprite;
    }
}

// Builds a number from four bytes, lowest first: 44 AC 00 00 becomes 0xAC44, which is 44100. The
// cast stops bytes from 0x80 up from turning negative. The caller makes sure that four bytes are
// there.
std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

TEST_F(AssetgenOutput, SoundsAreShortMonoPcmWithoutClipping) {
    for (const char* clip : {"pui", "pop", "kirakirarin", "po", "gachan", "bom", "whistle", "bell",
                             "fuii", "notch", "eki_melody"}) {
        ASSERT_TRUE(manifest_["sounds"].contains(clip)) << clip;
        const std::string bytes =
            read_file(root_ / "a" / manifest_["sounds"][clip].get<std::string>());
        // 44 bytes are the whole header; the fixed offsets below are valid only after this check.
        ASSERT_GE(bytes.size(), 44u) << clip;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << clip;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << clip;
        // Two 16-bit fields are read at once: the format in the low half, the number of channels
        // in the high half.
        EXPECT_EQ(le32(bytes, 20) & 0xFFFF, 1u) << clip << ": PCM";
        EXPECT_EQ(le32(bytes, 20) >> 16, 1u) << clip << ": mono";
        EXPECT_EQ(le32(bytes, 24), 44100u) << clip;
        EXPECT_EQ(le32(bytes, 32) >> 16, 16u) << clip << ": bits";
        EXPECT_EQ(bytes.substr(36, 4), "data") << clip;
        const std::uint32_t data = le32(bytes, 40);
        // The samples must fill the file to its end, so nothing may follow them.
        ASSERT_EQ(data + 44, bytes.size()) << clip;
        // A sample is two bytes, so data / 2 counts samples, and two seconds are 88200 of them.
        EXPECT_LT(data / 2, 2u * 44100u) << clip << " is 2 s or longer";
        int peak = 0;
        for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
            const auto v =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_LT(peak, 32767) << clip << " clips";
    }
}

// No clip stands out: each is heard at one loudness, gated over 400 ms blocks, or over its whole
// length when it is shorter than one, and none peaks above the ceiling.
TEST_F(AssetgenOutput, EveryClipIsMasteredToOneLoudness) {
    ASSERT_GE(manifest_["sounds"].size(), 40u);
    for (const auto& [clip, file] : manifest_["sounds"].items()) {
        std::vector<float> samples;
        double rate = 0;
        std::size_t clipped = 0;
        const fs::path path = root_ / "a" / file.get<std::string>();
        ASSERT_TRUE(loudness::read_wav(path.c_str(), samples, rate, clipped)) << clip;
        const loudness::Measure m = loudness::measure(samples, rate);
        // The gated value is missing for a clip too short for one block; the loudness over its
        // whole length then takes its place.
        const double heard = m.integrated_lufs.value_or(m.whole_lufs);
        EXPECT_NEAR(heard, -20.0, 1.0) << clip;
        EXPECT_LE(m.peak_dbfs, -1.0 + 0.01) << clip;
        // Ties the two cases to the clip's length: 0.4 s or more must have a gated value and a
        // shorter clip must not, so the fallback above cannot hide a failed measurement.
        EXPECT_EQ(m.integrated_lufs.has_value(), m.seconds >= 0.4) << clip;
    }
}

struct BadRun {
    const char* why;
    std::vector<std::string> args;  // "{dir}" is replaced by a scratch folder
};

// Each bad call must exit with 2 and write exactly one line that starts with the program's name,
// so that a build script can show it as it is.
TEST(AssetgenCommandLine, FailuresExitTwoWithOneLineAndNoManifest) {
    const fs::path scratch =
        fs::temp_directory_path() / ("assetgen_cli_" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // A file where a folder is needed: "{dir}/plain_file/o3" cannot be created below it.
    std::ofstream(scratch / "plain_file") << "x";
    const std::vector<BadRun> cases = {
        {"no arguments", {}},
        {"out without value", {"--out"}},
        {"unknown flag", {"--out", "{dir}/o1", "--frobnicate"}},
        {"missing font", {"--out", "{dir}/o2", "--font", "{dir}/no_such_font.ttf"}},
        {"out below a file", {"--out", "{dir}/plain_file/o3"}},
    };
    for (const BadRun& c : cases) {
        std::vector<std::string> args;
        // Taken by value because the placeholder is replaced in place; 5 is the length of "{dir}".
        for (std::string a : c.args) {
            if (const auto at = a.find("{dir}"); at != std::string::npos) {
                a.replace(at, 5, scratch.string());
            }
            args.push_back(a);
        }
        const RunResult r = run_assetgen(args, scratch);
        EXPECT_EQ(r.exit_code, 2) << c.why;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.why << ": " << r.err;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(r.err.rfind("assetgen: ", 0), 0u) << c.why << ": " << r.err;
    }
    // This run had a usable output folder and failed over its font, so a manifest here would mean
    // that it was written too early.
    EXPECT_FALSE(fs::exists(scratch / "o2" / "manifest.json"));
    fs::remove_all(scratch);
}

}  // namespace
