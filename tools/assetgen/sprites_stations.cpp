#include "catalogue.h"
namespace assetgen {
void register_station_sprites(Catalogue&) {}
}  // namespace assetgen
