#pragma once

namespace engine {
class Scene;
class TemplateCatalog;
}  // namespace engine

// Bedtime: the night over the ride and the title once the day's play time is over.
namespace content {

void register_bedtime_templates(engine::TemplateCatalog& catalog);
// "Bedtime", counting the ride's play time and putting the train to sleep; after the ride.
void add_ride_bedtime(engine::Scene& scene);
// "Bedtime", showing the sleeping train on the title; after the title's start button.
void add_title_bedtime(engine::Scene& scene);

}  // namespace content
