#pragma once

// The names of the objects every scene of the game holds, and the shell's tags.

#include <string_view>

namespace shell {

namespace objects {
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kScriptFolder = "_ScriptFolder";
inline constexpr std::string_view kLocalization = "Localization";
}  // namespace objects

namespace tags {
inline constexpr std::string_view kPopup = "popup";
inline constexpr std::string_view kNetAlert = "netAlt";
}  // namespace tags

}  // namespace shell
