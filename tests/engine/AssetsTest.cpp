/*
 * Checks the path of content from zip bytes through bundles to loaded assets, along with the
 * device's id and the opening of addresses. Bundles are either opened from bytes and mounted, or
 * stored in the cache by name and version and opened from there. Restarting the engine between
 * steps shows what was really kept on disk.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "support/engine/EngineTest.h"

#include <filesystem>
#include <zip.h>

namespace tw {
namespace {

class AssetsTest : public EngineTest {
protected:
    /// Uncompressed, so that a test can find and damage the contents.
    std::string zipOf(const std::map<std::string, std::string>& files) const {
        const std::string path = scratchFolder() + "/bundle.zip";
        // Truncating lets one test call this repeatedly without entries of an earlier bundle
        // staying in the file.
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : files) {
            // The 0 after the size tells libzip not to free the buffer. It does not copy it
            // either, so the bytes in files must live until zip_close.
            const auto index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        }
        // The archive is written out only here, so reading the file has to come after.
        zip_close(archive);
        return Files::read(path);
    }
};

TEST_F(AssetsTest, NamesAreLookedUpInTheIndexAndTheFirstBundleWins) {
    const Ptr<AssetBundle> first = AssetBundle::openZipBytes("first", zipOf({{"Logs/b.txt", "first"}}));
    Assets::mount(first);
    addContent({{"Logs/b.txt", "second"}, {"Logs/a.json", "{}"}});
    Files::write(scratchFolder() + "/secret.txt", "keep out");

    // Neither letter case nor the extension matters in a lookup.
    EXPECT_EQ(Assets::load<TextAsset>("logs/B")->text(), "first");
    EXPECT_EQ(Assets::find<TextAsset>("Logs/b.txt"), Assets::find<TextAsset>("Logs/b"));
    EXPECT_FALSE(Assets::find<TextAsset>("Logs/b", &Assets::package()));
    EXPECT_FALSE(Assets::find<SceneObject>("Logs/b"));
    // The file does exist on disk, but only names in an index are found, so neither a relative nor
    // an absolute path reaches it.
    EXPECT_FALSE(Assets::find<TextAsset>("../secret"));
    EXPECT_FALSE(Assets::find<TextAsset>(scratchFolder() + "/secret"));

    Assets::unmount(*first);
    EXPECT_EQ(Assets::load<TextAsset>("Logs/b")->text(), "second");
    EXPECT_EQ(Assets::findAll<TextAsset>("Logs").map([](const auto& asset) { return asset->name(); }),
              (List<std::string>{"a", "b"}));
}

TEST_F(AssetsTest, UnloadingSparesWhatIsInUseAndAllTemplates) {
    addContent({{"used.txt", ""}, {"unused.txt", ""}, {"Raft.yaml", "{}"}});
    const Ptr<TextAsset> used = Assets::load<TextAsset>("used");
    // Held only weakly, so nothing but the engine keeps it loaded.
    const Weak<TextAsset> unused = Assets::load<TextAsset>("unused");
    const Ref<SceneObject> raft = Assets::load<SceneObject>("Raft");
    Assets::unloadUnused();
    EXPECT_EQ(Assets::load<TextAsset>("used"), used);
    EXPECT_FALSE(unused);
    EXPECT_TRUE(raft);
}

TEST_F(AssetsTest, TheCacheKeepsBundlesByVersionAcrossRuns) {
    // The name climbs out of its folder on purpose; storing it must not create that folder beside
    // the cache.
    const std::string name = "../../escape/ships";
    BundleCache::store(name, 3, zipOf({{"hull.txt", "oak"}}));
    restartEngine();
    EXPECT_FALSE(BundleCache::contains(name, 4));
    EXPECT_FALSE(std::filesystem::exists(Device::dataFolder() + "/escape"));
    const Ptr<AssetBundle> bundle = BundleCache::open(name, 3);
    EXPECT_GT(BundleCache::bytesUsed(), 0);

    BundleCache::removeAllVersions(name);
    EXPECT_FALSE(BundleCache::open(name, 3));
    // A bundle opened before the removal can still be read.
    EXPECT_EQ(Assets::find<TextAsset>("hull", bundle.get())->text(), "oak");
}

TEST_F(AssetsTest, DamagedBundlesAreRefused) {
    std::string zip = zipOf({{"hull.txt", "seasoned oak"}});
    // Empty bytes, bytes that are no zip, and a zip cut in half are refused on storing, and
    // nothing is left behind.
    for (const std::string& bytes : {std::string(), std::string("<html>"), zip.substr(0, zip.size() / 2)}) {
        EXPECT_THROW(BundleCache::store("ships", 1, bytes), Error);
        EXPECT_FALSE(BundleCache::contains("ships", 1));
    }

    BundleCache::store("ships", 1, zip);
    // One changed letter keeps every size and offset right, so only a check of the contents can
    // notice it.
    zip[zip.find("seasoned")] = 'r';
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::cacheFolder())) {
        if (entry.is_regular_file()) {
            Files::write(entry.path(), zip);
        }
    }
    // The failed open also drops the entry, so it has to come before the check that it is gone.
    EXPECT_FALSE(BundleCache::open("ships", 1));
    EXPECT_FALSE(BundleCache::contains("ships", 1));
    EXPECT_THROW(BundleCache::store("ships", 1, zip), Error);
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdBelongsToTheDataFolder) {
    const std::string id = Device::id();
    EXPECT_EQ(id.size(), 32u);
    // The id must come back from disk, not from memory.
    restartEngine();
    EXPECT_EQ(Device::id(), id);
    Device::setDataFolder(scratchFolder() + "/other");
    EXPECT_NE(Device::id(), id);
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    EXPECT_TRUE(Device::openUrl("https://example.org/help"));
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""}) {
        EXPECT_FALSE(Device::openUrl(url)) << url;
    }
    // A refused address does not replace the last one opened.
    EXPECT_EQ(Device::lastOpenedUrl(), "https://example.org/help");
}

} // namespace
} // namespace tw
