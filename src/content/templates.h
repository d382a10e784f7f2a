#pragma once

namespace engine {
class Scene;
class TemplateCatalog;
class ObjectHandle;
}  // namespace engine

namespace content {

// The shell's and hearts' templates: title, start buttons, heart panels, popups, alert, load panel.
void register_shell_templates(engine::TemplateCatalog& catalog);
// Everything the ride places: trains, scenery layers, gauges, stations.
void register_ride_templates(engine::TemplateCatalog& catalog);

// Pieces every scene of the game starts with, built in this order: "_ScriptFolder" first, so
// that the language is decided before any other component is created.
void add_script_folder(engine::Scene& scene);
void add_localization(engine::Scene& scene);
// "Canvas" at the origin, with its hidden "LoadPanel".
engine::ObjectHandle add_canvas(engine::Scene& scene);

}  // namespace content
