#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

// The rating popup and its row of stars, shared by everything that opens or closes it.
namespace review {

// Tags of the empty stars 1 to 5 and the filled stars 1 to 5.
inline constexpr std::array<std::string_view, 5> kEmptyStarTags{"hoshi_01", "hoshi_02", "hoshi_03",
                                                                "hoshi_04", "hoshi_05"};
inline constexpr std::array<std::string_view, 5> kFilledStarTags{"hoshi_1", "hoshi_2", "hoshi_3",
                                                                 "hoshi_4", "hoshi_5"};

struct RatingPopupTemplates {
    std::string review_j;
    std::string review_e;
    std::array<std::string, 5> hoshi_0;  // empty stars 1 to 5
};

// True while a rating popup is open (and not already leaving this frame).
bool rating_popup_open(const engine::Scene& scene);
// Places the popup in the scene's language and the five empty stars under "Canvas"; does
// nothing while one is open, so a second row of stars never piles up.
bool open_rating_popup(engine::Scene& scene, const RatingPopupTemplates& templates);
// Removes one object of each of the ten star tags.
void remove_every_star(engine::Scene& scene);
// Removes the oldest object with the tag that is not already leaving; false when none is left.
bool remove_live_with_tag(engine::Scene& scene, std::string_view tag);
bool live_with_tag(const engine::Scene& scene, std::string_view tag);

}  // namespace review
