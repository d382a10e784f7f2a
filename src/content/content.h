#pragma once

namespace engine {
class Runtime;
class TemplateCatalog;
}  // namespace engine

namespace content {

// Registers every scene of the game with the runtime and every template with the catalogue.
void register_game(engine::Runtime& runtime, engine::TemplateCatalog& templates);

}  // namespace content
