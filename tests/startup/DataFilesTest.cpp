#include "game/startup/downloads/DataFiles.h"

#include "base/Format.h"
#include "base/Json.h"
#include "engine/scene/SceneObject.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/server/http/HttpTransport.h"
#include "game/startup/BackEndFinder.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/StartupRoutine.h"
#include "game/startup/downloads/BulkDownload.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "game/startup/resources/ResourceManagerHost.h"
#include "support/game/Journey.h"
#include "support/game/SampleData.h"
#include "support/game/StandInTest.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <zip.h>

namespace tw {
namespace {

using testing::ElementsAre;

// Revision and size are 1 throughout, so comparing two such lists comes down to the names and
// their order.
VersionsList filesNamed(const List<std::string>& names) {
    return names.map([](const std::string& name) { return BulkDownloaderTask{name, 1, 1}; });
}

// "/lost 1 1" is well formed and still dropped, because the first line is taken as a heading. The
// others fall out for having too few fields ("/short 4", "# note", the blank line) or fields that
// are no numbers ("/words x y"). The "\r" after 30 does not spoil its entry.
TEST(FileLists, AVersionsListSkipsItsFirstLineAndWhatIsNoEntry) {
    const VersionsList tasks =
        BulkDownloaderTaskParser::deserialize("/lost 1 1\n/a 2 30\r\n\n# note\n/short 4\n/words x y\n/b 5 60");
    EXPECT_EQ(tasks, (VersionsList{{"/a", 2, 30}, {"/b", 5, 60}}));
    // The output opens with two line breaks, so reading it back with the same parser costs an
    // empty first line and no entry.
    EXPECT_EQ(BulkDownloaderTaskParser::serialize(tasks), "\n\n/a 2 30\n/b 5 60\n");
    EXPECT_TRUE(BulkDownloaderTaskParser::deserialize("").empty());
}

// The server's list is read whole or not at all: a line that looks like an entry and is none would lose its file.
TEST(FileLists, AServersVersionsListLineIsAnEntryWith64BitSizesOrMakesTheListUnreadable) {
    // Too large for 32 bits, so a size cut to an int anywhere on the way would not compare equal.
    constexpr std::int64_t kFiveGigabytes = 5'000'000'000;
    // Revisions are bounded by a signed 32-bit number and sizes by a signed 64-bit one: 2147483648
    // and 9223372036854775808 are each one past the largest and give no entry rather than a
    // wrapped value. Text after the third field is ignored, but a field must be a number to its
    // end, so "3O", with a letter at its end, is refused.
    const struct {
        const char* line;
        std::optional<BulkDownloaderTask> entry;
    } cases[] = {
        {"/s/bundles/Android/base/maps 7 5000000000",
         BulkDownloaderTask{"/s/bundles/Android/base/maps", 7, kFiveGigabytes}},
        {"/a 2 9223372036854775807\r", BulkDownloaderTask{"/a", 2, INT64_MAX}},
        {"/a 2 30 and more", BulkDownloaderTask{"/a", 2, 30}},
        {"/a 2147483648 30", std::nullopt},
        {"/a 2 9223372036854775808", std::nullopt},
        {"/a 2", std::nullopt},
        {"/a x 30", std::nullopt},
        {"/a 2 3O", std::nullopt},
    };
    for (const auto& [line, entry] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(BulkDownloaderTaskParser::readEntry(line), entry);
        // The case's line follows a heading and one good entry. A readable line therefore makes
        // two entries and nothing unreadable, and a bad one leaves one entry and is itself
        // reported.
        const VersionsListText list = BulkDownloaderTaskParser::read(format("path revision size\n/b 1 1\n{0}\n", line));
        EXPECT_EQ(list.entries.count(), entry ? 2 : 1);
        EXPECT_EQ(list.unreadable.count(), entry ? 0 : 1);
    }
    // The list ends at its last space, so a last line without one is no entry to read, while one before it is.
    EXPECT_TRUE(BulkDownloaderTaskParser::read("x\n/b 1 1\n/end\n").unreadable.empty());
    EXPECT_EQ(BulkDownloaderTaskParser::read("x\n/end\n/b 1 1").unreadable, List<std::string>{"/end"});
}

// Unlike a versions list, this one has no heading, so its first line counts. The mapped folder is
// cut off as plain text together with the one character after it: "/s/dict/a.json" becomes
// "a.json", "/s/dict.zip" becomes "zip", and "/s/dict" itself becomes an empty name. A path
// outside the mapped folders stays whole, and "/s/dict/alone" is skipped because it has no
// checksum.
TEST(FileLists, AChecksumListHoldsLocalPaths) {
    const auto tasks = ResourceVerifierTaskParser::deserialize(
        {{"/s/dict", ""}}, "/s/dict/a.json 11 more\r\n/s/dict/alone\n/s/dict.zip 22\n/other 33\n/s/dict 44");
    EXPECT_THAT(tasks.map([](const ResourceVerifierTask& task) { return task.fileName + '=' + task.fileChecksum; }),
                ElementsAre("a.json=11", "zip=22", "/other=33", "=44"));
}

// The two filters run one after the other. The first drops "/s/dict/a", because the variant folder
// lists a file "a" of its own, and keeps "/s/dict/b", which has no variant. The second drops
// "/l10n/de_DE/l", whose locale is not among the two given, and "/s/bundles/c", which lies in no
// mapped folder. What remains keeps its order.
TEST(FileLists, TheClientKeepsItsTestsVariantsAndItsLocales) {
    const VersionsList listed = filesNamed({"/s/dict/a", "/s/dict/b", "/s/ab/out/x/dict/a", "/l10n/ru_RU/l",
                                            "/l10n/en_US/l", "/l10n/de_DE/l", "/s/bundles/c"});
    const FolderMap folders{{"/s/dict", ""}, {"/l10n", ""}, {"/s/ab/out/x/dict", ""}};
    EXPECT_EQ(DataFiles::allowedPathAndCurrentLocale(DataFiles::filterABTestFiles(listed, "/s/ab/out/x/dict"), folders,
                                                     {"ru_RU", "en_US"}),
              filesNamed({"/s/dict/b", "/s/ab/out/x/dict/a", "/l10n/ru_RU/l", "/l10n/en_US/l"}));
}

// Whole numbers are taken from a JSON string or a JSON number, beyond 32 bits too (5000000000). A
// fraction is not rounded: 12.5 gives 0 in either form, as do the other JSON types, so a caller
// gets a value and no exception for these inputs.
TEST(LoginAnswer, ATimeIsItsTextOrItsWholeNumberAndElseZero) {
    const struct {
        const char* json;
        std::int64_t expected;
    } cases[] = {
        {R"("1700000000123")", 1700000000123},
        {"1700000000", 1700000000},
        {"5000000000", 5000000000},
        {R"("12.5")", 0},
        {"12.5", 0},
        {"true", 0},
        {"null", 0},
        {R"("soon")", 0},
        {"{}", 0},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(StartupRoutine::timeStampOf(Json::parse(json)), expected) << json;
    }
}

// The last two labels of the host are cut off, which leaves nothing of a host that has just two.
// Dots in the path, as in "/a.b.c", play no part, and neither does the port: two local addresses
// that differ in their port alone have the same type.
TEST(ServerType, IsTheHostWithoutItsDomain) {
    EXPECT_EQ(BackEndFinder::getServerType("https://eu.live.tidewell.example/a.b.c"), "eu.live");
    EXPECT_EQ(BackEndFinder::getServerType("https://tidewell.example"), "");
    EXPECT_EQ(BackEndFinder::getServerType("https://127.0.0.1:1"), BackEndFinder::getServerType("https://127.0.0.1:2"));
}

// The result holds the texts, not their keys. A key that names no platform passes, and of the two
// that name one the android key passes, so the expectation is that of a build for Android.
TEST(Hints, AreThoseOfThisPlatform) {
    EXPECT_THAT(SplashScreen::hintFilter({{"dialog/loading_hint/1", "all"},
                                          {"dialog/loading_hint/android/1", "ours"},
                                          {"dialog/loading_hint/ios/1", "theirs"}}),
                ElementsAre("all", "ours"));
}

// Gives its tests the storage service and a DataFiles built by the container, both working on the
// same writable folder, so a test can prepare files through one and act on them through the other.
class DataFolderTest : public GameTest {
protected:
    /// Writes "zip" with one entry, which is a link to `content` when `isLink`.
    void writeArchive(const std::string& entry, const std::string& content, bool isLink = false) {
        // ZIP_TRUNCATE discards what an earlier call wrote, so the archive never holds more than
        // the one entry added here. The last argument of zip_source_buffer leaves `content` with
        // the caller: libzip reads it when the archive is closed, so it has to live until then.
        zip_t* archive = zip_open((storage->writablePath() + "/zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        const auto index =
            zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        // For Unix entries the file mode sits in the upper 16 bits of the attributes. 0120777
        // marks a symbolic link, whose target is the entry's content, and 0100644 a regular file.
        // The shift is done unsigned because the link's mode would reach the sign bit of an int.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (isLink ? 0120777u : 0100644u) << 16);
        // Closing is what writes the file, so a failure in the steps before may show up no earlier
        // than here. ASSERT_EQ returns from the function, which is why it must return void.
        ASSERT_EQ(zip_close(archive), 0);
    }

    Ptr<IWritableStorage> storage = service<IWritableStorage>();
    Ptr<DataFiles> files = IoCHelper::instantiate<DataFiles>();
};

// Tries three ways out of the folder: a relative path with "..", an absolute path, and a link
// inside the folder that points out. Each name is used once for deleting, through the list of
// damaged files, and once for overwriting, through an archive entry.
TEST_F(DataFolderTest, NoListOrArchiveReachesOutside) {
    const std::string outside = storage->writablePath() + "/../outside";
    std::ofstream(outside) << "mine";
    std::filesystem::create_symlink(outside, storage->writablePath() + "/link");
    tolerateErrors("Refused the path");
    tolerateErrors("Can't unpack");

    for (const std::string& name : {std::string("../outside"), outside, std::string("link")}) {
        files->removeDamagedFiles({{name, "0"}});
        writeArchive(name, "theirs");
        EXPECT_FALSE(files->unpack("zip")) << name;
    }
    // Here the entry itself is a link, to the parent folder. The result of unpacking is left open;
    // what counts is that no link "door" appears, through which later writing or cleaning could
    // leave the folder.
    writeArchive("door", "..", true);
    files->unpack("zip");
    EXPECT_FALSE(std::filesystem::is_symlink(storage->writablePath() + "/door"));
    files->cleanDicts();
    // One check covers both kinds of harm: "mine" has 4 bytes and "theirs" 6, and file_size throws
    // if the file is gone.
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
}

// Each survivor stands for a different reason to stay: "tides.json" through the mapped "/s/dict",
// "calm.json" through the variant folder, which is passed separately and is not in the folder map,
// and "ru_RU/l" through "/l10n". "localization/de_DE/l.lng" is in no list and has to stay all the
// same, so the clean-up may not simply delete whatever is unlisted.
TEST_F(DataFolderTest, TheCleanUpRemovesOnlyWhatTheListNoLongerNames) {
    for (const char* name : {"tides.json", "gone.json", "calm.json", "ru_RU/l", "localization/de_DE/l.lng"}) {
        storage->writeText(name, "{}");
    }
    const VersionsList listed = filesNamed({"/s/dict/tides.json", "/s/ab/out/x/dict/calm.json", "/l10n/ru_RU/l"});
    files->removeObsoleteFiles(listed, "/s/ab/out/x/dict", {{"/s/dict", ""}, {"/l10n", ""}});
    for (const char* name : {"tides.json", "calm.json", "ru_RU/l", "localization/de_DE/l.lng"}) {
        EXPECT_TRUE(storage->fileExists(name)) << name;
    }
    EXPECT_FALSE(storage->fileExists("gone.json"));
}

/// Keeps what it is asked to fetch; the test says how each file fares.
struct QueuedFiles : IResourceDownloader {
    explicit QueuedFiles(Ptr<IWritableStorage> storage) : storage(std::move(storage)) {}

    void addTask(const std::string&, const std::string& fileNameOnServer, const std::string&, int,
                 std::int64_t) override {
        // Just the server's name is kept, in the order of asking. Nothing is fetched, so a test
        // has to raise onTaskDone or onTaskFailed itself.
        queued.push_back(fileNameOnServer);
    }
    Ptr<WaitForSignalWithError> downloadFileAsync(const std::string& serverBaseDirectory,
                                                  const std::string& fileNameOnServer,
                                                  const std::string& fileNameOnClient, int version,
                                                  std::int64_t size) override {
        addTask(serverBaseDirectory, fileNameOnServer, fileNameOnClient, version, size);
        // No reference to the signal is kept here, so nothing in this class ever completes it.
        return make<WaitForSignalWithError>();
    }
    std::string fileNameInStorage(const std::string& fileName) const override {
        return storage->writablePath() + "/" + fileName;
    }
    bool fileExistsInStorage(const std::string& fileName) const override { return storage->fileExists(fileName); }
    // The queue is not emptied when a test reports a result, so this stays false from the first
    // task on.
    bool isIdle() const override { return queued.empty(); }
    void Dispose() override {}

    Ptr<IWritableStorage> storage;
    List<std::string> queued;
};

TEST_F(DataFolderTest, ADownloadFetchesWhatIsMissingOrStaleAndCountsEachResultOnce) {
    // The catalogue begins with two line breaks, as the serializer writes it, since the first line
    // is not read as an entry. It records "held.json" at the listed revision 2 and "stale.json" at
    // 1, one behind the listing below.
    storage->writeText(IBulkDownload::CatalogFile, "\n\n/s/dict/held.json 2 1\n/s/dict/stale.json 1 1\n");
    storage->writeText("held.json", "{}");
    storage->writeText("stale.json", "{}");
    // Hides the fixture's `files` member: from here on the name means the fake downloader, not
    // DataFiles.
    const auto files = make<QueuedFiles>(storage);
    const auto download = make<BulkDownload>(files, storage);
    // The handlers hold their own share of the list and the counter, so these stay valid for as
    // long as the handlers are attached.
    const auto progress = std::make_shared<List<float>>();
    const auto done = std::make_shared<int>(0);
    download->onProgress += [progress](float value) { progress->push_back(value); };
    download->onDone += [done] { ++*done; };
    const FolderMap folders{{"/s/dict", ""}};

    const Ptr<ICoroutineInstruction> wait = download->downloadAsync({{"/s/dict/held.json", 2, 1},
                                                                     {"/s/dict/stale.json", 2, 1},
                                                                     {"/s/dict/new.json", 1, 1},
                                                                     {"/s/dict/other.json", 1, 1}},
                                                                    folders);
    EXPECT_THAT(files->queued, ElementsAre("/s/dict/stale.json", "/s/dict/new.json", "/s/dict/other.json"));
    files->onTaskDone("/s/dict/stale.json");
    files->onTaskFailed("/s/dict/new.json");
    // "stray.json" was never queued, and the second "other.json" below is a repeat. Neither may
    // move the progress or raise onDone again.
    files->onTaskDone("/s/dict/stray.json");
    // Two of the three queued files are settled here, one of them by failing; the stray result
    // does not make up the third.
    EXPECT_FALSE(wait->ready());
    files->onTaskDone("/s/dict/other.json");
    files->onTaskDone("/s/dict/other.json");
    EXPECT_TRUE(wait->ready());
    // Three files were queued, so the steps are thirds after an opening 0. A failed file counts as
    // settled, or a run with one failure would never reach 1 and its wait would never end.
    EXPECT_THAT(*progress, ElementsAre(0.0f, 1.0f / 3, 2.0f / 3, 1.0f));
    EXPECT_EQ(*done, 1);
    EXPECT_THAT(download->filesWithError(), ElementsAre("/s/dict/new.json"));
    // "held.json" is carried over, "stale.json" has moved to revision 2, and "new.json" is left
    // out because it failed, so the list does not claim a file that never arrived.
    EXPECT_EQ(download->versionsList(),
              (VersionsList{{"/s/dict/held.json", 2, 1}, {"/s/dict/stale.json", 2, 1}, {"/s/dict/other.json", 1, 1}}));

    // Nothing left to fetch: the wait is ready at once, and the failure of the last run is forgotten.
    progress->clear();
    EXPECT_TRUE(download->downloadAsync({{"/s/dict/held.json", 2, 1}}, folders)->ready());
    EXPECT_THAT(*progress, ElementsAre(0.0f, 1.0f));
    EXPECT_EQ(*done, 2);
    EXPECT_TRUE(download->filesWithError().empty());
}

class Downloader : public StandInTest {};

TEST_F(Downloader, AWaitedFileThatFailsIsMarkedAndWritesNothingAndTheNextWaitStartsClean) {
    constexpr char kTides[] = "{\"calm\": 1}";
    standin().setDataFile("tides.json", kTides);
    installSampleData();
    logIn();
    // The settings' configuration is copied, changed and handed back, so the object they hold at
    // this moment is not altered in place.
    const auto configuration = make<ISettings::Configuration>(*service<ISettings>()->serverConfiguration());
    configuration->fileServer = standin().url();
    service<ISettings>()->setServerConfiguration(configuration);
    const Ptr<IResourceDownloader> downloader = service<IResourceDownloader>();
    // Going through string_view leaves out the terminating zero: the size is 11, and the second
    // case below therefore lists 10.
    const std::int64_t size = std::string_view(kTides).size();
    // The cases share one downloader and one target name, so the order matters. The failures come
    // first, while "file.json" does not exist yet, which makes its absence proof that nothing was
    // written. The success comes last and shows that downloadAsyncFailed is set back by the next
    // wait.
    const struct {
        const char* path;
        std::int64_t listedSize;
        bool fails;
        const char* error;
    } cases[] = {
        {"/s/dict/lost.json", 1000, true, "Error when downloading '/s/dict/lost.json'! (404)"},
        {"/s/dict/tides.json", size - 1, true, "I/O error when downloading '/s/dict/tides.json'!"},
        {"/s/dict/tides.json", size, false, nullptr},
    };
    for (const auto& [path, listedSize, fails, error] : cases) {
        SCOPED_TRACE(listedSize);
        const Ptr<WaitForSignalWithError> wait = downloader->downloadFileAsync("", path, "file.json", 1, listedSize);
        EXPECT_TRUE(runUntil([&] { return wait->ready(); }));
        EXPECT_EQ(wait->error(), fails);
        EXPECT_EQ(downloader->downloadAsyncFailed, fails);
        EXPECT_EQ(service<IWritableStorage>()->readText("file.json"),
                  fails ? std::nullopt : std::optional<std::string>(kTides));
        if (error) {
            expectError(error);
        }
    }
}

// Sent without end at a steady pace, a data file, a bundle and the versions list each fail as a download does, having
// held no more than the file's listed size or the most of a list, and write nothing. The transport tells the most that
// any one answer has held, so the cases go in the order of their bounds.
TEST_F(Downloader, AnAnswerWithoutEndFailsHavingHeldNoMoreThanItsSize) {
    constexpr std::int64_t kFileSize = 100'000;
    constexpr std::int64_t kBundleSize = 3'000'000;
    standin().setDataFile("tides.json", "{}");
    installSampleData();
    logIn();
    const auto configuration = make<ISettings::Configuration>(*service<ISettings>()->serverConfiguration());
    configuration->fileServer = standin().url();
    configuration->resourceRevisions = standin().url() + "/versions";
    service<ISettings>()->setServerConfiguration(configuration);
    const Ptr<HttpTransport> transport = service<HttpTransport>();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    tolerateErrors("I/O error when downloading");
    tolerateErrors("Error while bundle download");
    tolerateErrors("Error: The answer is longer");

    standin().floodWeb("/s/dict/");
    const Ptr<WaitForSignalWithError> file =
        service<IResourceDownloader>()->downloadFileAsync("", "/s/dict/tides.json", "tides.json", 1, kFileSize);
    ASSERT_TRUE(runUntil([&] { return file->ready(); }));
    EXPECT_TRUE(file->error());
    EXPECT_FALSE(storage->fileExists("tides.json"));
    EXPECT_LE(transport->mostBytesHeld(), kFileSize);

    standin().floodWeb("/s/bundles/");
    const Ref<ResourceManagerHost> host = SceneObject::create("Host")->addComponent<ResourceManagerHost>();
    runFrames(1);
    // Empty until the callback has run, which tells "no answer yet" apart from an answer without
    // an error text.
    std::optional<std::string> bundleError;
    host->loadBundle(
        std::string(ResourceManagerHost::BundlesBasePath) + "base/endless", 1, kBundleSize,
        [&](const Ptr<AssetBundle>&, const std::string& error) { bundleError = error; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return bundleError.has_value(); }));
    // The message has to name the limit that was passed, here "3000000".
    EXPECT_THAT(*bundleError, testing::HasSubstr(std::to_string(kBundleSize)));
    EXPECT_LE(transport->mostBytesHeld(), kBundleSize);

    standin().floodWeb("/versions");
    const Ptr<IBulkDownloadTaskDownloader> lists = service<ISmartFactory<IBulkDownloadTaskDownloader>>()->create();
    const auto listed = lists->downloadTaskAsync(configuration->resourceRevisions);
    ASSERT_TRUE(runUntil([&] { return listed->ready(); }));
    EXPECT_FALSE(lists->versionsResult().has_value());
    EXPECT_LE(transport->mostBytesHeld(), AsyncHttpRequest::MostListBytes);
    // The upper bound alone would also hold if the list had failed before any data came. The most
    // held so far was at most 3,000,000 bytes, so a larger value now can come from the list alone.
    EXPECT_GT(transport->mostBytesHeld(), kBundleSize) << "the list came until it passed its most";

    standin().mendWeb();
    // The same downloader object is used again: after a failed run it must still be able to
    // deliver a list.
    const auto listedAgain = lists->downloadTaskAsync(configuration->resourceRevisions);
    ASSERT_TRUE(runUntil([&] { return listedAgain->ready(); }));
    EXPECT_TRUE(lists->versionsResult().has_value());
}

TEST_F(Journey, ATestWithoutAnArchiveOfItsOwnStillGetsItsFiles) {
    constexpr char kVariant[] = "/s/ab/out/calm/dict/tides.json";
    standin().setDataFile("tides.json", "{}");
    // The login answer carries the prefix "calm", the same word that stands in the variant's path
    // above.
    standin().patchWebAnswer("/social/application", {{"ab_test", {{"prefix", "calm"}}}});
    // With status 200 this serves a fixed body instead of an error. The body starts with a line
    // break because the first line of a versions list is dropped, and the variant is listed with
    // 11 bytes, the exact length of {"calm": 1}.
    standin().failWeb("/versions", 200,
                      format("\n/s/dict/bundles.json 1 1\n/s/dict/tides.json 1 1\n{0} 1 11", kVariant));
    standin().failWeb(kVariant, 200, "{\"calm\": 1}");
    launch();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    waitUntil([&] { return storage->fileExists("files.txt"); });
    // The plain file holds "{}" and the variant {"calm": 1}, and both are stored as "tides.json",
    // so the content tells which of them was taken.
    EXPECT_EQ(storage->readText("tides.json"), "{\"calm\": 1}");
    // The list names no bundles, so the run goes no further.
    takeErrors();
}

} // namespace
} // namespace tw
