/*
 * Checks the connection every frame and shows or clears the alert; a missing device counts as
 * online.
 */
#include "shell/NetCheckScript.h"

#include "engine/device.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/field_views.h"

namespace shell {

void NetCheckScript::on_frame(float dt) {
    (void)dt;
    CheckNetworkState();
}

void NetCheckScript::CheckNetworkState() {
    const engine::Device* device = services().device;
    if (device == nullptr || device->network_reachable()) {
        // Matches by tag, so the netAlt template has to carry the tag "netAlt" for the alert to go
        // away.
        scene().remove_all_with_tag("netAlt");
        ikkai = 0;
        return;
    }
    if (ikkai == 0) {
        engine::Placement under_canvas;
        under_canvas.parent = canvas;
        scene().instantiate(netAlt, under_canvas);
        // Stays 1 until the network is back, so an alert closed while offline does not reappear.
        ikkai = 1;
    }
}

void NetCheckScript::visit_fields(engine::FieldVisitor& fields) {
    fields.shown("canvas", object_view(canvas));
    fields.field("netAlt", netAlt);
    fields.field("ikkai", ikkai);
}

}  // namespace shell
