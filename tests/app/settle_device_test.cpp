/*
 * Fills Options by hand, passes them with a system language to settle_device and checks the
 * DeviceSettings it returns. A language in the options wins; without one the system's is used.
 * Date, offline switch and compass heading are carried over.
 */
#include "app/settle_device.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(SettleDevice, TheOptionsWinOverTheSystem) {
    struct Case {
        std::optional<std::string> language;
        const char* system;
        const char* settled;
    };
    const Case cases[] = {{std::nullopt, "ja", "ja"}, {"en", "ja", "en"}, {"ja", "zh", "ja"}};
    for (const Case& c : cases) {
        app::Options options;
        options.language = c.language;
        EXPECT_EQ(app::settle_device(options, c.system).language, c.settled) << c.system;
    }
}

TEST(SettleDevice, CarriesTheDateTheNetworkSwitchAndTheCompass) {
    app::Options options;
    options.date = engine::Date{2027, 3, 4};
    options.offline = true;
    options.compass_heading = 135;
    const platform::DeviceSettings settled = app::settle_device(options, "en");
    EXPECT_EQ(settled.date, options.date);
    EXPECT_TRUE(settled.offline);
    // A float holds 135 exactly, so no tolerance is needed.
    EXPECT_EQ(settled.compass_heading, 135.0f);
    EXPECT_FALSE(app::settle_device(app::Options{}, "en").offline);
}

}  // namespace
