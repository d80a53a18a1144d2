#pragma once

#include "base/Json.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// How a locale's texts measure up to those of the default locale. The texts are kept as one file a feature under
/// `content/data/localization/<locale>/`; the build packs them, offers a locale only once it is finished, and a
/// translator compares a folder with the default one before handing it in.
namespace tw::LocaleTexts {

/// What a fault says of a key that the translation lacks.
inline constexpr char Missing[] = "missing";

struct Fault {
    std::string key;
    std::string what;
};

/// The texts of one file. Throws, naming the file, when it is no JSON object.
Json read(const std::filesystem::path& file);
/// Every text of a locale's folder, the files in the order of their names; an absent folder gives an empty object.
Json gather(const std::filesystem::path& folder);

/// The `{0}`-style placeholders, each once, in ascending order.
std::vector<std::string> placeholders(std::string_view text);
/// The rich-text tags, values included, in ascending order.
std::vector<std::string> tags(std::string_view text);

/// Whether the translation has a text for every key of the reference.
bool isFinished(const Json& reference, const Json& translation);
/// Keys missing or extra, and texts whose placeholders or tags differ from the reference's, in the reference's order.
std::vector<Fault> compare(const Json& reference, const Json& translation);

} // namespace tw::LocaleTexts
