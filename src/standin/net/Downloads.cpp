/*
 * Serves the client's downloads: data files, localized texts and asset bundles, with the lists
 * that announce them. The public calls first run index(), which maps URL paths to ready bytes in
 * _files and to source files in _bundles. Bundles are packed on first need, and the two lists are
 * built once and kept. refresh() compares the content's fingerprint with the last one and drops
 * all of this when it has changed, so that the next request indexes again.
 */
#include "standin/net/Downloads.h"

#include "standin/support/Codec.h"
#include "standin/support/Files.h"

#include <algorithm>
#include <array>

namespace tw::standin {
namespace {

const std::string kDataPath = "/s/dict/";
const std::string kDataArchive = "/s/dict.zip";
const std::string kBundlePath = "/s/bundles/Android/";
constexpr std::array kLocales{"de_DE", "en_QZ", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                              "ko_KR", "pt_BR", "ru_RU", "tr_TR", "zh_CN", "zh_TW"};

/// A revision follows the content, and fits the client's signed 32 bits.
std::string versionLine(const std::string& path, std::string_view fingerprint, std::size_t size) {
    // The shift leaves at most 2147483647, the largest signed 32-bit number, and a checksum of 0
    // or 1, which it would turn into 0, gives revision 1.
    const std::uint32_t revision = std::max(crc32Of(fingerprint) >> 1, 1U);
    return path + ' ' + std::to_string(revision) + ' ' + std::to_string(size) + '\n';
}

/// The size is the archive's, which the client takes for the most it may be sent.
std::string bundleVersionLine(const std::string& path, const Content::Listing& files, std::size_t packedSize) {
    std::string fingerprint;
    std::size_t size = 0;
    for (const auto& [name, file] : files) {
        // Names, modification times and the total size stand in for the contents, so merely
        // touching a file gives its bundle a new revision.
        fingerprint += name + std::to_string(last_write_time(file).time_since_epoch().count());
        size += file_size(file);
    }
    return versionLine(path, fingerprint + std::to_string(size), packedSize);
}

/// The level that lists the bundle, or else the first one.
std::string levelOf(const std::string& bundle, const Json& levels) {
    for (const auto& [level, names] : levels.items()) {
        if (std::find(names.begin(), names.end(), bundle) != names.end())
            return level;
    }
    // Needs at least one level, which indexBundles() has checked before it calls this.
    return levels.begin().key();
}

/// The sorted kind of JSON object is used here because the ordered one takes quadratic time over thousands of keys.
std::string mergeTexts(const Content::Listing& files) {
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [name, path] : files) {
        // Parsing without exceptions lets the error below name the file that is at fault.
        const nlohmann::json part = nlohmann::json::parse(readFile(path), nullptr, false);
        if (!part.is_object())
            throw std::runtime_error(path.string() + " is not a JSON object");
        // When two files share a key, the one listed later wins.
        texts.update(part);
    }
    return texts.dump();
}

} // namespace

std::string Downloads::versionList() {
    index();
    if (!_versionList) {
        std::string list = "path revision size\n";
        for (const auto& [path, bytes] : _files)
            list += versionLine(path, bytes, bytes.size());
        // The line states the packed size, so the first call packs every bundle; the results stay
        // cached for the downloads that follow.
        for (const auto& [path, files] : _bundles)
            list += bundleVersionLine(path, files, packedBundle(path).size());
        _versionList = std::move(list);
    }
    return *_versionList;
}

std::string Downloads::checksumList() {
    index();
    if (!_checksumList) {
        std::string list;
        // Only _files is covered: bundles and the data archive have no line here.
        for (const auto& [path, bytes] : _files)
            list += path + ' ' + md5Hex(bytes) + '\n';
        _checksumList = std::move(list);
    }
    return *_checksumList;
}

std::optional<std::string> Downloads::file(const std::string& path) {
    index();
    // The archive is in neither map, so it is handled before the lookups. It is packed anew for
    // each request.
    if (path == kDataArchive)
        return dataArchive();
    if (const auto found = _files.find(path); found != _files.end())
        return found->second;
    // packedBundle() would throw for a path that is not a bundle, so unknown paths must end here.
    if (!_bundles.contains(path))
        return std::nullopt;
    return packedBundle(path);
}

