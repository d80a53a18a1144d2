/*
 * Follows asset bundles from the catalogue to the assets found in them. BundlesTest runs the
 * catalogue, the downloader and the startup phase over HeldBundles, where the test decides when
 * and how a load ends. BundleHostTest lets a real ResourceManagerHost open zip files that were put
 * in the cache beforehand. The last test asks the resource manager for assets by path. Much of the
 * work happens in later frames, so the tests run frames between a step and its check.
 */
#include "base/Text.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IStorage.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/progress/SimpleProgressBar.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/resources/BundlePhase.h"
#include "game/startup/resources/BundlesDownloader.h"
#include "game/startup/resources/IAssetsCatalogue.h"
#include "game/startup/resources/ResourceManager.h"
#include "game/startup/resources/ResourceManagerHost.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace tw {
namespace {

using testing::ElementsAre;

// The order of "levels" matters, because a part also takes the levels before it. "fonts" is not
// among them, so it is no part of its own, yet its bundle is loaded along with the others. The
// exception takes tutorial's intro out of the part base.
constexpr char kCatalogue[] = R"({
    "levels": ["tutorial", "base", "late"],
    "bundles": {"tutorial": ["intro", "crew"], "base": ["ships", "maps"], "late": ["kraken"],
                "fonts": ["fonts/en_us"]},
    "bundles_exception": {"base": ["intro"]}})";

/// Its loads end when the test says so.
struct HeldBundles : ResourceManager {
    // The base gets null dependencies; the two overrides below answer without them.
    HeldBundles() : ResourceManager(nullptr, nullptr) {}

    static std::string shortPath(const std::string& path) {
        // Turns a full bundle path into the short one that the tests use, such as "base/maps". The
        // path must begin with the base path, which is cut off by length and not compared.
        return path.substr(std::string_view(ResourceManagerHost::BundlesBasePath).size());
    }
    bool checkBundle(const std::string& path, int) override { return cached.contains(shortPath(path)); }
    void loadBundle(const std::string& path, int, std::int64_t, BundleDone onDone, BundleProgress onProgress) override {
        // Nothing is loaded here. The callbacks wait under the short path until the test calls
        // them through finish or reporting.
        running.set(shortPath(path), onDone);
        reporting.set(shortPath(path), onProgress);
    }

    List<std::string> cached;
    StringMap<BundleDone> running;
    StringMap<BundleProgress> reporting;
};

class BundlesTest : public ScriptedScreenTest {
protected:
    BundlesTest() {
        openStage();
        // The text has to be in the storage before read(), and the catalogue has to be read before
        // the downloader plans from it.
        service<IWritableStorage>()->writeText("bundles.json", kCatalogue);
        catalogue->read();
        downloader = make<BundlesDownloader>(service<ILog>(), catalogue, bundles, service<IHomeThreadHelper>(),
                                             service<ILocalization>());
        // startPhase goes through the game controller, which would otherwise reach the container's
        // own downloader and not the held loads.
        ioc().replace(downloader);
        StringMap<ListedFile> onServer;
        // late/kraken is left out on purpose: the part "late" then asks for a bundle that the
        // server does not list. The doubled "fonts" is the level's name followed by the bundle's,
        // "fonts/en_us".
        for (const char* path : {"tutorial/intro", "tutorial/crew", "base/ships", "base/maps", "fonts/fonts/en_us"}) {
            onServer.set(ResourceManagerHost::BundlesBasePath + std::string(path), {1, 1});
        }
        downloader->init(onServer);
    }

    // Ends one held load, with success when the error is empty. It first waits until a worker has
    // started that load, and the two frames at the end let the downloader take up the next one.
    // The entry is erased so that a repeated load of the same path can be waited for again.
    void finish(const std::string& path, const std::string& error = {}) {
        runUntil([&] { return bundles->running.contains(path); });
        bundles->running.at(path)(path, error);
        bundles->running.erase(path);
        runFrames(2);
    }

    void startPhase(const std::string& part) {
        *outcome = "";
        // The callbacks hold the shared string itself and not the fixture, so a late call still
        // writes to live memory.
        service<IGameController>()->downloadBundles(
            part, [to = outcome] { *to = "done"; }, [to = outcome] { *to = "error"; }, false, true);
        runSeconds(1);
    }

