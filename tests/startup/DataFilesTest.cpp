#include "game/startup/downloads/DataFiles.h"

#include "base/Format.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/startup/BackEndFinder.h"
#include "game/startup/SplashScreen.h"
#include "support/game/Journey.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <zip.h>

namespace tw {
namespace {

using testing::ElementsAre;

VersionsList filesNamed(const List<std::string>& names) {
    return names.map([](const std::string& name) { return BulkDownloaderTask{name, 1, 1}; });
}

TEST(FileLists, AVersionsListSkipsItsFirstLineAndWhatIsNoEntry) {
    const VersionsList tasks =
        BulkDownloaderTaskParser::deserialize("/lost 1 1\n/a 2 30\r\n\n# note\n/short 4\n/words x y\n/b 5 60");
    EXPECT_EQ(tasks, (VersionsList{{"/a", 2, 30}, {"/b", 5, 60}}));
    EXPECT_EQ(BulkDownloaderTaskParser::serialize(tasks), "\n\n/a 2 30\n/b 5 60\n");
    EXPECT_TRUE(BulkDownloaderTaskParser::deserialize("").empty());
}

TEST(FileLists, AChecksumListHoldsLocalPaths) {
    const auto tasks = ResourceVerifierTaskParser::deserialize(
        {{"/s/dict", ""}}, "/s/dict/a.json 11 more\r\n/s/dict/alone\n/s/dict.zip 22\n/other 33\n/s/dict 44");
    EXPECT_THAT(tasks.map([](const ResourceVerifierTask& task) { return task.fileName + '=' + task.fileChecksum; }),
                ElementsAre("a.json=11", "zip=22", "/other=33", "=44"));
}

TEST(FileLists, TheClientKeepsItsTestsVariantsAndItsLocales) {
    const VersionsList listed = filesNamed({"/s/dict/a", "/s/dict/b", "/s/ab/out/x/dict/a", "/l10n/ru_RU/l",
                                            "/l10n/en_US/l", "/l10n/de_DE/l", "/s/bundles/c"});
    const FolderMap folders{{"/s/dict", ""}, {"/l10n", ""}, {"/s/ab/out/x/dict", ""}};
    EXPECT_EQ(DataFiles::allowedPathAndCurrentLocale(DataFiles::filterABTestFiles(listed, "/s/ab/out/x/dict"), folders,
                                                     {"ru_RU", "en_US"}),
              filesNamed({"/s/dict/b", "/s/ab/out/x/dict/a", "/l10n/ru_RU/l", "/l10n/en_US/l"}));
}

TEST(ServerType, IsTheHostWithoutItsDomain) {
    EXPECT_EQ(BackEndFinder::getServerType("https://eu.live.tidewell.example/a.b.c"), "eu.live");
    EXPECT_EQ(BackEndFinder::getServerType("https://tidewell.example"), "");
    EXPECT_EQ(BackEndFinder::getServerType("https://127.0.0.1:1"), BackEndFinder::getServerType("https://127.0.0.1:2"));
}

TEST(Hints, AreThoseOfThisPlatform) {
    EXPECT_THAT(SplashScreen::hintFilter({{"dialog/loading_hint/1", "all"},
                                          {"dialog/loading_hint/android/1", "ours"},
                                          {"dialog/loading_hint/ios/1", "theirs"}}),
                ElementsAre("all", "ours"));
}

class DataFolderTest : public GameTest {
protected:
    /// Writes "zip" with one entry, which is a link to `content` when `isLink`.
    void writeArchive(const std::string& entry, const std::string& content, bool isLink = false) {
        zip_t* archive = zip_open((storage->writablePath() + "/zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        const auto index =
            zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (isLink ? 0120777u : 0100644u) << 16);
        ASSERT_EQ(zip_close(archive), 0);
    }

    Ptr<IWritableStorage> storage = service<IWritableStorage>();
    Ptr<DataFiles> files = IoCHelper::instantiate<DataFiles>();
};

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
    writeArchive("door", "..", true);
    files->unpack("zip");
    EXPECT_FALSE(std::filesystem::is_symlink(storage->writablePath() + "/door"));
    files->cleanDicts();
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
}

TEST_F(Journey, ATestWithoutAnArchiveOfItsOwnStillGetsItsFiles) {
    constexpr char kVariant[] = "/s/ab/out/calm/dict/tides.json";
    standin().setDataFile("tides.json", "{}");
    standin().patchWebAnswer("/social/application", {{"ab_test", {{"prefix", "calm"}}}});
    standin().failWeb("/versions", 200,
                      format("\n/s/dict/bundles.json 1 1\n/s/dict/tides.json 1 1\n{0} 1 1", kVariant));
    standin().failWeb(kVariant, 200, "{\"calm\": 1}");
    launch();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    waitUntil([&] { return storage->fileExists("files.txt"); });
    EXPECT_EQ(storage->readText("tides.json"), "{\"calm\": 1}");
    // The list names no bundles, so the run goes no further.
    takeErrors();
}

} // namespace
} // namespace tw
