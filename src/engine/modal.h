#pragma once

#include "engine/component.h"

namespace engine {

// Put this on the root of a popup to make it modal. While any modal object is visible, a press
// goes only to the tappables of the topmost one (in draw order) and its children; everything
// behind it, other popups included, is out of reach until it goes. Nothing else to do: removing
// the root (or hiding it) gives the taps back.
class Modal final : public Component {
  public:
    std::string_view type_name() const override { return "Modal"; }
};

}  // namespace engine
