/*
 * Settles the platform code, finds the load panel, then decides how to treat this launch. With
 * oscheck 0 or 2 the stored marker tells a first launch from a later one, and both lead to the
 * title. The test switch comes before that choice and clears the marker instead of setting it.
 */
#include "shell/intro_controller_Script.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/field_views.h"
#include "shell/saved_keys.h"
#include "shell/scene_load.h"

namespace shell {

// Without a device service, or on desktop and web, oscheck keeps the value it had, which is 0 by
// default.
void intro_controller_Script::OS_checkState() {
    if (services().device == nullptr) {
        return;
    }
    switch (services().device->platform()) {
        case engine::PlatformKind::android:
            oscheck = 0;
            break;
        case engine::PlatformKind::ios:
            oscheck = 1;
            break;
        case engine::PlatformKind::desktop:
        case engine::PlatformKind::web:
            break;
    }
}

void intro_controller_Script::on_start() {
    OS_checkState();
    LoadPanel = find_load_panel(scene());
    engine::PreferencesStore& preferences = *services().preferences;
    // Writing 0 here means that the next launch still reads as a first one after the switch is
    // turned off.
    if (ForceTest) {
        Kidou_num = 0;
        preferences.set_int(saved::kKidou, 0);
        preferences.flush();
        LoadScene("TitleScene");
        log().info("テストモードで起動");
        return;
    }
    if (oscheck == 0 || oscheck == 2) {
        // A marker, not a running count: the first launch reads 0 and stores 1, the next reads 1
        // and writes nothing.
        Kidou_num = preferences.get_int(saved::kKidou, saved::kKidouDefault);
        if (Kidou_num != 0) {
            LoadScene("TitleScene");
            log().info("2回目以降" + std::to_string(Kidou_num));
        } else {
            log().info("1回目" + std::to_string(Kidou_num));
            Kidou_num = 1;
            log().info("起動回数追加" + std::to_string(Kidou_num));
            preferences.set_int(saved::kKidou, Kidou_num);
            preferences.flush();
            LoadScene("TitleScene");
        }
        if (oscheck == 0) {
            log().info("androidだにゃー");
        }
        return;
    }
    if (oscheck == 1) {
        log().info("iOSだにゃー");
    }
}

void intro_controller_Script::LoadScene(std::string scene_name) {
    start_routine(load_scene_routine(*this, LoadPanel, async, std::move(scene_name)), "LoadScene");
}

void intro_controller_Script::visit_fields(engine::FieldVisitor& fields) {
    fields.field("Kidou_num", Kidou_num);
    fields.field("oscheck", oscheck);
    fields.field("ForceTest", ForceTest);
    fields.shown("LoadPanel", object_view(LoadPanel));
    fields.shown("async", async ? nlohmann::json(async->scene()) : nlohmann::json());
}

}  // namespace shell
