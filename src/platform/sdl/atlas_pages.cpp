#include "platform/sdl/atlas_pages.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/log.h"

namespace platform::sdl {
namespace {

// What a PNG page takes decoded, from its header alone; 0 when the header cannot be read.
std::size_t png_decoded_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return 0;
    }
    const auto big_endian = [&](std::size_t at) {
        return (std::size_t{header[at]} << 24) | (std::size_t{header[at + 1]} << 16) |
               (std::size_t{header[at + 2]} << 8) | std::size_t{header[at + 3]};
    };
    return big_endian(16) * big_endian(20) * 4;  // the width and height of the IHDR chunk
}

// Runs on a reader's thread: touches nothing but the file and what it makes.
PageWork decode_page(const std::filesystem::path& path, bool four_bytes) {
    PageWork work;
    work.page.reset(IMG_Load(path.c_str()));
    // Kept in the layout it was read in: sprites change layout as they are scaled, so a page
    // is never held twice over. Pages without four bytes a pixel cannot be stretched.
    if (four_bytes && work.page && work.page->format->BytesPerPixel != 4) {
        work.page.reset(SDL_ConvertSurfaceFormat(work.page.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!work.page) {
        work.error = "cannot load atlas " + path.string() + ": " + SDL_GetError();
    }
    return work;
}

}  // namespace

AtlasPages::AtlasPages(const engine::AssetCatalog& assets, engine::Log& log, bool four_bytes,
                       std::size_t reading_budget_bytes)
    : assets_(assets),
      log_(log),
      four_bytes_(four_bytes),
      bytes_(assets.atlases().size(), 0),
      tickets_(assets.atlases().size()),
      reader_(PageReader::default_workers(), reading_budget_bytes) {
    // Loaders are set up here, on one thread, before readers use them side by side.
    IMG_Init(IMG_INIT_PNG);
}

std::size_t AtlasPages::bytes(std::size_t index) {
    if (bytes_[index] == 0) {
        bytes_[index] = png_decoded_bytes(assets_.atlases()[index]);
    }
    return bytes_[index];
}

bool AtlasPages::readable(std::size_t index) {
    if (bytes(index) > 0) {
        return true;
    }
    // Found out here rather than on a reader's thread, where SDL would keep the message.
    log_.warning("cannot load atlas " + assets_.atlases()[index].string() +
                 ": no picture header can be read");
    return false;
}

std::function<PageWork()> AtlasPages::reading(std::size_t index) const {
    return [path = assets_.atlases()[index], four_bytes = four_bytes_] {
        return decode_page(path, four_bytes);
    };
}

PageWork AtlasPages::read(std::size_t index) {
    PageWork work;
    if (auto& ticket = tickets_[index]) {
        work = reader_.take(*ticket);
        ticket.reset();
    } else {
        work = reading(index)();
    }
    if (!work.error.empty()) {
        log_.warning(work.error);
    }
    return work;
}

void AtlasPages::read_ahead(std::size_t index, std::size_t bytes, std::function<PageWork()> work,
                            bool urgent) {
    tickets_[index] = reader_.submit(bytes, std::move(work), urgent);
}

std::size_t AtlasPages::reading_ahead() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(tickets_, [](const auto& ticket) { return ticket.has_value(); }));
}

double painter_clock() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

}  // namespace platform::sdl
