#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/device.h"
#include "engine/handle.h"
#include "engine/sprite.h"

namespace menus {

// The text keys of the notes that apply, in the order they show: saves first, then what an
// offline start lacks.
std::vector<std::string> note_keys(const engine::DeviceNotes& notes);

// The lines at the foot of the parents' page that say what the machine does not keep of the
// game: saves that are not being kept, parts an offline start lacks. Read again every step, as
// a save may fail or the network come back while the page is open.
class Parents_notes_Script final : public engine::Component {
  public:
    static constexpr std::size_t kLines = 4;

    std::string_view type_name() const override { return "Parents_notes_Script"; }
    void on_start() override { show(); }
    void on_frame(float) override { show(); }
    void visit_fields(engine::FieldVisitor& fields) override;

    std::array<engine::ComponentHandle<engine::SpriteRenderer>, kLines> lines;

  private:
    void show();

    std::vector<std::string> shown_;
};

// The small sign on the title while saves are not being kept; the parents' page says why.
class Saves_sign_Script final : public engine::Component {
  public:
    std::string_view type_name() const override { return "Saves_sign_Script"; }
    void on_start() override { show(); }
    void on_frame(float) override { show(); }
    void visit_fields(engine::FieldVisitor& fields) override;

    std::string sign = "title_saves_sign";

  private:
    void show();

    bool shown_ = false;
};

}  // namespace menus
