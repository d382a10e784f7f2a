#pragma once

#include <string_view>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace special {

// Copies a template under the scene object named "Canvas", keeping the template's own local
// placement. An empty name copies nothing.
engine::ObjectHandle copy_under_canvas(engine::Scene& scene, std::string_view template_name);

// Removes the popup that holds `inside` (its nearest ancestor tagged "popup"), so an older popup
// underneath stays; outside any popup, the oldest popup goes.
void close_own_popup(engine::GameObject& inside);

// A waiting popup opened for the second advert entry counts down that entry's wait.
void waits_for_second_entry(const engine::ObjectHandle& popup);

void play_once(const engine::ComponentHandle<engine::AudioSource>& source,
               const engine::SoundClip& clip);

}  // namespace special