    Ptr<IAssetsCatalogue> catalogue = service<IAssetsCatalogue>();
    Ptr<HeldBundles> bundles = make<HeldBundles>();
    Ptr<IBundlesDownloader> downloader;
    std::shared_ptr<std::string> outcome = std::make_shared<std::string>();
};

TEST_F(BundlesTest, APartHoldsTheLevelsUpToItLessTheExceptions) {
    // Tutorial is asked for before base, because the exceptions of base, once applied, also hold
    // for later questions until the catalogue is read again.
    EXPECT_THAT(catalogue->bundlesForLevel("tutorial").value(), ElementsAre("tutorial/crew", "tutorial/intro"));
    // Tutorial gives crew and intro, base adds maps and ships, and the exception removes intro,
    // which leaves three.
    EXPECT_THAT(catalogue->bundlesForLevel("base").value(), ElementsAre("base/maps", "base/ships", "tutorial/crew"));
    EXPECT_FALSE(catalogue->bundlesForLevel("fonts"));

    startPhase("unknown");
    EXPECT_EQ(*outcome, "error");
    expectError("no bundles part");
}

TEST_F(BundlesTest, AMissingLevelIsSkippedAndExceptionsLastUntilTheNextRead) {
    service<IWritableStorage>()->writeText("bundles.json", R"({"levels": ["tutorial", "lost", "base"],
        "bundles": {"tutorial": ["intro", "crew"], "base": ["ships", "crew"]}, "bundles_exception": {"base": ["intro"]}})");
    catalogue->read();
    // base/crew and tutorial/crew are different bundles despite the shared name, so both stay. The
    // unknown level "lost" costs an error but not the levels around it.
    EXPECT_THAT(catalogue->bundlesForLevel("base").value(), ElementsAre("base/crew", "base/ships", "tutorial/crew"));
    expectError("Can't find bundles for level lost");
    // Asking for base has taken intro out, and it stays out here; the read below brings it back.
    EXPECT_THAT(catalogue->bundlesForLevel("tutorial").value(), ElementsAre("tutorial/crew"));
    catalogue->read();
    EXPECT_THAT(catalogue->bundlesForLevel("tutorial").value(), ElementsAre("tutorial/crew", "tutorial/intro"));

    // Valid JSON, but an array where an object is expected. The failed read must also clear the
    // levels of the earlier one.
    service<IWritableStorage>()->writeText("bundles.json", R"(["levels"])");
    catalogue->read();
    expectError("Can't parse data from file bundles.json");
    EXPECT_TRUE(catalogue->levels().empty());
    EXPECT_FALSE(catalogue->bundlesForLevel("base"));
}

TEST_F(BundlesTest, WorkersTakeFontsThenDownloadsThenWhatIsCached) {
    bundles->cached = {"base/maps"};
    downloader->setDownloadThreads(3);
    // Four bundles are planned: the font, base/ships, tutorial/crew and the cached base/maps.
    // Intro is left out by the exception.
    EXPECT_EQ(downloader->loadBundlesPart("base"), 4);
    runFrames(2);
    // With three workers, the cached base/maps is the one left waiting. The keys come in the order
    // in which the loads began, not sorted.
    EXPECT_THAT(bundles->running.keys(), ElementsAre("fonts/fonts/en_us", "base/ships", "tutorial/crew"));
}

TEST_F(BundlesTest, ACachedBundleWhoseNameBeginsADownloadedOnesStillGoesAfterTheDownloads) {
    // "maps" is the beginning of "maps_hd", so a comparison by prefix would confuse the cached
    // bundle with the one to download. This catalogue has no fonts, so three workers start all
    // three bundles and the order shows.
    service<IWritableStorage>()->writeText(
        "bundles.json", R"({"levels": ["base"], "bundles": {"base": ["maps", "maps_hd", "ships"]}})");
    catalogue->read();
    StringMap<ListedFile> onServer;
    for (const char* path : {"base/maps", "base/maps_hd", "base/ships"}) {
        onServer.set(ResourceManagerHost::BundlesBasePath + std::string(path), {1, 1});
    }
    // The downloader needs a new list too, as base/maps_hd is not in the fixture's.
    downloader->init(onServer);
    bundles->cached = {"base/maps"};
    downloader->setDownloadThreads(3);
    EXPECT_EQ(downloader->loadBundlesPart("base"), 3);
    runFrames(2);
    EXPECT_THAT(bundles->running.keys(), ElementsAre("base/maps_hd", "base/ships", "base/maps"));
}

