#pragma once

#include <utility>
#include <vector>

namespace platform {

// Which screen rows are wholly hidden behind opaque pictures drawn later in the frame. The frame
// is walked from its last picture back to its first: each picture asks which of its rows still
// show, then adds the rows in which it is opaque. A row counts as hidden only when opaque
// pictures cover it from the left edge to the right, so skipping it changes no pixel.
class HiddenRows {
  public:
    using Rows = std::pair<int, int>;  // first row, one past the last

    // Forgets everything, for a screen of this size.
    void reset(int width, int height);
    // Rows [top, bottom) of columns [left, right) are opaque in a picture drawn later.
    void cover(int left, int right, int top, int bottom);
    // The runs of rows of [top, bottom) on screen that are not hidden, top first, into `out`.
    void visible(int top, int bottom, std::vector<Rows>& out) const;

  private:
    // Rows [from, to) are covered by the same pictures; `spans` are their columns.
    struct Band {
        int from;
        int to;
        bool hidden;
        std::vector<Rows> spans;
    };

    std::vector<Band>::iterator split_at(int row);

    int width_ = 0;
    int height_ = 0;
    std::vector<Band> bands_;  // top first, together the whole screen
};

}  // namespace platform
