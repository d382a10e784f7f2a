#pragma once

#include <optional>
#include <span>
#include <string>

namespace engine {
class Runtime;
class TemplateCatalog;
}  // namespace engine

namespace content {

// One part of the game's templates: the ride's, the bar's, the road's ...
using TemplatePart = void (*)(engine::TemplateCatalog& templates);
// Every part; they may be added in any order, and sealing puts the templates together.
std::span<const TemplatePart> template_parts();

// Adds every part to the catalogue, without sealing it.
void register_templates(engine::TemplateCatalog& templates);

// Registers every scene of the game with the runtime and every template with the catalogue, and
// seals the catalogue. Gives what stops the start, in one line, or nothing.
[[nodiscard]] std::optional<std::string> register_game(engine::Runtime& runtime,
                                                       engine::TemplateCatalog& templates);

}  // namespace content
