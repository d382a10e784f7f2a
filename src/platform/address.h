#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the desktop does with an address the game asks to open.
struct AddressVerdict {
    std::optional<std::string> open;  // the address to hand to the browser, when allowed
    std::string refusal;              // why not, when refused
};

// The desktop's rule for opening addresses: https as given; the store scheme
// "market://details?id=X" as the store's https page; file: addresses only of the bundled pages,
// the .html files that resolve inside `game_folder`/data (symlinks followed), never the program or
// another file of the game. Everything else is refused.
AddressVerdict resolve_address(std::string_view address, const std::filesystem::path& game_folder);

}  // namespace platform
