#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"

namespace engine {

// Put this on the root of a popup to make it modal. While any modal object is visible, a press
// goes only to the tappables of the topmost one (in draw order) and its children; everything
// behind it, other popups included, is out of reach until it goes. Nothing else to do: removing
// the root (or hiding it) gives the taps back.
class Modal final : public Component {
  public:
    std::string_view type_name() const override { return "Modal"; }

    // Called for a press that finds none of the topmost modal's tappables. A popup whose card
    // swallows presses on itself hears here of presses beside it; without a handler they do
    // nothing.
    std::function<void()> on_press_outside;
};

}  // namespace engine
