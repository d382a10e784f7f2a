/*
 * Guards the ways out of the game and keeps the on/off preferences behind the parents' page.
 * leave_game reads the grown-up setting and either places the gate, handing it the address, or
 * opens the page itself. The flags share one pair of helpers, so each write is flushed at once and
 * each read has a fallback for a missing store.
 */
#include "shell/leave_game.h"

#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preferences_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/GateTicket.h"
#include "shell/shell_names.h"

namespace shell {
namespace {

bool flag(const engine::Scene& scene, std::string_view key, bool fallback) {
    const engine::PreferencesStore* store = scene.services().preferences;
    if (store == nullptr) {
        return fallback;
    }
    // Anything but 0 is on, so an odd value keeps the gate up.
    return store->get_int(key, fallback ? 1 : 0) != 0;
}

void set_flag(engine::Scene& scene, std::string_view key, bool on) {
    if (engine::PreferencesStore* store = scene.services().preferences) {
        store->set_int(key, on ? 1 : 0);
        store->flush();
    }
}

}  // namespace

bool ask_grown_up(const engine::Scene& scene) {
    // The fallback is true, so the gate also stands when there is no preferences store.
    return flag(scene, kAskGrownUp, true);
}

void set_ask_grown_up(engine::Scene& scene, bool on) {
    set_flag(scene, kAskGrownUp, on);
}

bool sound_off(const engine::Scene& scene) {
    return flag(scene, kSoundOff, false);
}

void set_sound_off(engine::Scene& scene, bool off) {
    set_flag(scene, kSoundOff, off);
}

engine::ObjectHandle place_gate(engine::Scene& scene, const std::string& address,
                                const std::string& then_template) {
    engine::Placement under_canvas;
    under_canvas.parent = scene.find_expected(shell::objects::kCanvas);
    const engine::ObjectHandle gate = scene.instantiate(kGateTemplate, under_canvas);
    // When no gate could be made, the ticket is skipped and the caller gets the empty handle back.
    if (engine::GameObject* made = gate.get()) {
        auto* ticket = made->get_component<GateTicket>();
        // A template may bring its own ticket. It is reused, so the gate does not end up with two.
        if (ticket == nullptr) {
            ticket = &made->add_component<GateTicket>();
        }
        ticket->address = address;
        ticket->then_template = then_template;
    }
    return gate;
}

void leave_game(engine::Scene& scene, const std::string& address) {
    if (ask_grown_up(scene)) {
        place_gate(scene, address);
        // Nothing is opened on this path. The address waits in the gate's ticket.
        return;
    }
    if (engine::Device* device = scene.services().device) {
        device->open_url(address);
    }
}

}  // namespace shell
