/*
 * Keeps decoded clips in a map by asset name, each stamped with the time it was last asked for.
 * Lookups refresh the stamp, and the release pass compares it with the current time.
 */
#include "platform/clip_bank.h"

#include "engine/asset_catalog.h"
#include "engine/log.h"

namespace platform {

ClipBank::ClipBank(const engine::AssetCatalog& assets, int rate, engine::Log& log)
    : assets_(assets), rate_(rate), log_(log) {}

std::shared_ptr<const ClipSamples> ClipBank::get(std::string_view asset, std::int64_t now) {
    if (auto found = held_.find(asset); found != held_.end()) {
        found->second.asked = now;
        return found->second.clip;
    }
    const std::filesystem::path file = assets_.sound(asset);
    std::string error = "no sound named " + std::string(asset);
    std::optional<ClipSamples> read;
    if (!file.empty()) {
        read = read_wav(file, rate_, error);
    }
    if (!read) {
        // The insert succeeds just once per name, so repeated requests log one warning. The
        // failure itself is not held: the next request tries the file again.
        if (reported_.insert(std::string(asset)).second) {
            log_.warning(error);
        }
        return nullptr;
    }
    auto clip = std::make_shared<const ClipSamples>(std::move(*read));
    held_.emplace(std::string(asset), Held{clip, now});
    return clip;
}

// A clip that a voice still holds stays: letting go of it then would free it on the thread that
// mixes, when that voice ends.
void ClipBank::release_idle(std::int64_t now, std::int64_t idle) {
    std::erase_if(held_, [now, idle](const auto& entry) {
        // A count of 1 means the map is the sole owner. With idle 500, a clip last asked for at
        // 1000 goes from 1500 on.
        return entry.second.clip.use_count() == 1 && now - entry.second.asked >= idle;
    });
}

std::size_t ClipBank::held_bytes() const {
    std::size_t bytes = 0;
    for (const auto& [asset, held] : held_) {
        bytes += held.clip->size() * sizeof(std::int16_t);
    }
    return bytes;
}

}  // namespace platform
