/*
 * Builds a fresh list of three keywords, the first two following the flag.
 */
#include "ads/ad_request.h"

namespace ads {

AdRequest full_screen_request(bool japanese) {
    if (japanese) {
        return {{"ゲーム", "モバイルゲーム", "電車"}};
    }
    return {{"game", "mobile games", "電車"}};
}

}  // namespace ads
