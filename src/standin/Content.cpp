/*
 * Reads content from a list of root folders, in which a later root overrides an earlier one, and
 * merges a file with the fragments in its ".d" folder. Bytes given to replace take precedence over
 * the disk. json and ids cache what they find and only replace clears those caches, so a later
 * change on disk goes unnoticed there; fingerprint reads the disk anew each time and can reveal
 * it.
 */
#include "standin/Content.h"

#include "standin/support/Files.h"

#include <set>

namespace tw::standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDataFolder = "data/";

// The fragments of "data/shop.json" lie in "data/shop.d".
std::string fragmentFolder(const std::string& file) {
    return fs::path(file).replace_extension(".d").string();
}

// Files are applied in the listing's order: a later one wins where two set the same value, and a
// null removes the key.
void mergeFiles(Json& target, const Content::Listing& files) {
    for (const auto& [name, path] : files)
        target.merge_patch(parseJson(readFile(path), path.string()));
}

} // namespace

Json parseJson(const std::string& text, const std::string& origin) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(origin + ": " + error.what());
    }
}

Content::Content(std::vector<fs::path> roots) : _roots(std::move(roots)) {}

Content::Listing Content::list(const std::string& folder) const {
    Listing files;
    for (const fs::path& root : _roots) {
        const fs::path base = root / folder;
        if (!fs::is_directory(base))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            // The key is the path below the folder, so a file of the same name in a later root
            // takes the place of the earlier one and is not merged with it.
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                files[entry.path().lexically_relative(base).generic_string()] = entry.path();
        }
    }
    return files;
}

std::vector<std::string> Content::dataFiles() const {
    std::set<std::string> names;
    for (const auto& [name, path] : list("data")) {
        if (name.starts_with("localization/"))
            continue;
        const std::size_t fragment = name.find(".d/");
        // "shop.d/extra.json" counts as "shop.json", so a file made only of fragments is listed
        // too, and the set holds it once.
        names.insert(fragment == std::string::npos ? name : name.substr(0, fragment) + ".json");
    }
    for (const auto& [file, bytes] : _replaced) {
        if (file.starts_with(kDataFolder))
            names.insert(file.substr(kDataFolder.size()));
    }
    return {names.begin(), names.end()};
}

fs::path Content::locate(const std::string& file) const {
    // Searched from the back, so the last root that has the file wins, just as in list.
    for (auto root = _roots.rbegin(); root != _roots.rend(); ++root) {
        if (fs::is_regular_file(*root / file))
            return *root / file;
    }
    return {};
}

std::string Content::bytes(const std::string& file) const {
    // A replacement stands for the finished file: no fragments are merged into it.
    if (const auto replaced = _replaced.find(file); replaced != _replaced.end())
        return replaced->second;
    const fs::path path = locate(file);
    const Listing fragments = list(fragmentFolder(file));
    if (fragments.empty())
        return readFile(path);

    // Fragments may exist without a main file; they are then merged into an empty object.
    Json merged = path.empty() ? Json::object() : parseJson(readFile(path), path.string());
    mergeFiles(merged, fragments);
    return toText(merged);
}

const Json& Content::json(const std::string& file) {
    if (const auto parsed = _parsed.find(file); parsed != _parsed.end())
        return parsed->second;
    // Rules build file names from what the client sent.
    const bool isInside = file.find("..") == std::string::npos;
    const bool exists =
        isInside && (_replaced.contains(file) || !locate(file).empty() || !list(fragmentFolder(file)).empty());
    // An unknown name, or one with "..", gives null, and that result is cached as well until
    // replace is called for the name.
    Json parsed = exists ? parseJson(bytes(file), file) : Json();
    return _parsed[file] = std::move(parsed);
}

const std::vector<std::string>& Content::ids(const std::string& folder) {
    const auto [entry, isNew] = _ids.try_emplace(folder);
    if (isNew) {
        Listing files = list(folder);
        // Adds files that exist only as replacements. emplace leaves an entry from the disk alone,
        // which is enough because only names are used here.
        for (const auto& [file, bytes] : _replaced) {
            if (file.starts_with(folder + '/'))
                files.emplace(file.substr(folder.size() + 1), file);
        }
        // Subfolders and the extension are dropped: "events/may.json" gives the id "may".
        for (const auto& [name, path] : files)
            entry->second.push_back(path.stem().string());
    }
    return entry->second;
}

Json Content::mergeFolder(const std::string& folder) const {
    Json merged = Json::object();
    mergeFiles(merged, list(folder));
    return merged;
}

std::string Content::fingerprint() const {
    std::string fingerprint;
    for (const fs::path& root : _roots) {
        if (!fs::is_directory(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                // Path, size and write time stand for the content, so no file has to be opened.
                fingerprint += entry.path().native() + ' ' + std::to_string(entry.file_size()) + ' ' +
                               std::to_string(entry.last_write_time().time_since_epoch().count()) + '\n';
            }
        }
    }
    return fingerprint;
}

void Content::replace(const std::string& file, std::string bytes) {
    _replaced[file] = std::move(bytes);
    // Both caches must go, or the old content would still be served. All id lists are dropped
    // because list descends into subfolders, so one file can belong to several of them.
    _parsed.erase(file);
    _ids.clear();
}

} // namespace tw::standin
