/*
 * Handles a button that opens a page, either directly or by way of the parental gate. on_create
 * turns the configured address into the one to open, or empties it. OnClickAct then gives the tap
 * feedback and either places a gate that carries the address in its ticket or hands the address to
 * the device.
 */
#include "menus/MiraboApplink_BtnScript.h"

#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/GateTicket.h"
#include "shell/ID_Controller.h"
#include "shell/field_views.h"
#include "shell/leave_game.h"

namespace menus {

void MiraboApplink_BtnScript::on_create() {
    if (auto resolved = shell::resolve_link(address)) {
        address = std::move(*resolved);
    } else {
        log().warning("MiraboApplink_BtnScript.address: not a bundled page: " + address);
        // Emptied after the warning has used it; the direct path in OnClickAct takes an empty
        // address to mean there is nothing to open.
        address.clear();
    }
}

void MiraboApplink_BtnScript::on_start() {
    anim = object().component_handle<engine::Animator>();
    audioSource = object().component_handle<engine::AudioSource>();
    if (oyanogate_on) {
        log().info("******************** 親のゲート有り");
    }
}

void MiraboApplink_BtnScript::OnClickAct() {
    if (engine::Animator* animator = anim.get()) {
        animator->set_trigger("tap");
    }
    if (engine::AudioSource* source = audioSource.get()) {
        source->play_one_shot(se);
    }
    // The parents' own setting puts the gate here as well.
    if (oyanogate_on || shell::ask_grown_up(scene())) {
        log().info("//////////親のゲート有り");
        engine::Placement under_canvas;
        under_canvas.parent = canvas;
        const engine::ObjectHandle gate = scene().instantiate(MIRABO_Gate, under_canvas);
        if (engine::GameObject* placed = gate.get()) {
            if (auto* ticket = placed->get_component<shell::GateTicket>()) {
                // The gate's answer method later calls let_through on this ticket, so the address
                // has to be in it before an answer is tapped.
                ticket->address = address;
            }
        }
        // Leaving here keeps the page from opening beside the gate before it is answered.
        return;
    }
    log().info("親のゲート無し");
    if (engine::Device* device = services().device; device != nullptr && !address.empty()) {
        device->open_url(address);
    }
}

void MiraboApplink_BtnScript::visit_fields(engine::FieldVisitor& fields) {
    fields.field("oyanogate_on", oyanogate_on);
    fields.field("se", se.asset);
    fields.field("MIRABO_Gate", MIRABO_Gate);
    fields.shown("canvas", shell::object_view(canvas));
    fields.field("address", address);
    fields.shown("audioSource", shell::component_view(audioSource));
    fields.shown("anim", shell::component_view(anim));
}

}  // namespace menus
