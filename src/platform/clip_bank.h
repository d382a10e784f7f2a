#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/wav_file.h"

namespace engine {
class AssetCatalog;
class Log;
}  // namespace engine

namespace platform {

// The clips of the catalogue, each read the first time it is asked for and let go once nothing
// has played it for a while, so that only the sounds of the moment take memory.
class ClipBank {
  public:
    ClipBank(const engine::AssetCatalog& assets, int rate, engine::Log& log);

    // The clip of `asset`, read now if it is not held; empty when there is none (said once).
    // `now` is any clock in frames; it only marks when the clip was last asked for.
    std::shared_ptr<const ClipSamples> get(std::string_view asset, std::int64_t now);
    // Lets go of every clip no voice holds that was last asked for `idle` frames or more ago.
    void release_idle(std::int64_t now, std::int64_t idle);
    std::size_t held_bytes() const;
    std::size_t held() const { return held_.size(); }

  private:
    struct Held {
        std::shared_ptr<const ClipSamples> clip;
        std::int64_t asked = 0;
    };

    const engine::AssetCatalog& assets_;
    int rate_;
    engine::Log& log_;
    std::map<std::string, Held, std::less<>> held_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
