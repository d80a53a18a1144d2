/*
 * Reads the JSON catalogue of asset bundles and answers which bundle paths a level needs. The
 * lookups work on whatever was last read, so reading comes first. Asking for a level's bundles
 * also takes the replaced names out of the catalogue in memory, and a later lookup of such a
 * bundle finds nothing until the file is read again.
 */
#include "game/startup/resources/AssetsCatalogue.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {
namespace {

constexpr char LogTag[] = "AssetsCatalogue";

} // namespace

TW_FIELDS(BundlesCatalogue, levels, bundles, bundles_exception);

AssetsCatalogue::AssetsCatalogue(Ptr<ILog> log, Ptr<IWritableStorage> storage,
                                 Ptr<IStreamingAssetsStorage> streamingAssets, Ptr<IJsonToDictionary> json)
    : _log(std::move(log)),
      _storage(std::move(storage)),
      _streamingAssets(std::move(streamingAssets)),
      _json(std::move(json)) {}

void AssetsCatalogue::read() {
    // Emptied first, so that a missing or unparsable file leaves a catalogue without levels
    // instead of the previous one.
    _catalogue = make<BundlesCatalogue>();
    const std::string content = readFile();
    if (content.empty()) {
        _log->LogErrorFormat(LogTag, "Can't read data from file {0}", CatalogueFileName);
        return;
    }
    try {
        _catalogue = MergeObjectUtility::asObject<BundlesCatalogue>(_json->parse(content));
    } catch (const std::exception&) {
        _log->LogErrorFormat(LogTag, "Can't parse data from file {0}", CatalogueFileName);
    }
}

std::string AssetsCatalogue::readFile() const {
    _log->LogFormat(LogTag, "Reading {0}...", CatalogueFileName);
    // The copy in StreamingAssets wins over the one in the writable folder. If it exists but
    // cannot be read, the result is empty and the other is not tried.
    if (_streamingAssets->fileExists(CatalogueFileName)) {
        _log->LogFormat(LogTag, "Reading {0} from StreamingAssets...", CatalogueFileName);
        return _streamingAssets->readText(CatalogueFileName).value_or("");
    }
    return _storage->readText(CatalogueFileName).value_or("");
}

// Take levels L1, L2, L3 with bundles L1: a, b and L2: c, and the exception a under L2. Asking for
// L2 gives position 1, so L1 and L2 are chosen, a leaves L1, and the paths are those of b in L1
// and c in L2. Asking for L1 first would still have given a. An unknown level gives nullopt, a
// known one without bundles an empty list.
std::optional<List<std::string>> AssetsCatalogue::bundlesForLevel(const std::string& level) {
    const int position = _catalogue->levels.indexOf(level);
    if (position < 0) {
        return std::nullopt;
    }
    const List<std::string> chosenLevels = levelsUpTo(position);
    List<std::string> paths;
    for (const std::string& chosen : chosenLevels) {
        // A reference, so the removal below changes the catalogue. The key is sure to exist, as
        // levelsUpTo passes on only levels that have an entry.
        List<std::string>& bundles = _catalogue->bundles.at(chosen);
        removeExceptionBundles(bundles, chosenLevels);
        paths.append(bundles.map([&](const std::string& name) { return FileUtility::appendToPath(chosen, name); }));
    }
    paths.sort([](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });
    return paths;
}

List<std::string> AssetsCatalogue::levelsUpTo(int position) const {
    List<std::string> chosen;
    // The level at `position` is included. One without an entry is logged and skipped, and the
    // others still count.
    for (int index = 0; index <= position; ++index) {
        const std::string& level = _catalogue->levels[index];
        if (_catalogue->bundles.contains(level)) {
            chosen.push_back(level);
        } else {
            _log->LogErrorFormat(LogTag, "Can't find bundles for level {0}", level);
        }
    }
    return chosen;
}

// The names leave the catalogue itself: a player who has reached a level never goes back to what it replaced.
void AssetsCatalogue::removeExceptionBundles(List<std::string>& bundles, const List<std::string>& chosenLevels) const {
    // The exceptions of every chosen level apply to these bundles, not just those of the level
    // that owns them; that is how a later level drops an earlier one's bundle.
    for (const std::string& level : chosenLevels) {
        if (const List<std::string>* exceptions = _catalogue->bundles_exception.find(level)) {
            const int removed = bundles.removeIf([&](const std::string& name) { return exceptions->contains(name); });
            _log->LogFormat(LogTag, "removed '{0}' bundles for level '{1}' for bundles_exception group reason", removed,
                            level);
        }
    }
}

std::optional<std::string> AssetsCatalogue::getBundle(const std::string& level, const std::string& bundle) const {
    const List<std::string>* bundles = _catalogue->bundles.find(level);
    // An unknown level and a bundle not listed under it give the same empty answer.
    if (!bundles || !bundles->contains(bundle)) {
        return std::nullopt;
    }
    return FileUtility::appendToPath(level, bundle);
}

} // namespace tw
