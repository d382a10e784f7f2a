#include "catalogue.h"
namespace assetgen {
void register_ride_texts(Catalogue&) {}
}  // namespace assetgen
