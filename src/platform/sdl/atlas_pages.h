#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset_catalog.h"
#include "platform/sdl/page_reader.h"

namespace engine {
class Log;
}

namespace platform::sdl {

// The atlas pages of a catalogue as a painter reads them: now, or ahead on the reader's workers,
// one reading at a time a page.
class AtlasPages {
  public:
    // `four_bytes`: pages are decoded with four bytes a pixel, as scaling from them needs.
    AtlasPages(const engine::AssetCatalog& assets, engine::Log& log, bool four_bytes,
               std::size_t reading_budget_bytes);

    std::size_t count() const { return bytes_.size(); }
    // What the page takes decoded, from its header; 0 when that cannot be read.
    std::size_t bytes(std::size_t index);
    // Whether the page's header can be read; if not, that is logged.
    bool readable(std::size_t index);
    // The reading of a page, to run on any thread.
    std::function<PageWork()> reading(std::size_t index) const;
    // The page's reading ahead if there is one (waiting for it), else the page read now; a
    // failure is logged.
    PageWork read(std::size_t index);

    // Reading ahead, a ticket a page.
    void read_ahead(std::size_t index, std::size_t bytes, std::function<PageWork()> work,
                    bool urgent = false);
    bool reading_ahead(std::size_t index) const {
        return index < tickets_.size() && tickets_[index].has_value();
    }
    bool done(std::size_t index) const { return reader_.done(*tickets_[index]); }
    std::size_t reading_ahead() const;

    // Work of the frame's own, beside the reading ahead.
    PageReader& reader() { return reader_; }
    const std::filesystem::path& path(std::size_t index) const { return assets_.atlases()[index]; }

  private:
    const engine::AssetCatalog& assets_;
    engine::Log& log_;
    bool four_bytes_;
    std::vector<std::size_t> bytes_;  // 0 until known
    std::vector<std::optional<PageReader::Ticket>> tickets_;
    PageReader reader_;  // last, so that its workers stop first
};

// Seconds on SDL's clock, which the painters' waits count in.
double painter_clock();

}  // namespace platform::sdl
