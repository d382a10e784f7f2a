/*
 * Tracks coverage as horizontal bands that split wherever a covering rectangle starts or ends. A
 * band gathers column spans until they join across the screen, and then counts as hidden until the
 * next reset.
 */
#include "platform/hidden_rows.h"

#include <algorithm>

namespace platform {
namespace {

// Whether the column runs together reach from 0 to `width` without a gap.
bool spans_whole_width(std::vector<HiddenRows::Rows> spans, int width) {
    // Sorted by left edge, a gap shows as a span starting past the reach so far. For width 100,
    // {60,100} and {0,70} become reach 70, then 100: covered.
    std::sort(spans.begin(), spans.end());
    int reached = 0;
    for (const auto& [from, to] : spans) {
        if (from > reached) {
            return false;
        }
        reached = std::max(reached, to);
    }
    return reached >= width;
}

}  // namespace

void HiddenRows::reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bands_.clear();
    if (height_ > 0) {
        bands_.push_back({0, height_, false, {}});
    }
}

// Returns the band that starts at `row`, cutting one in two if needed, or end() when `row` is the
// screen's height. Both halves keep the spans gathered so far.
std::vector<HiddenRows::Band>::iterator HiddenRows::split_at(int row) {
    // Plain algorithms: the browser build's library has no ranges.
    const auto band =
        std::find_if(bands_.begin(), bands_.end(), [row](const Band& b) { return b.to > row; });
    if (band == bands_.end() || band->from == row) {
        return band;
    }
    Band lower = *band;
    band->to = row;
    lower.from = row;
    return bands_.insert(std::next(band), std::move(lower));
}

void HiddenRows::cover(int left, int right, int top, int bottom) {
    left = std::max(left, 0);
    right = std::min(right, width_);
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    // The bottom is cut first because an insert invalidates iterators; the loop's iterator must
    // come from the last split. Covering rows 10 to 20 of 0 to 100 leaves bands 0-10, 10-20 and
    // 20-100.
    split_at(bottom);
    for (auto band = split_at(top); band != bands_.end() && band->from < bottom; ++band) {
        if (!band->hidden) {
            band->spans.emplace_back(left, right);
            band->hidden = spans_whole_width(band->spans, width_);
        }
    }
}

void HiddenRows::visible(int top, int bottom, std::vector<Rows>& out) const {
    out.clear();
    top = std::max(top, 0);
    bottom = std::min(bottom, height_);
    for (const Band& band : bands_) {
        const int from = std::max(band.from, top);
        const int to = std::min(band.to, bottom);
        if (band.hidden || from >= to) {
            continue;
        }
        // Neighbouring bands that both show are joined, so the caller gets one run instead of
        // several.
        if (!out.empty() && out.back().second == from) {
            out.back().second = to;
        } else {
            out.emplace_back(from, to);
        }
    }
}

}  // namespace platform
