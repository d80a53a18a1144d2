/*
 * Keeps the bundle catalogue in memory and answers from it which levels there are and which
 * bundles belong to them. read() has to come before the queries: until then the record is the
 * empty one made with the object, so levels() and catalogue() give empty copies. The order of the
 * level list matters, because a level's bundles include those of the levels before it.
 */
#pragma once

#include "base/Record.h"
#include "game/startup/resources/IAssetsCatalogue.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IStreamingAssetsStorage;
class IWritableStorage;

/// The file "bundles.json".
struct BundlesCatalogue : Record {
    List<std::string> levels;
    StringMap<List<std::string>> bundles;
    /// The bundles that are dropped from every level once the named level takes part.
    StringMap<List<std::string>> bundles_exception;

    TW_RECORD(BundlesCatalogue);
};

class AssetsCatalogue : public IAssetsCatalogue {
public:
    static constexpr char CatalogueFileName[] = "bundles.json";

    AssetsCatalogue(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IStreamingAssetsStorage> streamingAssets,
                    Ptr<IJsonToDictionary> json);

    StringMap<List<std::string>> catalogue() const override { return _catalogue->bundles; }
    List<std::string> levels() const override { return _catalogue->levels; }
    std::optional<List<std::string>> bundlesForLevel(const std::string& level) override;
    std::optional<std::string> getBundle(const std::string& level, const std::string& bundle) const override;
    void read() override;

private:
    std::string readFile() const;
    List<std::string> levelsUpTo(int position) const;
    void removeExceptionBundles(List<std::string>& bundles, const List<std::string>& chosenLevels) const;

    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
    Ptr<IStreamingAssetsStorage> _streamingAssets;
    Ptr<IJsonToDictionary> _json;
    // Made with the object, since catalogue() and levels() read through it without a null check.
    Ptr<BundlesCatalogue> _catalogue = make<BundlesCatalogue>();
};

} // namespace tw
