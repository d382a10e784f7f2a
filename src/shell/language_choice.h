#pragma once

#include <string_view>

namespace engine {
class Device;
class PreferencesStore;
class Scene;
}  // namespace engine

namespace shell {

// The language a parent chose on the parents' page.
enum class LanguageChoice { device, japanese, english };

LanguageChoice language_choice(const engine::PreferencesStore* store);
std::string_view language_choice_name(LanguageChoice choice);

// Whether the game speaks Japanese: a language named for this run (on the command line or in
// the page's address) wins, then the parents' choice, then the device's own language.
bool speaks_japanese(const engine::Device* device, const engine::PreferencesStore* store);

// Keeps a parent's choice and applies it at once: every localization component, every picture
// drawn in one language and every text label follow, so nothing on screen waits for the next
// scene.
void choose_language(engine::Scene& scene, LanguageChoice choice);

}  // namespace shell
