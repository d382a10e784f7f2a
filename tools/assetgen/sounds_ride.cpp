#include "catalogue.h"
namespace assetgen {
void register_ride_sounds(Catalogue&) {}
}  // namespace assetgen
