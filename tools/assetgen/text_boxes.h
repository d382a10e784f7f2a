#pragma once

#include "catalogue.h"

// The room each kind of text has where the game shows it (content/ places the texts), in the
// units of the card it sits on; a scene test checks the pictures against the cards themselves.
namespace assetgen::boxes {

// A popup card (8.8 x 5.72) with its close button in the top-right corner: the words in the
// middle, over the advert button, or as a title narrower than the corner button.
inline constexpr TextBox kPopupMiddle{7.6, 2.8};
inline constexpr TextBox kPopupOverButton{7.6, 2.0};
inline constexpr TextBox kPopupTitle{6.2, 1.4};
inline constexpr TextBox kPopupAbovePicture{6.4, 2.2};
inline constexpr TextBox kPopupLine{7.6, 1.15};
// Words on a pill button (4.16 x 1.26), drawn at the pill's size or a size smaller, or by a
// label a half unit high.
inline constexpr TextBox kPill{3.6, 0.95};
inline constexpr TextBox kPillSmaller{3.6, 0.95, 0.8};
inline constexpr TextBox kPillLabel{3.7, 0.95, 1, 0.5};
// A tall panel's title, the gate's question, the support menu's title.
inline constexpr TextBox kPanelTitle{8.0, 1.0};
inline constexpr TextBox kQuestionLabel{9.6, 0.7, 1, 0.6};
inline constexpr TextBox kMenuTitleLabel{6.0, 0.9, 1, 0.8};
// The network alert's labels: title, message, and the small print under it.
inline constexpr TextBox kAlertTitle{9.5, 0.7, 1, 0.6};
inline constexpr TextBox kAlertMessage{9.5, 1.1, 1, 0.5};
inline constexpr TextBox kAlertSmallPrint{9.5, 2.2, 1, 0.45};
// Whole-screen words: the title, the load panel, a house advert; as wide as a 4:3 screen.
inline constexpr TextBox kTitle{12.0, 2.4};
inline constexpr TextBox kScreenWords{12.0, 2.0};
inline constexpr TextBox kStartButton{3.4, 1.1};
// Words under the driving controls, as wide as the buttons they name.
inline constexpr TextBox kModeWords{1.5, 0.5};
inline constexpr TextBox kLeverWords{1.65, 0.6};
inline constexpr TextBox kNotchWords{1.45, 0.55};
// The banner strip, whose words are drawn at 0.8.
inline constexpr TextBox kBannerWords{12.0, 0.44, 0.8};
// The compass badge's label, right of its needle.
inline constexpr TextBox kCompassLabel{1.3, 0.6, 1, 0.45};

}  // namespace assetgen::boxes
