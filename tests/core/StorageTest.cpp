// Files, settings and the device's facts.

#include "engine/device/Files.h"
#include "game/core/json/IJsonParser.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/platform/PlatformStuff.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/Settings.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/core/storage/IStorage.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/storage/RootFolder.h"
#include "support/game/GameTest.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Works on the real folder of the client's writable storage. Root is its full path, which lets a
// test name a file both ways or go past the storage with Files.
class Storage : public GameTest {
protected:
    Ptr<IWritableStorage> storage = service<IWritableStorage>();
    std::string root = storage->writablePath();
};

TEST_F(Storage, WritesListsAndRemovesByRelativeOrFullPath) {
    EXPECT_EQ(storage->readText("missing"), std::nullopt);
    EXPECT_THAT(storage->getFiles("missing"), IsEmpty());
    ASSERT_TRUE(storage->writeText("localsave/a/b.json", "old and longer"));
    // This is the same file under its full path with a detour. The new text is shorter than the
    // old, so a remainder of the old would show.
    ASSERT_TRUE(storage->writeText(root + "/localsave/a/../a/b.json", "new"));
    // The s suffix keeps both bytes, as a plain literal would end at the zero.
    ASSERT_TRUE(storage->writeFile("top.bin", "\0\1"s));

    EXPECT_EQ(storage->readText("localsave/a/b.json"), "new");
    EXPECT_EQ(storage->readFile(root + "/top.bin"), "\0\1"s);
    // The files of a folder come before those of its subfolders.
    EXPECT_THAT(FileUtility::filesTree(*storage, ""), ElementsAre(root + "/top.bin", root + "/localsave/a/b.json"));
    // Three bytes of "new" and two of top.bin.
    EXPECT_EQ(storage->directorySize(root), 5);

    storage->removeDirectory(root + "/localsave");
    storage->removeFile("top.bin");
    EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(Storage, RefusesEveryWayOutOfItsRoot) {
    // The name begins with the root's own path, so a check that only compares the beginnings of
    // the two texts would let it through.
    const std::string outside = root + "-sibling";
    Files::write(outside + "/secret", "kept");
    fs::create_directory_symlink(outside, root + "/folder-link");
    fs::create_symlink(outside + "/secret", root + "/file-link");
    // The target does not exist, so a write that followed this link would create a new file
    // outside.
    fs::create_symlink(outside + "/new", root + "/dangling");

    // The ways out are relative steps up, also from behind a folder, full paths, links to a folder
    // or a file, a link to nothing, and a name with a zero byte in it. The s suffix keeps that
    // byte and what follows it.
    for (const std::string& path : {"../data-sibling/secret"s, "a/../../data-sibling/secret"s, outside + "/secret",
                                    outside, ".."s, "folder-link"s, "folder-link/secret"s, "folder-link/new"s,
                                    "file-link"s, "dangling"s, "dangling/file"s, "name\0/../x"s}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(storage->readFile(path), std::nullopt);
        EXPECT_FALSE(storage->fileExists(path));
        EXPECT_FALSE(storage->writeText(path, "overwritten"));
        EXPECT_EQ(storage->fileSize(path) + storage->directorySize(path), 0);
        // These three return nothing that is checked here, so their refusal shows in the logged
        // errors and in the untouched files after the loop.
        storage->createDirectory(path);
        storage->removeFile(path);
        storage->removeDirectory(path);
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    }
    // The three links still lie in the root, but the tree neither lists nor follows them.
    EXPECT_THAT(FileUtility::filesTree(*storage, ""), IsEmpty());
    EXPECT_EQ(readWholeFile(outside + "/secret"), "kept");
    EXPECT_FALSE(fs::exists(outside + "/new"));
}

TEST_F(Storage, AFailedWriteLeavesTheOldContent) {
    storage->writeText("save.json", "old");
    // To the writer, a limit on the size of files is a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. With the hard limit left alone, the process may raise it
    // again afterwards.
    const rlimit tiny{1000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the storage can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = storage->writeText("save.json", std::string(5000, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // files of their own.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    expectError("Local storage writing error:");
    EXPECT_EQ(storage->readText("save.json"), "old");
    // The failed attempt leaves no draft beside the save.
    EXPECT_EQ(storage->getFiles("").count(), 1);
}

// The save is killed for real, by the signal of a file grown past its limit, so the draft is the one that the saver
// makes. The next start removes it and the draft that an earlier version left, and nothing that merely looks alike.
TEST_F(Storage, TheNextStartRemovesTheDraftsOfSavesKilledMidWrite) {
    ASSERT_TRUE(storage->writeText("localsave/game_settings.json", "{}"));
    ASSERT_TRUE(storage->writeText("localsave/user_id", "kept"));
    // The save has to die in a process of its own, so that the test survives to look at what it
    // left.
    const pid_t saver = ::fork();
    if (saver == 0) {
        const rlimit tiny{1000, 1000};
        // The signal would otherwise be able to leave a core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tiny);
        // A child inherits ignored signals, and the test before this one ignores SIGXFSZ. Without
        // the default action the write would merely fail, the child would exit normally and the
        // check of the status below would stop the test.
        std::signal(SIGXFSZ, SIG_DFL);
        // 5000 characters pass the limit of 1000 bytes, so the signal comes in the middle of the
        // write.
        Files::write(root + "/localsave/game_settings.json", std::string(5000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;

    // Alike, but files of their own: a name without its file beside it, other endings, and a random part too long or
    // too short or with a character that the saver never uses.
    const List<std::string> lookalikes{"localsave/Lit.shader",     "localsave/user_id.bak", "localsave/user_id.NzWPk5x",
                                       "localsave/user_id.NzW-k5", "user_id.Ab12Cd",        "bundles/base.draft-Ab12C"};
    for (const std::string& path : lookalikes)
        Files::write(root + "/" + path, "a file of its own");
    // In this older form the draft is known by the file beside it, user_id, and by an ending of
    // six characters.
    Files::write(root + "/localsave/user_id.NzWPk5", "half an acc");
    // There is no base.zip beside it, and it is still removed: the longer ".draft-" form needs no
    // such file.
    Files::write(root + "/bundles/base.zip.draft-Q9x0Zz", "half a bundle");
    const auto files = [&] {
        List<std::string> relative;
        for (const std::string& path : FileUtility::filesTree(*storage, ""))
            relative.push_back(FileUtility::pathRelativeTo(path, root));
        return relative;
    };
    // The five are the two saved files, the draft of the killed save and the two drafts written
    // just above.
    ASSERT_EQ(files().count(), lookalikes.count() + 5) << "the killed save's draft is there";

    // The start of the client does the clearing. Before it all the drafts are in place, and after
    // it only the lookalikes and the two saves may be left.
    restartClient();
    List<std::string> kept = lookalikes;
    kept.push_back("localsave/game_settings.json");
    kept.push_back("localsave/user_id");
    EXPECT_THAT(files(), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(storage->readText("localsave/game_settings.json"), "{}");
    EXPECT_EQ(countLogged("the draft of a save that was cut short"), 3);
    EXPECT_EQ(countLogged("Removed 'data/localsave/game_settings.json.draft-"), 1);
}

TEST_F(Storage, ReadsJsonInAnyMarkedEncodingAndLogsWhatItCannot) {
    const auto json = service<ISimpleDiskStorage>();
    // The first three bytes mark UTF-8 and must not reach the parser. The dotted key becomes an
    // entry a inside items.
    storage->writeFile("utf8.json", "\xEF\xBB\xBF{\"items.a\": \"é\"}");
    // The first two bytes mark UTF-16 with the low byte first, so each character is followed by a
    // zero byte. The s suffix is needed to keep them.
    storage->writeFile("utf16.json", "\xFF\xFE{\0'\0a\0'\0:\0'\0\xE9\0'\0}\0"s);
    storage->writeFile("broken.json", "{\"a\":");
    EXPECT_EQ(json->readObject<LoadingLabels>("utf8.json")->items.at("a"), "é");
    EXPECT_EQ(json->readJson("utf16.json")["a"], Json("é"));

    // A missing or broken file is no exception: the caller gets an empty result, and the log names
    // the file.
    EXPECT_FALSE(json->readObject<LoadingLabels>("missing.json"));
    expectError("Can't read file 'missing.json'!");
    EXPECT_TRUE(json->readJson("broken.json").isNull());
    expectError("Can't parse file 'broken.json'!");
}

TEST_F(Storage, AnOverrideChangesOnlyTheSettingsItNames) {
    const auto settings = service<ISettings>();
    const auto configuration = make<ISettings::Configuration>();
    configuration->fileServer = "files";
    // The settings work on this same object, so the test can read the merged values from its own
    // pointer below.
    settings->setServerConfiguration(configuration);
    // Taken before the merge, to show afterwards that an unnamed field keeps its value.
    const std::string version = settings->localSettings()->clientVersion;

    settings->mergeSettings(Json::parse(R"({"LocalSettings": {"remoteLogHost": "host:1", "unknown": 1},
        "TidewellServerSettings": {"lobbyServer": "lobby", "current": "other"}, "Unknown": {},
        "SceneMap": {"map": {"harbour": [{"scene": "docks", "scenes": [{"logic": "tide"}]}]}}})"));

    EXPECT_EQ(settings->localSettings()->remoteLogHost, "host:1");
    EXPECT_EQ(settings->localSettings()->clientVersion, version);
    // The lobby comes from the override, while the file server keeps the value set above.
    EXPECT_EQ(configuration->lobbyServer + configuration->fileServer, "lobbyfiles");
    // The "current" in the override does not change the name of the configuration.
    EXPECT_EQ(settings->serverConfigurationName(), "auto-server");
    EXPECT_EQ(settings->sceneMap()->map.at("harbour")[0]->scenes[0]->logic, "tide");
    EXPECT_FALSE(settings->readSettings<LocalSettings>("Settings/Missing"));
}

/// Packaged resources held in memory.
struct Packaged : IStorage {
    StringMap<std::string> files;
    std::optional<std::string> readFile(const std::string& name) override { return readText(name); }
    std::optional<std::string> readText(const std::string& name) override {
        const std::string* text = files.find(name);
        return text ? std::optional(*text) : std::nullopt;
    }
    bool fileExists(const std::string& name) override { return files.find(name) != nullptr; }
};

class PackagedSettings : public GameTest {
protected:
    Ptr<Packaged> files = make<Packaged>();
    // Has to stay below files, because members are made in the order they are declared and this
    // one is handed files.
    Ptr<Settings> settings = make<Settings>(files, service<IJsonParser>(), service<IJsonToDictionary>());
};

TEST_F(PackagedSettings, AMissingOrEmptyResourceGivesNoRecordAndIsReadAgainLater) {
    struct Case {
        std::optional<std::string> labels;
        // "none" stands for no record at all, and an empty text for a record without labels.
        std::string shown;
    };
    const Case cases[] = {
        {std::nullopt, "none"},
        {"", "none"},
        {"{}", ""},
        {R"({"items": {"ui": "loading_ui", "maps": "loading_maps"}})", "ui=loading_ui maps=loading_maps "},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.labels.value_or("missing"));
        // Each case needs new settings, since a record that was read once is kept and would answer
        // for the next case.
        files = make<Packaged>();
        settings = make<Settings>(files, service<IJsonParser>(), service<IJsonToDictionary>());
        if (next.labels)
            files->files.set(Settings::LoadingLabelsPath, *next.labels);
        const StringMap<std::string>* labels = settings->loadingLabels();
        std::string shown = labels ? "" : "none";
        // The map gives its entries in the order of the JSON, ui before maps. Without labels the
        // loop runs over a temporary empty map, which lives until the loop ends.
        for (const auto& [key, value] : labels ? *labels : StringMap<std::string>())
            shown += key + "=" + value + " ";
        EXPECT_EQ(shown, next.shown);

        files->files.set(Settings::LoadingLabelsPath, R"({"items": {"ui": "later"}})");
        // A record from the first read stays, with 0 or 2 labels, although the resource has
        // changed since. Where there was none, the resource is read again and gives its 1 label.
        EXPECT_EQ(settings->loadingLabels()->size(), labels ? labels->size() : 1);
    }
}

TEST_F(PackagedSettings, AnOverrideCanComeFromAResource) {
    // The server part of the override needs a configuration to be merged into.
    settings->setServerConfiguration(make<ISettings::Configuration>());
    files->files.set(Settings::LocalSettingsPath, R"({"clientVersion": "1.0"})");
    files->files.set("Settings/Override", R"({"TidewellServerSettings": {"lobbyServer": "lobby"},
        "LocalSettings": {"clientVersion": "2.0"}})");
    // A std::string names a resource to read the override from, where the other test passes the
    // JSON itself. A resource that is missing changes nothing.
    settings->mergeSettings(std::string("Settings/Missing"));
    settings->mergeSettings(std::string("Settings/Override"));
    EXPECT_EQ(settings->serverConfiguration()->lobbyServer, "lobby");
    EXPECT_EQ(settings->localSettings()->clientVersion, "2.0");
}

TEST(FileUtility, PathsAreTakenAsPlainText) {
    using namespace FileUtility;
    // Nothing is looked up on disk or tidied. combinePath adds a slash only when the first part
    // lacks one at its end, so "a" and "/b" give "a//b". A path that does not lie in the folder
    // comes back unchanged, the dot that withoutExtension cuts at may belong to a folder, and
    // onlyFileName also divides at a backslash.
    const std::pair<std::string, std::string> cases[] = {
        {combinePath("a/", "b"), "a/b"},
        {combinePath("a", "/b"), "a//b"},
        {combinePath("", "b"), "b"},
        {combinePath("a", ""), "a"},
        {pathRelativeTo("data/x/y", "data"), "x/y"},
        {pathRelativeTo("data/x/y", "data/"), "x/y"},
        {pathRelativeTo("data", "data"), ""},
        {pathRelativeTo("other", "data"), "other"},
        {withoutExtension("dir.old/file"), "dir"},
        {onlyFolderPath("file"), ""},
        {onlyFileName("a/b\\c.txt"), "c.txt"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(PlatformStuff, MapsDeviceLanguagesToTheGamesLocales) {
    // A language without a locale of its own falls back to en_US, and a region may map to another
    // one, pt-PT to pt_BR. For Chinese the script counts as well as the region: zh-Hant gives
    // zh_TW, and zh-Hans-HK gives zh_CN in spite of its region.
    const std::pair<const char*, const char*> cases[] = {
        {"en-GB", "en_US"}, {"nl", "en_US"},    {"", "en_US"},        {"pt-PT", "pt_BR"},      {"ru", "ru_RU"},
        {"zh", "zh_CN"},    {"zh-TW", "zh_TW"}, {"zh-Hant", "zh_TW"}, {"zh-Hans-HK", "zh_CN"}, {"fry", "en_US"}};
    for (const auto& [language, locale] : cases)
        EXPECT_EQ(PlatformStuff::languageToLocale(language), locale) << language;
}

} // namespace
} // namespace tw
