/*
 * Maps names to full paths inside one folder and reads text files in several encodings. `resolve`
 * first normalises the name as text, then follows links on the disk, and accepts it only if both
 * root and target can be worked out and the target lies within the root. Reading and decoding pass
 * an absent file on as nothing.
 */
#include "game/core/storage/RootFolder.h"

#include "base/Error.h"
#include "engine/device/Files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <iconv.h>

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// Compares whole components, not characters: "/data2" is not within "/data", because "data2"
// differs from "data".
bool isWithin(const fs::path& path, const fs::path& root) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

/// `weakly_canonical` leaves a link alone when its target is missing, and creating that target could escape.
bool passesThroughLink(fs::path canonicalPath, const fs::path& root) {
    std::error_code ignored;
    // Climbs from the target to the root, so the target must already be known to lie within it;
    // otherwise the climb would stay at "/" forever.
    for (; canonicalPath != root; canonicalPath = canonicalPath.parent_path()) {
        if (fs::is_symlink(canonicalPath, ignored))
            return true;
    }
    return false;
}

fs::path withoutTrailingSeparator(const fs::path& path) {
    // A normalised "a/b/" ends in an empty file name, and its parent is "a/b". The bare "/" has no
    // relative part and is kept.
    return path.has_filename() || !path.has_relative_path() ? path : path.parent_path();
}

/// Stops at the first sequence that is not valid in the encoding.
std::string convertToUtf8(std::string bytes, const char* encoding) {
    // Twice the input is enough: two bytes of UTF-16 become at most three of UTF-8, and four of
    // UTF-32 at most four.
    std::string text(bytes.size() * 2, '\0');
    char* input = bytes.data();
    char* output = text.data();
    size_t inputLeft = bytes.size();
    size_t outputLeft = text.size();
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (reinterpret_cast<intptr_t>(converter) == -1)
        throw Error(std::string("Cannot read text in ") + encoding);
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    // `iconv` counts `outputLeft` down as it writes: with 8 bytes of room and 7 left, 1 byte is
    // text.
    text.resize(text.size() - outputLeft);
    return text;
}

} // namespace

// Made absolute once, so a later change of the working directory does not move the root.
RootFolder::RootFolder(const std::string& path)
    : _path(withoutTrailingSeparator(fs::absolute(path).lexically_normal()).string()) {}

// Joining an absolute name replaces the root, which is how full paths come through. Under "/data",
// "a/../b" gives "/data/b", while "../b" gives "/b" and is refused.
std::optional<std::string> RootFolder::resolve(const std::string& name) const {
    if (name.find('\0') != std::string::npos)
        return std::nullopt;
    // The normalised path is both what gets checked and what gets used, so "link/.." cannot mean two things.
    const fs::path full = withoutTrailingSeparator((fs::path(_path) / name).lexically_normal());
    std::error_code rootError;
    std::error_code targetError;
    // The root may itself be reached through a link, so both sides are made canonical before they
    // are compared. The weak form also accepts files that do not exist yet.
    const fs::path root = fs::weakly_canonical(_path, rootError);
    const fs::path target = fs::weakly_canonical(full, targetError);
    if (rootError || targetError || !isWithin(target, root) || passesThroughLink(target, root))
        return std::nullopt;
    return full.string();
}

std::optional<std::string> readWholeFile(const std::string& fullPath) {
    try {
        return Files::read(fullPath);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<std::string> decodeTextFile(std::optional<std::string> bytes) {
    if (!bytes)
        return std::nullopt;
    if (bytes->starts_with("\xEF\xBB\xBF"))
        return bytes->substr(3);
    // Must come before UTF-16, whose little-endian mark is the start of this one. The `sv`
    // literals keep the zero bytes that a plain C string would end at.
    if (bytes->starts_with("\xFF\xFE\0\0"sv) || bytes->starts_with("\0\0\xFE\xFF"sv))
        return convertToUtf8(std::move(*bytes), "UTF-32");
    if (bytes->starts_with("\xFF\xFE") || bytes->starts_with("\xFE\xFF"))
        return convertToUtf8(std::move(*bytes), "UTF-16");
    return bytes;
}

} // namespace tw
