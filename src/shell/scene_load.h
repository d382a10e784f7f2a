#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/runtime.h"

namespace shell {

// The load panel every scene keeps hidden under "Canvas" until a scene load starts.
engine::ObjectHandle find_load_panel(const engine::Scene& scene);

// The one scene-change routine: starts the load, shows the panel, removes the object that
// asked (its routine ends with it; the runtime switches scenes when the load is done) and waits
// frame by frame for the load. `owner`, `load_panel` and `async` belong to the calling component,
// which outlives the routine.
engine::Routine load_scene_routine(engine::Component& owner, engine::ObjectHandle load_panel,
                                   std::shared_ptr<const engine::SceneLoad>& async,
                                   std::string scene_name);

}  // namespace shell
