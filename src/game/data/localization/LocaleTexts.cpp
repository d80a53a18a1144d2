/*
 * Reads locale texts from JSON files and measures a translation against a reference. Single files
 * are parsed by read, and gather merges a folder's files into one object, which compare and
 * isFinished then take. For compare, the placeholders and tags of both texts are pulled out by the
 * same scanner and sorted, so a translation may order them differently without a fault. Nothing is
 * kept between calls.
 */
#include "game/data/localization/LocaleTexts.h"

#include "base/Error.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace tw::LocaleTexts {
namespace {

namespace fs = std::filesystem;

// ASCII only, without digits or capitals: "<h1>" and "<Color>" are no tags.
bool isTagNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || character == '-' || character == '_';
}

/// A tag as the rich-text reader takes it: a lower-case name, maybe closing, maybe with a value.
bool isTag(std::string_view candidate) {
    // The candidate still has both brackets, which enclosed guarantees, so there are at least two
    // characters to cut.
    std::string_view inside = candidate.substr(1, candidate.size() - 2);
    if (inside.starts_with('/')) {
        inside.remove_prefix(1);
    }
    // Without a '=' find gives npos, which min cuts to the whole length. "<color=#fff>" has its
    // first five characters tested, and "<=5>" fails with an empty name.
    const std::size_t nameEnd = std::min(inside.find('='), inside.size());
    return nameEnd > 0 && std::all_of(inside.begin(), inside.begin() + nameEnd, isTagNameCharacter);
}

/// Every stretch from an opening to the next closing character that passes the test.
template <class Test>
std::vector<std::string> enclosed(std::string_view text, char open, char close, Test test) {
    std::vector<std::string> found;
    for (std::size_t start = text.find(open); start != std::string_view::npos; start = text.find(open, start + 1)) {
        // Stopping at either character drops an opening one that is never closed: in "a < b <i>"
        // the first stretch runs into the second '<', and only "<i>" is found.
        const std::size_t end = text.find_first_of(std::string{open, close}, start + 1);
        if (end != std::string_view::npos && text[end] == close && test(text.substr(start, end - start + 1))) {
            found.emplace_back(text.substr(start, end - start + 1));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string textOf(const Json& value) {
    return value.isString() ? value.text() : value.toString();
}

std::string listed(const std::vector<std::string>& parts) {
    std::string result;
    for (const std::string& part : parts) {
        result += (result.empty() ? "" : " ") + part;
    }
    return result.empty() ? "none" : result;
}

} // namespace

Json read(const fs::path& file) {
    std::stringstream content;
    // A file that cannot be opened adds no characters, so the parser gets an empty text.
    content << std::ifstream(file).rdbuf();
    try {
        Json texts = Json::parse(content.str());
        if (!texts.isObject()) {
            // Thrown within the try, so that the catch below puts the file's name before it.
            throw Error("the texts are no JSON object");
        }
        return texts;
    } catch (const Error& error) {
        throw Error(file.string() + ": " + error.what());
    }
}

Json gather(const fs::path& folder) {
    Json texts = Json::object();
    if (!fs::is_directory(folder)) {
        return texts;
    }
    // A directory iterator has no specified order; the set sorts the paths, so the merge runs
    // alike on every machine. Subfolders are not entered.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator())) {
        if (file.extension() == ".json") {
            for (const auto& [key, text] : read(file).members()) {
                texts.set(key, text);
            }
        }
    }
    return texts;
}

std::vector<std::string> placeholders(std::string_view text) {
    std::vector<std::string> found = enclosed(text, '{', '}', [](std::string_view candidate) {
        return candidate.size() > 2 && candidate.find(' ') == std::string_view::npos;
    });
    // Removes neighbours only and so relies on the sorting: "{1} {0} {1}" gives "{0}", "{1}".
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::string> tags(std::string_view text) {
    // Repeats stay, so a text with two bold pairs differs from one with a single pair.
    return enclosed(text, '<', '>', isTag);
}

// Only keys count here: a finished translation may still have placeholder or tag faults.
bool isFinished(const Json& reference, const Json& translation) {
    for (const auto& [key, value] : reference.members()) {
        if (!translation.contains(key)) {
            return false;
        }
    }
    return true;
}

std::vector<Fault> compare(const Json& reference, const Json& translation) {
    std::vector<Fault> faults;
    for (const auto& [key, value] : reference.members()) {
        const Json* translated = translation.find(key);
        if (!translated) {
            faults.push_back({key, Missing});
            continue;
        }
        const std::string own = textOf(value);
        const std::string theirs = textOf(*translated);
        if (placeholders(own) != placeholders(theirs)) {
            faults.push_back({key, "placeholders " + listed(placeholders(theirs)) + " where the original has " +
                                       listed(placeholders(own))});
        }
        // Tested apart from the placeholders, so one key can yield two faults.
        if (tags(own) != tags(theirs)) {
            faults.push_back({key, "tags " + listed(tags(theirs)) + " where the original has " + listed(tags(own))});
        }
    }
    for (const auto& [key, value] : translation.members()) {
        if (!reference.contains(key)) {
            faults.push_back({key, "not in the original"});
        }
    }
    return faults;
}

} // namespace tw::LocaleTexts