// Gives a reference into the cache, which holds until forget() clears it.
const std::string& Downloads::packedBundle(const std::string& path) {
    const auto packed = _packedBundles.find(path);
    if (packed != _packedBundles.end())
        return packed->second;
    std::map<std::string, std::string> entries;
    for (const auto& [name, file] : _bundles.at(path))
        entries[name] = readFile(file);
    return _packedBundles[path] = packZip(entries);
}

void Downloads::forget() {
    // Emptying _files is also what makes index() work again, as it takes a filled map for a
    // finished index.
    _files.clear();
    _bundles.clear();
    _packedBundles.clear();
    _versionList.reset();
    _checksumList.reset();
}

void Downloads::refresh() {
    if (std::string fingerprint = _content.fingerprint(); fingerprint != _fingerprint) {
        forget();
        _fingerprint = std::move(fingerprint);
    }
}

void Downloads::index() {
    if (!_files.empty())
        return;
    try {
        for (const std::string& name : _content.dataFiles())
            _files[kDataPath + name] = _content.bytes("data/" + name);
        indexTexts();
        // Comes after the data files, because the catalogue of bundles made there gives way to a
        // data file of the same name.
        indexBundles();
    } catch (...) {
        forget(); // half an index would pass for a whole one at the next request
        throw;
    }
}

void Downloads::indexTexts() {
    const std::string noTexts = deflateZlib("{}");
    for (const std::string locale : kLocales) {
        // A locale without any text files still gets a file, holding an empty object.
        const std::string texts = mergeTexts(_content.list("data/localization/" + locale));
        _files["/l10n/localization/" + locale + "/l.lng"] = deflateZlib(texts);
        // The client logs an error when the supplement is missing, though it may well be empty.
        _files["/l10n/localization-meia/" + locale + "/l.lng"] = noTexts;
    }
}

void Downloads::indexBundles() {
    const Json& levels = _content.json("standin/bundle_levels.json");
    if (!levels.is_object() || levels.empty())
        throw std::runtime_error("standin/bundle_levels.json names no level");

    std::map<std::string, Content::Listing> byName;
    for (const auto& [name, path] : _content.list("bundles")) {
        // The first folder names the bundle and the rest the entry in it: "a/b/c.png" becomes
        // entry "b/c.png" of bundle "a". A file directly under the root belongs to no bundle and
        // is passed over.
        if (const std::size_t slash = name.find('/'); slash != std::string::npos)
            byName[name.substr(0, slash)][name.substr(slash + 1)] = path;
    }

    Json catalogue;
    for (const auto& [level, names] : levels.items()) {
        catalogue["levels"].push_back(level);
        // Each level gets its list beforehand, so one without bundles shows an empty array rather
        // than no key.
        catalogue["bundles"][level] = Json::array();
    }
    for (auto& [name, files] : byName) {
        // The level becomes part of the URL: bundle "a" under level "1" is served as
        // "/s/bundles/Android/1/a", and the catalogue must name the same level.
        const std::string level = levelOf(name, levels);
        catalogue["bundles"][level].push_back(name);
        _bundles[kBundlePath + level + '/' + name] = std::move(files);
    }
    // try_emplace leaves an existing entry alone, so a bundles.json among the data files is served
    // instead of this one.
    _files.try_emplace(kDataPath + "bundles.json", toText(catalogue));
}

std::string Downloads::dataArchive() const {
    std::map<std::string, std::string> entries;
    for (const auto& [path, bytes] : _files) {
        // Texts lie under another path and stay out. The prefix is cut off, so
        // "/s/dict/quests/a.json" is packed as "quests/a.json".
        if (path.starts_with(kDataPath))
            entries[path.substr(kDataPath.size())] = bytes;
    }
    return packZip(entries);
}

} // namespace tw::standin
