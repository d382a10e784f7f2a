#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/counting_audio.h"
#include "platform/desktop_device.h"
#include "platform/headless/headless_audio.h"
#include "platform/language.h"
#include "platform/network.h"
#include "platform/sdl/system_language.h"

namespace {

// Answers as told and counts how often it was asked.
class CountingProbe final : public platform::NetworkProbe {
  public:
    bool reachable() override {
        ++asked;
        return answer;
    }

    bool answer = true;
    int asked = 0;
};

TEST(DesktopDevice, OpensOnlyWhatTheAddressRuleAllowsInItsDesktopForm) {
    engine::Log log;
    CountingProbe network;
    // Holds what reached the launcher, which is how a refused address is shown never to have got
    // there.
    std::vector<std::string> launched;
    platform::DesktopDevice device(
        {}, std::filesystem::temp_directory_path(),
        [&](const std::string& address) {
            launched.push_back(address);
            return true;
        },
        network, log);

    // The store's own scheme means nothing to a desktop browser, so the launcher must receive the
    // matching web address.
    EXPECT_TRUE(device.open_url("market://details?id=jp.example.train"));
    EXPECT_FALSE(device.open_url("ftp://example.com/file"));

    const std::vector<std::string> expected{
        "https://play.google.com/store/apps/details?id=jp.example.train"};
    EXPECT_EQ(launched, expected);
    // The device's own record holds the address as launched, not as asked for.
    EXPECT_EQ(device.opened(), expected);
    EXPECT_TRUE(log.contains("refused to open 'ftp://example.com/file'"));
}

TEST(DesktopDevice, AFailedLaunchIsNeitherSuccessNorRecorded) {
    engine::Log log;
    CountingProbe network;
    // The launcher reports failure for any address, so an allowed address gets as far as the
    // launch and fails there.
    platform::DesktopDevice device(
        {}, "/", [](const std::string&) { return false; }, network, log);
    EXPECT_FALSE(device.open_url("https://example.com/"));
    EXPECT_TRUE(device.opened().empty());
    EXPECT_TRUE(log.contains("could not open https://example.com/"));
}

TEST(DesktopDevice, SettingsOverrideTheMachine) {
    engine::Log log;
    platform::DeviceSettings settings;
    settings.language = "ja";
    settings.date = engine::Date{2027, 3, 4};
    settings.offline = true;
    settings.compass_heading = 90;
    CountingProbe network;
    // No launcher is needed, as this test opens nothing.
    platform::DesktopDevice device(settings, "/", nullptr, network, log);

    EXPECT_EQ(device.system_language(), "ja");
    EXPECT_EQ(device.today(), (engine::Date{2027, 3, 4}));
    EXPECT_EQ(device.compass_heading(), 90.0f);
    EXPECT_EQ(device.platform(), engine::PlatformKind::desktop);
    EXPECT_FALSE(device.network_reachable());
    // The offline setting answers by itself; the probe must not be asked even once.
    EXPECT_EQ(network.asked, 0);
    // A forced state goes before the offline setting, in both directions, and holds until it is
    // forced again.
    device.force_network(true);
    EXPECT_TRUE(device.network_reachable());
    device.force_network(false);
    EXPECT_FALSE(device.network_reachable());
}

TEST(DesktopDevice, AsksTheMachineForTheNetworkAtMostOnceASecond) {
    engine::Log log;
    CountingProbe network;
    platform::DesktopDevice device({}, "/", nullptr, network, log);
    // Three steps a frame for a minute of a 60 Hz display, well inside one real second.
    for (int i = 0; i < 3 * 3600; ++i) {
        EXPECT_TRUE(device.network_reachable());
    }
    EXPECT_EQ(network.asked, 1);
    // A script's switch answers at once, without asking.
    device.force_network(false);
    EXPECT_FALSE(device.network_reachable());
    EXPECT_EQ(network.asked, 1);
}

TEST(CountingAudio, CountsEveryPlayByLabelAndPassesCallsThrough) {
    platform::HeadlessAudio inner;
    platform::CountingAudio audio(inner);
    audio.play({"bell_clip", "bell"}, false, 1.0f);
    audio.play({"bell_clip", "bell"}, false, 1.0f);
    // A play with an empty label is counted under the name of its asset, hence "engine_clip" in
    // the counts below.
    const engine::VoiceId loop = audio.play({"engine_clip", ""}, true, 1.0f);
    audio.set_paused(true);

    EXPECT_EQ(audio.counts(), (std::map<std::string, int>{{"bell", 2}, {"engine_clip", 1}}));
    // A paused voice still counts as playing: pausing halts the sound but does not end the voice.
    EXPECT_TRUE(audio.playing(loop));
    EXPECT_TRUE(inner.paused());
    audio.stop(loop);
    EXPECT_FALSE(audio.playing(loop));
}

TEST(Language, LocaleNamesGiveTheirLanguage) {
    // Only the part before the territory or encoding counts, in lower case. "C" and "POSIX" are
    // locales without a language, and "12_34" does not begin with letters, so these give an empty
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"en_US", "en"}, {"de", "de"}, {"zh-Hans", "zh"}, {"C", ""},
        {"POSIX", ""},         {"C.UTF-8", ""}, {"", ""},     {"12_34", ""},     {"FR_fr", "fr"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(platform::language_of_locale(locale), language) << locale;
    }
}

// The locale variables as a POSIX program reads them: LC_ALL over LC_MESSAGES over LANG, and the
// first entry of LANGUAGE over all three unless the locale is "C".
TEST(Language, TheEnvironmentDecidesInPosixOrder) {
    // The columns of the case table below follow this order; change both together.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    struct Case {
        const char* values[4];
        const char* language;
    };
    // An empty variable counts as unset, and when nothing names a language the answer is "en". In
    // the case with "ja" and "C", LC_ALL switches LANGUAGE off. In the last case ":" has no first
    // entry, so LANG decides.
    const Case cases[] = {
        {{"", "", "", ""}, "en"},
        {{"", "", "", "ja_JP.UTF-8"}, "ja"},
        {{"", "ja_JP.UTF-8", "", "en_US.UTF-8"}, "ja"},
        {{"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, "ja"},
        {{"", "en_GB", "ja_JP", "ja_JP"}, "en"},
        {{"ja:en", "", "", "en_US.UTF-8"}, "ja"},
        {{"ja", "C", "", ""}, "en"},
        {{"", "C", "", "ja_JP"}, "en"},
        {{":", "", "", "ja_JP"}, "ja"},
    };
    // Kept so that later tests in this process see the machine's own settings. The values are
    // copied because setenv may invalidate what getenv returned, and an optional tells an unset
    // variable from an empty one.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const Case& c : cases) {
        // All four are set for each case, so nothing from the machine or the case before shows
        // through.
        for (std::size_t i = 0; i < std::size(names); ++i) {
            ::setenv(names[i], c.values[i], 1);
        }
        const std::string where =
            std::string(c.values[0]) + "|" + c.values[1] + "|" + c.values[2] + "|" + c.values[3];
        EXPECT_EQ(platform::language_from_environment(), c.language) << where;
        // The two ways to ask for the language must agree in every case.
        EXPECT_EQ(platform::sdl::system_language(), c.language) << where;
    }
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

}  // namespace
