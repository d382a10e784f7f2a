#pragma once

#include "ads/AdsService.h"

namespace ads {

// The keywords of a full-screen advert's request. The third stays Japanese on every device, unlike
// the banner's.
AdRequest full_screen_request(bool japanese);

}  // namespace ads
