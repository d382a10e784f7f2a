/*
 * Decides whether an address may be opened and in what form, as a chain of checks in which the
 * first failure returns a refusal with its reason. resolve_address() turns away empty input and
 * blanks for every scheme, then branches on the scheme. An https address passes unchanged, a store
 * address is rebuilt around its checked id, and a file address goes to resolve_file(), which
 * decodes the path, resolves it on disk, checks where it lies and encodes the resolved path anew.
 * No state is kept between calls.
 */
#include "platform/address.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
// The only files a file: address may open: the pages shipped for that purpose.
constexpr std::string_view kPagesFolder = "data";
constexpr std::string_view kPageExtension = ".html";

AddressVerdict refuse(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower() is undefined for negative values, which a plain char can hold for bytes
               // from 0x80 up.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool has_control_or_space(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unescaped UTF-8 is accepted.
        return u <= 0x20 || u == 0x7f;
    });
}

// Android package names: dot-separated segments of letters, digits and underscores.
bool is_package_id(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.back() == '.' ||
        id.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    });
}

// Turns each %XX into its byte ("%41" becomes "A") and gives nullopt when two hex digits do not
// follow the percent sign.
std::optional<std::string> percent_decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            return std::nullopt;
        }
        const int value = std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16);
        // A zero byte would end the path early wherever it is read as a C string.
        if (value == 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(value));
        i += 2;
    }
    return out;
}

std::string percent_encode_path(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes "%20".
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        }
    }
    return out;
}

// Compares whole path parts, so "/game2/a" is not inside "/game". The folder itself does not count
// as inside, since at least one part must be left over.
bool inside(const std::filesystem::path& folder, const std::filesystem::path& target) {
    auto [folder_end, target_end] =
        std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    return folder_end == folder.end() && target_end != target.end();
}

AddressVerdict resolve_file(std::string_view rest, const std::filesystem::path& game_folder) {
    // "file:///abs", "file://localhost/abs" or "file:relative/to/the/game".
    std::string_view path_text = rest;
    if (path_text.substr(0, 2) == "//") {
        path_text.remove_prefix(2);
        if (starts_with_nocase(path_text, "localhost/")) {
            // Drops the nine letters of "localhost" but keeps the slash, which starts the absolute
            // path.
            path_text.remove_prefix(9);
        }
        if (path_text.empty() || path_text.front() != '/') {
            return refuse("file address names another host");
        }
    }
    // The query and fragment are cut before decoding, so an escaped "%23" stays part of the file
    // name. They do not appear in the address returned.
    const auto fragment = path_text.find_first_of("?#");
    path_text = path_text.substr(0, fragment);
    const auto decoded = percent_decode(path_text);
    if (!decoded || decoded->empty()) {
        return refuse("file address is malformed");
    }
    std::error_code error;
    auto folder = std::filesystem::weakly_canonical(game_folder, error);
    if (error) {
        return refuse("game folder cannot be resolved");
    }
    if (folder.filename().empty()) {
        folder = folder.parent_path();  // a trailing slash would add an empty last part
    }
    std::filesystem::path target(*decoded);
    if (target.is_relative()) {
        target = folder / target;
    }
    // Resolves ".." and symlinks before the folder checks, so these judge the real location. It
    // must follow the decoding, or an escaped "%2e%2e" would go unnoticed.
    target = std::filesystem::weakly_canonical(target, error);
    if (error || !inside(folder, target)) {
        return refuse("file lies outside the game's folder");
    }
    const std::string extension = target.extension().string();
    // With equal lengths the prefix test becomes equality without regard to case: ".HTML" passes,
    // ".htm" and ".htmlx" do not.
    if (!inside(folder / kPagesFolder, target) || extension.size() != kPageExtension.size() ||
        !starts_with_nocase(extension, kPageExtension)) {
        return refuse("file is not one of the game's bundled pages");
    }
    // weakly_canonical() accepts paths that do not exist, and a folder may be named "x.html", so
    // both are ruled out here.
    if (!std::filesystem::is_regular_file(target, error)) {
        return refuse("no such page in the game's folder");
    }
    return {"file://" + percent_encode_path(target.string()), {}};
}

}  // namespace

AddressVerdict resolve_address(std::string_view address, const std::filesystem::path& game_folder) {
    if (address.empty()) {
        return refuse("empty address");
    }
    if (has_control_or_space(address)) {
        return refuse("address holds spaces or control characters");
    }
    if (starts_with_nocase(address, "https://")) {
        // The prefix is eight characters long, so index 8 is where the host begins; the size test
        // keeps that read in range.
        if (address.size() == 8 || address[8] == '/') {
            return refuse("https address without a host");
        }
        return {std::string(address), {}};
    }
    if (starts_with_nocase(address, "market:")) {
        if (!starts_with_nocase(address, kStorePrefix)) {
            return refuse("only store addresses of the form market://details?id=X are opened");
        }
        const std::string_view id = address.substr(kStorePrefix.size());
        // The id is appended unescaped below, which works because only letters, digits,
        // underscores and dots get through.
        if (!is_package_id(id)) {
            return refuse("store address names no valid app id");
        }
        return {std::string(kStorePage) + std::string(id), {}};
    }
    if (starts_with_nocase(address, "file:")) {
        return resolve_file(address.substr(5), game_folder);
    }
    return refuse("scheme not allowed");
}

}  // namespace platform