TEST_F(BundlesTest, APhaseWaitsForARunningBackgroundLoadAndIsJudgedByItsOwn) {
    // This background load holds the font, crew and intro. The phase for base is started while
    // intro is still running.
    downloader->loadBundlesPart("tutorial");
    finish("fonts/fonts/en_us");
    finish("tutorial/crew", "broken");
    startPhase("base");
    // Ends the background load with a second failure. Neither may count against the phase, which
    // asks for tutorial/crew again and does not need intro.
    finish("tutorial/intro", "broken");
    finish("base/maps");
    finish("base/ships");
    // Maps and ships are in, but the crew that failed earlier is still being loaded, so neither
    // callback has run and the splash screen stays up.
    EXPECT_EQ(*outcome, "");
    EXPECT_TRUE(SplashScreen::current());
    finish("tutorial/crew");
    EXPECT_EQ(*outcome, "done");
    EXPECT_FALSE(SplashScreen::current());

    // With nothing to load. A bundle that the server does not list is one that the part lacks, and fails it.
    startPhase("tutorial");
    // Intro never arrived, yet the part is complete: base's exception still holds, so tutorial
    // consists of crew alone, which is loaded.
    EXPECT_EQ(*outcome, "done");
    EXPECT_EQ(service<IGameController>()->currentBundlesPart(), "tutorial");
    tolerateErrors("Bundle s/bundles/Android/late/kraken was not found on server!");
    startPhase("late");
    EXPECT_EQ(*outcome, "error");
    // A failed phase leaves the name of the last part that succeeded.
    EXPECT_EQ(service<IGameController>()->currentBundlesPart(), "tutorial");
}

TEST_F(BundlesTest, AFailedBundleFailsThePhaseAndIsPlannedAgain) {
    startPhase("tutorial");
    finish("fonts/fonts/en_us");
    finish("tutorial/crew", "broken");
    // The other loads are brought to their end before the phase is judged.
    finish("tutorial/intro");
    EXPECT_EQ(*outcome, "error");
    EXPECT_EQ(service<IGameController>()->currentBundlesPart(), "");
    // The font and intro are loaded by now, so only the broken crew is planned.
    EXPECT_EQ(downloader->loadBundlesPart("tutorial"), 1);
}

// The bar runs one report behind, weighted by the sizes of the server's list; a labelled bundle names itself.
TEST_F(BundlesTest, TheSplashScreenShowsTheLoadedShareAndTheBundlesLabel) {
    // Paths in the server's list begin with a slash, unlike those given to loadBundle.
    const std::string base = std::string("/") + ResourceManagerHost::BundlesBasePath;
    // The weights are 30 for intro, 10 for crew and 0 for the font, 40 together.
    service<BundlePhase>()->setServerFiles(
        {{base + "tutorial/intro", 1, 30}, {base + "tutorial/crew", 1, 10}, {base + "fonts/fonts/en_us", 1, 0}});
    downloader->setDownloadThreads(3);
    startPhase("tutorial");
    // A report can be sent only once the three loads have handed over their callbacks.
    runUntil([&] { return bundles->reporting.count() == 3; });
    const Ref<SplashScreen> splash = SplashScreen::current();
    ASSERT_TRUE(splash);
    const auto report = [&](const std::string& path, float fraction, bool isLocal) {
        bundles->reporting.at(path)(fraction, isLocal);
        return splash->progressBar->secondValue();
    };
    // The first report finds nothing counted yet, so the bar stands at its start of 0.5.
    EXPECT_FLOAT_EQ(report("tutorial/intro", 0.5f, false), 0.5f);
    // Now intro's half counts: 0.5 of 30 is 15 of 40, and 0.5 + 0.45 * 0.375 = 0.66875.
    EXPECT_FLOAT_EQ(report("tutorial/crew", 3.0f, false), 0.5f + 0.45f * 15 / 40);
    // Crew's 3.0 counts as 1, so its share is 10 and not 30: 15 + 10 = 25 of 40 gives 0.78125.
    EXPECT_FLOAT_EQ(report("tutorial/intro", 0.5f, false), 0.5f + 0.45f * 25 / 40);

    const std::string fonts = service<ILocalization>()->localizedOrKey("loading/fonts");
    report("fonts/fonts/en_us", 0.5f, false);
    // For a download a space stands before the label; for a local load, below, the label stands
    // alone.
    EXPECT_EQ(splash->progressBarLabel->text(), " " + fonts);
    report("fonts/fonts/en_us", 0.7f, true);
    EXPECT_EQ(splash->progressBarLabel->text(), fonts);
    report("tutorial/crew", 1, false);
    // Crew has no label of its own, so its report leaves the previous one in place.
    EXPECT_EQ(splash->progressBarLabel->text(), fonts);
    EXPECT_FALSE(splash->downloadedSize->object()->activeSelf());
}

