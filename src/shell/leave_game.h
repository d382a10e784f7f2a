#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/handle.h"

namespace engine {
class Scene;
}  // namespace engine

// Every way out of the game goes through here, so that a parent can put the gate in front of all
// of them at once.
namespace shell {

// The parental gate's template, placed under "Canvas".
inline constexpr std::string_view kGateTemplate = "MIRABO_Gate";

// Preferences keys of the parents' page. Asking a grown-up is on until a parent turns it off, so
// that a new save guards every way out from the first launch; sound is on by default.
inline constexpr std::string_view kAskGrownUp = "ask_grown_up";  // int 0 or 1, default 1
inline constexpr std::string_view kSoundOff = "sound_off";       // int 0 or 1, default 0

bool ask_grown_up(const engine::Scene& scene);
void set_ask_grown_up(engine::Scene& scene, bool on);
bool sound_off(const engine::Scene& scene);
void set_sound_off(engine::Scene& scene, bool off);

// Places the gate under "Canvas"; a right answer opens `address` or places `then_template`.
engine::ObjectHandle place_gate(engine::Scene& scene, const std::string& address,
                                const std::string& then_template = {});

// Opens an outside page at once, or behind the gate when the parents asked for it.
void leave_game(engine::Scene& scene, const std::string& address);

}  // namespace shell
