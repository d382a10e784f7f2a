/*
 * Carries out what a passed gate allows: opens the address if one is set, then places the template
 * if one is set.
 */
#include "shell/GateTicket.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/shell_names.h"

namespace shell {

void GateTicket::let_through() {
    if (!address.empty()) {
        // Without a device the address is skipped, but the template below is still placed.
        if (engine::Device* device = services().device) {
            device->open_url(address);
        }
    }
    if (!then_template.empty()) {
        engine::Placement under_canvas;
        under_canvas.parent = scene().find_expected(shell::objects::kCanvas);
        scene().instantiate(then_template, under_canvas);
    }
}

void GateTicket::visit_fields(engine::FieldVisitor& fields) {
    fields.field("address", address);
    fields.field("then_template", then_template);
}

}  // namespace shell