// Gives the tests a live host whose bundles come from the cache. They put a zip there with cache,
// ask for it with load and read the results from heard, the host's names or the log.
class BundleHostTest : public GameTest {
protected:
    BundleHostTest() {
        const auto configuration = make<ISettings::Configuration>();
        configuration->fileServer = "https://127.0.0.1:1/files";
        // The configuration is in place before the host exists, so the host cannot start with
        // another file server.
        service<ISettings>()->setServerConfiguration(configuration);
        host = SceneObject::create("Host")->addComponent<ResourceManagerHost>();
        runFrames(1);
    }

    /// Puts a bundle of these files in the cache, as a download would have left it.
    void cache(const std::string& path, const List<std::string>& names) const {
        const std::string file = scratchFolder() + "/bundle.zip";
        // The same scratch file serves each call, so it is truncated; otherwise the files of the
        // bundle before would remain in it.
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            // The last argument of zip_source_buffer is 0 because the data is a literal, which
            // libzip must not free.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "x", 1, 0), 0);
        }
        // libzip writes the archive on closing, so the file can be read only after this.
        zip_close(archive);
        // Stored as version 1, the version that load asks for.
        BundleCache::store(path, 1, Files::read(file));
    }

    void load(const std::string& path) {
        host->loadBundle(
            path, 1, 1,
            [this](const Ptr<AssetBundle>& bundle, const std::string& error) {
                heard.push_back(bundle ? "loaded" : "error " + error);
            },
            nullptr);
    }

    /// The key of a loaded bundle: its address and then its version, 1.
    std::string keyOf(std::string_view bundle) const {
        // Takes the first key that contains the given text, so the bundles of one test need names
        // that do not contain each other. The result is empty when none matches.
        for (const std::string& key : host->getBundleNames()) {
            if (text::contains(key, bundle)) {
                return key;
            }
        }
        return "";
    }
    std::string addressOf(std::string_view bundle) const {
        const std::string key = keyOf(bundle);
        // Cuts exactly one character, which is right for a version of one digit.
        return key.substr(0, key.size() - 1);
    }

    Ref<ResourceManagerHost> host;
    List<std::string> heard;
};

