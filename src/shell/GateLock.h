#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"

namespace engine {
class Scene;
}  // namespace engine

namespace shell {

// Keeps the parental gate shut for a while after a wrong answer, longer with each wrong answer in
// a row, so that guessing costs a child more and more waiting. The wait is kept in the
// preferences and counts down only while the game runs: quitting does not lift it, and no clock
// the device lets a child set can shorten it.
class GateLock final : public engine::Component {
  public:
    static constexpr float kFirstLock = 10;
    static constexpr float kLongestLock = 300;

    std::string_view type_name() const override { return "GateLock"; }
    void on_create() override;
    void on_frame(float dt) override;
    void on_focus(bool focused) override;
    void on_destroy() override;
    void visit_fields(engine::FieldVisitor& fields) override;

    bool locked() const { return seconds_left_ > 0; }
    float seconds_left() const { return seconds_left_; }
    std::int32_t wrong_in_a_row() const { return wrong_in_a_row_; }

    void wrong_answer();
    void right_answer();

    // 10 s after the first wrong answer, doubling with each further one, five minutes at most.
    static float lock_for(std::int32_t wrong_in_a_row);

  private:
    void keep();

    std::int32_t wrong_in_a_row_ = 0;
    float seconds_left_ = 0;
    std::int32_t kept_ms_ = 0;
};

// The scene's lock, on "_ScriptFolder"; null where the scene has none.
GateLock* gate_lock(const engine::Scene& scene);

}  // namespace shell
