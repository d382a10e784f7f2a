#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class Scene;
}  // namespace engine

namespace shell {

// How loud the parents want the game. Kept in the preferences as the old on/off switch
// ("sound_off") and, beside it, whether the sound is quiet, so that a switch set before there was
// a quiet level means what it meant.
enum class SoundLevel : std::int32_t { off = 0, quiet = 1, normal = 2 };

inline constexpr std::string_view kSoundQuiet = "sound_quiet";  // int 0 or 1
// The quiet level is about 10 dB down; the clips it softens further lose 6 dB more.
inline constexpr float kQuietVolume = 0.316f;
inline constexpr float kQuietSofter = 0.5f;

// "off", "quiet" or "normal", as the dump shows it.
std::string_view level_name(SoundLevel level);
SoundLevel sound_level(const engine::Scene& scene);
void set_sound_level(engine::Scene& scene, SoundLevel level);

// Which clips (by asset) the quiet level leaves out altogether, and which it softens further.
struct QuietClips {
    std::vector<std::string> silent;
    std::vector<std::string> softer;
};

// Applies the parents' sound level, kept in the preferences, as each scene is made.
class SoundSetting final : public engine::Component {
  public:
    SoundSetting() = default;
    explicit SoundSetting(QuietClips quiet) : quiet_(std::move(quiet)) {}

    std::string_view type_name() const override { return "SoundSetting"; }
    void on_create() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    // Sets the level now and for later launches.
    void set_level(SoundLevel level);
    void set_sound_on(bool on) { set_level(on ? SoundLevel::normal : SoundLevel::off); }
    SoundLevel level() const { return level_; }

    bool sound_on = true;

  private:
    void apply();

    QuietClips quiet_;
    SoundLevel level_ = SoundLevel::normal;
};

}  // namespace shell