TEST_F(BundleHostTest, ABundleIsLoadedOnceAndAnAssetNameStaysWithTheFirstThatHoldsIt) {
    const std::string fleet = std::string(ResourceManagerHost::BundlesBasePath) + "fleet";
    const std::string crews = std::string(ResourceManagerHost::BundlesBasePath) + "crews";
    // The two bundles spell the shared name in different case, and it must still count as one
    // asset.
    cache(fleet, {"Bundled/Shared.txt", "Bundled/Hull.txt"});
    cache(crews, {"bundled/shared.txt"});
    load(fleet);
    runFrames(2);
    load(crews);
    runFrames(2);
    // Fleet came first and keeps the name; the second bundle loads all the same, with a warning.
    EXPECT_EQ(countLogged("Warning: asset with name bundled/shared.txt is already linked to " + addressOf("fleet")), 1);
    // No frames run after this call, so the third "loaded" can only have come from within it.
    load(fleet);
    EXPECT_THAT(heard, ElementsAre("loaded", "loaded", "loaded")) << "the bundle held answers at once";
    EXPECT_EQ(host->getBundleNames().count(), 2);

    // A name given up by its bundle goes to the next one that holds it; the others' links stay.
    host->unloadBundle(keyOf("fleet"));
    // Hull.txt went with fleet, while the shared name passed to crews, which is still loaded.
    EXPECT_THAT(host->getAssetNames(), ElementsAre("bundled/shared.txt"));
    // This time crews holds the shared name, so the returning fleet gets a link for Hull.txt
    // alone, and unloading it must not take the name from crews.
    load(fleet);
    runFrames(2);
    host->unloadBundle(keyOf("fleet"));
    EXPECT_EQ(countLogged("Warning: can't remove link to asset bundled/shared.txt 'cause it is linked to another "
                          "bundle " +
                          addressOf("crews")),
              1);
    EXPECT_THAT(host->getAssetNames(), ElementsAre("bundled/shared.txt"));
    host->unloadBundle(keyOf("crews"));
    EXPECT_THAT(host->getAssetNames(), testing::IsEmpty());
    EXPECT_THAT(host->getBundleNames(), testing::IsEmpty());
}

TEST_F(BundleHostTest, APackedVersionLeftInTheCacheGoesWhenTheServerHasANewerOne) {
    const std::string fleet = std::string(ResourceManagerHost::BundlesBasePath) + "fleet";
    struct PackedList final : IStorage {
        std::optional<std::string> readFile(const std::string& name) override {
            // Answers for the list of packed bundles alone; other files count as missing.
            return name == ResourceManagerHost::DefaultBundlesFile ? std::optional(text) : std::nullopt;
        }
        std::optional<std::string> readText(const std::string& name) override { return readFile(name); }
        bool fileExists(const std::string& name) override { return readFile(name).has_value(); }
        std::string text;
    };
    const auto packed = make<PackedList>();
    // A heading line, then the bundle's path with a leading slash and its version, 1.
    packed->text = "files\n/" + fleet + " 1 100\n";
    ioc().replace<IStorage>(packed);
    // The fixture's host ran its first frame with the old storage, so a new one is made after the
    // replacement.
    host->object()->destroy();
    host = SceneObject::create("Host")->addComponent<ResourceManagerHost>();
    runFrames(1);
    cache(fleet, {"hull.txt"});
    // The download itself cannot succeed here, and its errors are not what the test is about.
    tolerateErrors("Error");
    // Asks for version 2 while version 1 is both packed and cached. The log and the cache show the
    // outcome, so no callbacks are passed.
    host->loadBundle(fleet, 2, 1, nullptr, nullptr);
    EXPECT_EQ(countLogged("Remove bundle " + fleet + " with version 1 from cash. New version is 2"), 1);
    EXPECT_FALSE(BundleCache::contains(fleet, 1));
    // The version goes into the query, so a new version has an address of its own.
    EXPECT_EQ(countLogged("Loading asset bundle from https://127.0.0.1:1/files/" + fleet + "?v=2"), 1);
}

TEST_F(GameTest, TheResourceManagerFindsAssetsInBundlesAndLogsAMiss) {
    const std::string sprite = "<svg viewBox='0 0 1 1'></svg>";
    addContent({{"Flags/red.svg", sprite}, {"Flags/black.svg", sprite}, {"Host.yaml", "ResourceManagerHost: {}"}});
    const Ptr<IResourceManager> resources = service<IResourceManager>();
    // The folder is found although its case differs from that of the stored paths.
    EXPECT_EQ(resources->GetAllAssetsAtPath<Sprite>("flags").count(), 2);
    // Found without its extension, through the component that the YAML object carries.
    EXPECT_TRUE(resources->getResource<ResourceManagerHost>("Host"));

    const auto loading = resources->getResourceAsync<Sprite>("Flags/red.svg");
    runUntil([&] { return loading->ready(); });
    // The asynchronous result is untyped and has to be cast to the type that was asked for.
    EXPECT_TRUE(loading->result().as<Sprite>());

    EXPECT_FALSE(resources->getResource<Sprite>("Flags/white"));
    // The miss is logged with the path as the caller gave it.
    expectError("Can't load resource at path Flags/white");
}

} // namespace
} // namespace tw
