/*
 * Places the station at a fixed point and hangs its gauge under the canvas; an empty template name
 * skips just that one.
 */
#include "bar/Eki_BTN.h"

#include "engine/scene.h"
#include "shell/shell_names.h"

namespace bar {

void Eki_BTN::act() {
    if (!Ekisha.empty()) {
        engine::Placement station;
        station.position = engine::Vec3{-80, -1.708f, 37};
        scene().instantiate(Ekisha, station);
    }
    if (!Ekigage.empty()) {
        canvas = scene().find_expected(shell::objects::kCanvas);
        engine::Placement gauge;
        gauge.parent = canvas;
        scene().instantiate(Ekigage, gauge);
    }
}

}  // namespace bar
