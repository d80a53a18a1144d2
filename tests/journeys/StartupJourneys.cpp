#include "FirstLesson.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/services/OutsideServices.h"
#include "engine/scene/Application.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/gui/controls/progress/SimpleProgressBar.h"
#include "game/gui/core/IGameEffects.h"
#include "game/server/http/AsyncHttpRequest.h"
#include "game/server/http/HttpTransport.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/resources/ResourceManagerHost.h"
#include "support/game/Journey.h"

#include <gmock/gmock.h>
#include <map>

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSave[] = "localsave/logbook";
constexpr char kDownloadFailed[] = "Could not download the game data.";

class StartupJourney : public Journey {
protected:
    StartupJourney() : Journey({.mountBundles = false}) {}

    Ptr<IWritableStorage> storage() const { return service<IWritableStorage>(); }

    /// The paths asked of the file server since the last call.
    List<std::string> takeDownloads() {
        List<std::string> paths;
        for (const standin::Request& request : standin().requests()) {
            if (request.name.find("/s/") != std::string::npos || request.name.find("/l10n/") != std::string::npos) {
                paths.push_back(request.name);
            }
        }
        standin().clearTraffic();
        return paths;
    }

    void waitForDialog(std::string_view text) {
        waitUntil([&] { return showsText(text); }, 60);
        waitForInterface();
        takeErrors();
    }

    void reconnect() {
        tap("MessageBoxWindow/okButton");
        waitForRestart();
    }

    /// A restart that the player asked for is logged as information; one that the game chose is an error.
    void waitForRestart(bool askedForByThePlayer = false) {
        waitUntil([&] { return !isInGame(); });
        waitForGame();
        if (!askedForByThePlayer) {
            expectError("Restarting by reasone");
        }
    }
};

TEST_F(StartupJourney, TheFirstStartAsksAndDownloadsAndLaterOnesFetchOnlyWhatIsDamaged) {
    standin().patchWebAnswer("/gdpr", {{"gdpr", true}});
    launch();
    waitForDialog("Welcome Aboard");
    checkLooks("journey-consent");
    tap("GDPRWindow/apply");
    pressBack();
    runSeconds(1);
    ASSERT_EQ(topWindowName(), "GDPRWindow");
    // The legal texts live outside the game: each tap says where it sent the page, and the back key returns.
    for (const char* button : {"GDPRWindow/_termsButton", "GDPRWindow/_privacyButton"}) {
        tap(button);
        waitForDialog("opens outside the game");
        EXPECT_TRUE(showsText("https://tidewell.example/"));
        pressBack();
        waitUntil([&] { return topWindowName() == "GDPRWindow"; });
    }
    EXPECT_EQ(Device::lastOpenedUrl(), "https://tidewell.example/privacy-policy");

    tap("GDPRWindow/agreeCheck");
    drag("GDPRWindow/ageScroll", {0, -150});
    runSeconds(1);
    tap("GDPRWindow/apply");
    waitForDialog("at least 16");
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    drag("GDPRWindow/ageScroll", {0, 300});
    runSeconds(1);
    tap("GDPRWindow/apply");

    List<float> progress{0};
    bool loadingBehindSplash = false;
    waitUntil([&] {
        const Ref<SplashScreen> splash = SplashScreen::current();
        if (splash && splash->progressBar->secondValue() != progress.back()) {
            progress.push_back(splash->progressBar->secondValue());
        }
        loadingBehindSplash = loadingBehindSplash || (splash && Application::isLoading());
        return isInGame();
    });
    EXPECT_TRUE(progress.count() > 3 && std::is_sorted(progress.begin(), progress.end()) && progress.back() == 1)
        << testing::PrintToString(progress);
    // Behind the splash screen frames run at the pace of loading, which ends with it.
    EXPECT_TRUE(loadingBehindSplash);
    // The first lesson opens with its cutscene.
    passTheIntro(*this);
    EXPECT_EQ(screenName(), "sc_region_1");
    // The last fade out of the start may still be on its way; the loading pace ends with it.
    waitUntil([] { return !Application::isLoading(); }, 5);
    saveShot("journey-first-region");
    for (const standin::Service server : standin::kPacketServices) {
        EXPECT_TRUE(standin().isConnected(server));
    }
    const List<std::string> downloads = takeDownloads();
    EXPECT_THAT(downloads, Contains(HasSubstr("/s/dict.zip")));
    EXPECT_THAT(downloads, Contains(HasSubstr("/s/bundles/Android/")));
    EXPECT_THAT(downloads, Not(Contains(HasSubstr("/s/dict/"))));

    relaunch();
    EXPECT_THAT(standin().requests("/gdpr"), IsEmpty());
    EXPECT_THAT(takeDownloads(), IsEmpty());

    const std::string gear = storage()->readFile("gear.json").value();
    storage()->writeText("gear.json", "{");
    storage()->writeText("forgotten.json", "{}");
    relaunch();
    EXPECT_THAT(takeDownloads(), ElementsAre(HasSubstr("/s/dict/gear.json")));
    EXPECT_EQ(storage()->readFile("gear.json"), gear);
    EXPECT_FALSE(storage()->fileExists("forgotten.json"));
}

TEST_F(StartupJourney, ANewFileComesAloneAndAChangedOneBringsTheArchive) {
    startAs("veteran");
    storage()->writeText(kSave, "day one");
    takeDownloads();

    standin().setDataFile("tides.json", "{}");
    relaunch();
    EXPECT_THAT(takeDownloads(), ElementsAre(HasSubstr("/s/dict/tides.json")));

    standin().setDataFile("tides.json", "{\"high\": 6}");
    relaunch();
    EXPECT_THAT(takeDownloads(), Contains(HasSubstr("/s/dict.zip")));
    EXPECT_EQ(storage()->readText("tides.json"), "{\"high\": 6}");
    EXPECT_EQ(storage()->readText(kSave), "day one");
}

TEST_F(StartupJourney, AClientEndedInAnyDownloadCompletesItNextTime) {
    storage()->writeText(kSave, "day one");
    for (const char* stage : {"/l10n/", "/s/dict.zip", "/s/bundles/"}) {
        SCOPED_TRACE(stage);
        standin().stallWeb(stage);
        launch();
        waitUntil([&] { return standin().heldWebRequests() > 0; });
        closeClient();
        standin().mendWeb();
    }
    start();
    EXPECT_EQ(storage()->readText(kSave), "day one");
    EXPECT_TRUE(storage()->fileExists("heroes.json"));
}

TEST_F(StartupJourney, ATruncatedArchiveIsAFailedDownload) {
    storage()->writeText(kSave, "day one");
    standin().failWeb("/s/dict.zip", 200, "PK\x03\x04 and then nothing");
    launch();
    waitForDialog(kDownloadFailed);
    EXPECT_FALSE(storage()->fileExists("files.txt"));

    standin().mendWeb();
    relaunch();
    EXPECT_EQ(storage()->readText(kSave), "day one");
}

// Data that came down whole but holds no region to open is damaged: the event log hears of it, and the dialog offers
// a new start.
TEST_F(StartupJourney, GameDataWithoutARegionIsReportedAsDamaged) {
    standin().editPlayer({{"quests.completed.quest_tutorial_intro_battle", "1"}, {"=storage.currentMission", ""}});
    standin().setDataFile("missions.json", R"({"dir": "no_missions"})");
    tolerateErrors("failed to get currentMission");
    launch();
    waitForDialog("The game data is damaged.");
    int reports = 0;
    for (const standin::Request& report : standin().requests("/addlog")) {
        const std::string body = report.body.dump();
        reports += body.find("ResourceDownload") != std::string::npos &&
                   body.find("Resource Check Failed") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
}

// A bundle that the file server refuses is asked for twice more before the start gives up.
TEST_F(StartupJourney, ARefusedBundleIsTriedThreeTimes) {
    standin().failWeb("/s/bundles/", 503);
    launch();
    waitForDialog(kDownloadFailed);
    std::map<std::string, int> tries;
    for (const std::string& path : takeDownloads()) {
        if (path.find("/s/bundles/") != std::string::npos) {
            ++tries[path];
        }
    }
    ASSERT_FALSE(tries.empty());
    for (const auto& [path, count] : tries) {
        EXPECT_EQ(count, ResourceManagerHost::TryCount) << path;
    }
    standin().mendWeb();
    reconnect();
}

// A file server that sends the versions list or the bundles without end, steadily and with no stall, ends the start in
// the dialog of a failed download, having cost the client no more memory than the most of a list; once the server is
// sound, the dialog's button plays.
TEST_F(StartupJourney, AnAnswerWithoutEndIsAFailedDownloadThatTheRetryMends) {
    // Bundles first, as the first start is the one that downloads them.
    for (const char* path : {"/s/bundles/", "/versions"}) {
        SCOPED_TRACE(path);
        standin().floodWeb(path);
        closeClient();
        launch();
        waitForDialog(kDownloadFailed);
        saveShot(format("journey-endless-{0}", text::replace(path, "/", "")));
        EXPECT_LE(service<HttpTransport>()->mostBytesHeld(), AsyncHttpRequest::MostListBytes);
        standin().mendWeb();
        reconnect();
        EXPECT_TRUE(isInGame());
    }
}

struct Obstacle {
    const char* name;
    const char* path;
    int status;
    const char* body;
    const char* shown;
};

class StartupObstacle : public StartupJourney, public testing::WithParamInterface<Obstacle> {};

TEST_P(StartupObstacle, IsExplainedAndReconnectingWorksOnceItIsGone) {
    standin().failWeb(GetParam().path, GetParam().status, GetParam().body);
    launch();
    waitForDialog(GetParam().shown);
    checkLooks(std::string("journey-error-") + GetParam().name);
    standin().mendWeb();
    reconnect();
}

INSTANTIATE_TEST_SUITE_P(Each, StartupObstacle,
                         testing::Values(Obstacle{"DeadRouters", "/gdpr", 503, "", "The connection was lost."},
                                         Obstacle{"EmptyRoute", "/route", 200, "{}", "The connection was lost."},
                                         Obstacle{"Maintenance", "/meta", 503, R"({"code": 101})", "dry dock"},
                                         Obstacle{"IncompleteMeta", "/meta", 200, R"({"meta": {"urls": {}}})",
                                                  kDownloadFailed},
                                         Obstacle{"RefusedLogin", "/social/application", 403, "", "Could not sign in."},
                                         Obstacle{"MissingText", "/l10n/", 404, "", kDownloadFailed},
                                         Obstacle{"MissingBundle", "/s/bundles/", 404, "", kDownloadFailed},
                                         Obstacle{"DamagedBundle", "/s/bundles/", 200, "no archive", kDownloadFailed}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Journey, ADeadRouterIsSkipped) {
    const Ptr<TidewellServerSettings> servers = service<ISettings>()->serverConfigurations();
    servers->routerUrl_0 = "https://127.0.0.1:1";
    // The statistics go to the first router until one has answered.
    tolerateErrors("Error sending event");
    start();
    EXPECT_EQ(servers->routerUrl, standin().url());
}

TEST_F(StartupJourney, AClientTooOldIsSentToTheStore) {
    standin().failWeb("/meta", 400, R"({"message": "client_version_too_old"})");
    launch();
    waitForDialog("no longer seaworthy");
    tap("ClientTooOldWindow/_openUrlButton");
    pressBack();
    runSeconds(1);
    EXPECT_EQ(topWindowName(), "ClientTooOldWindow");
    standin().mendWeb();
    relaunch();
}

TEST_F(StartupJourney, ABanLastsUntilItsEnd) {
    constexpr int kHour = 3600;
    standin().patchWebAnswer("/social/application",
                             {{"ban", {{"expired_at", standin().now() + 5 * kHour + 60}, {"reason", "cheating"}}}});
    launch();
    waitForDialog("Reason: cheating");
    EXPECT_TRUE(showsText("Time left: 5 h"));
    checkLooks("journey-error-Ban");
    advance(6 * kHour * 1000);
    reconnect();

    // A permanent ban holds whatever its end says.
    standin().patchWebAnswer(
        "/social/application",
        {{"ban", {{"expired_at", standin().now() - kHour}, {"is_permanent", 1}, {"reason", "fraud"}}}});
    closeClient();
    launch();
    waitForDialog("Reason: payment fraud");
    EXPECT_TRUE(showsText("Time left: forever"));
    EXPECT_FALSE(isInGame());
    standin().patchWebAnswer("/social/application", {{"ban", {{"is_permanent", 0}}}});
    reconnect();
}

TEST_F(StartupJourney, AShortSuspensionPingsAndALongOneRestarts) {
    pastTheFirstLesson(*this);
    start();
    const auto suspended = std::make_shared<double>();
    service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::SuspendApplication,
        [suspended](const Payload& seconds) { *suspended = seconds.as<double>(); });
    standin().clearTraffic();

    suspendFor(30);
    runSeconds(3);
    EXPECT_EQ(*suspended, 30);
    EXPECT_EQ(standin().requests("ping").size(), 1u);
    EXPECT_THAT(standin().requests("game_start"), IsEmpty());
    EXPECT_TRUE(isInGame() && !service<IGameEffects>()->inputBlocked());

    // Summer time ends while the game is away: the pause is still thirty seconds long.
    constexpr int kHour = 3600;
    suspendFor(30, -kHour);
    runSeconds(3);
    EXPECT_EQ(*suspended, 30);
    EXPECT_EQ(standin().requests("ping").size(), 2u);
    suspendFor(30, kHour);
    runSeconds(3);
    EXPECT_EQ(*suspended, 30);
    EXPECT_EQ(standin().requests("ping").size(), 3u);
    EXPECT_THAT(standin().requests("game_start"), IsEmpty());

    // Two minutes are still a short suspension; a second more is not.
    suspendFor(120);
    runSeconds(3);
    EXPECT_EQ(standin().requests("ping").size(), 4u);
    EXPECT_THAT(standin().requests("game_start"), IsEmpty());

    suspendFor(121);
    waitForRestart();
    EXPECT_EQ(standin().requests("game_start").size(), 1u);
    EXPECT_THAT(takeDownloads(), IsEmpty());
}

// Help is in reach while the game cannot start: ten seconds into the first start of an installation, at once later.
TEST_F(StartupJourney, TheSplashScreensHelpButtonWaitsOnlyOnTheFirstStart) {
    constexpr char kHelp[] = "SplashScreen/_helpButton";
    constexpr char kNoDesk[] = "The support desk is not on this device";
    standin().failWeb("/route", 200, "{}");
    launch();
    waitForDialog("The connection was lost.");
    EXPECT_FALSE(canTap(kHelp));
    runSeconds(SplashScreen::HelpButtonFirstShowDuration / 1000.0f);
    tap(kHelp);
    waitForDialog(kNoDesk);
    pressBack();
    waitUntil([&] { return !showsText(kNoDesk); });
    EXPECT_TRUE(showsText("The connection was lost."));

    closeClient();
    launch();
    waitForDialog("The connection was lost.");
    EXPECT_TRUE(canTap(kHelp));
    checkLooks("journey-splash-help");
    standin().mendWeb();
    reconnect();
}

/// The device's games service, slower than the five seconds that the start waits for it, and quick once it has
/// answered.
struct LateSignIn : IGamesSignIn {
    void signIn(Action<const std::optional<Account>&> onResult) override {
        if (answered) {
            onResult(account);
        } else {
            waiting = std::move(onResult);
        }
    }
    bool isSignedIn() const override { return answered; }
    void signOut() override { answered = false; }
    void answer() {
        answered = true;
        std::exchange(waiting, {}).callIfSet(account);
    }

    Account account{"games-captain", "Captain", "identity-of-the-captain"};
    Action<const std::optional<Account>&> waiting;
    bool answered = false;
};

// The games sign-in comes too late for the login, and its saved game is another one than the device's: the player is
// asked, and a yes restarts the game into that one.
TEST_F(StartupJourney, ALateGamesSignInOffersItsOwnSavedGame) {
    useProfile("veteran");
    const auto signIn = make<LateSignIn>();
    ioc().replace<IGamesSignIn>(signIn);
    standin().bindPlayerToGamesAccount(signIn->account.id, signIn->account.identityToken);
    const std::string saved = standin().userId();
    launch();
    waitUntil([&] { return !standin().requests("/social/application").empty(); });
    ASSERT_TRUE(signIn->waiting);
    signIn->answer();
    waitForGame();
    EXPECT_NE(service<IGameController>()->userId(), saved);
    waitForDialog("This account has another saved game");
    saveShot("journey-switch-account");
    tap("MessageBoxWindow/okButton");
    waitForRestart(true);
    EXPECT_EQ(service<IGameController>()->userId(), saved);
    runSeconds(3);
    EXPECT_FALSE(showsText("This account has another saved game"));
}

// A start that is suspended while it waits for the games sign-in goes on where it was when it comes back.
TEST_F(StartupJourney, AStartSuspendedOnTheWayGoesOn) {
    ioc().replace<IGamesSignIn>(make<LateSignIn>());
    const auto suspended = std::make_shared<double>();
    service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::SuspendApplication,
        [suspended](const Payload& seconds) { *suspended = seconds.as<double>(); });
    launch();
    waitUntil([&] { return logText().find("Waiting for social authentication") != std::string::npos; });
    suspendFor(30);
    waitForGame();
    EXPECT_EQ(*suspended, 30);
    EXPECT_THAT(standin().requests("ping"), IsEmpty());
    EXPECT_EQ(standin().requests("game_start").size(), 1u);
}

/// Each line of a versions list as the function makes it; the first line, which names the columns, stays.
std::function<std::string(const std::string&)> eachEntry(std::function<std::string(const std::string&)> rewrite) {
    return [rewrite](const std::string& list) {
        const List<std::string> lines = text::split(list, '\n');
        std::string rewritten = lines.front();
        for (int index = 1; index < lines.count(); ++index) {
            const std::string line = lines[index].starts_with('/') ? rewrite(lines[index]) : lines[index];
            rewritten += '\n' + line;
        }
        return rewritten;
    };
}

// A proxy that rewrites the server's versions list: sizes beyond 32 bits are read, and a list that cannot be read, or
// that lacks the bundles that the start needs, ends in the dialog of a failed download, whose button starts again.
TEST_F(StartupJourney, AVersionsListIsReadWithItsLargeSizesOrEndsInTheFailedDownload) {
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> rewrite;
        /// The picture of the dialog; none for a list that the start goes on with.
        const char* shot;
    } cases[] = {
        {"LargeSizes", eachEntry([](const std::string& line) { return line + "0000000000"; }), nullptr},
        {"UnreadableLine", [](const std::string& list) { return list + "\n/s/dict/tides.json 1 large\n"; },
         "journey-error-UnreadableVersions"},
        {"NoBundles",
         eachEntry([](const std::string& line) { return line.starts_with("/s/bundles/") ? std::string() : line; }),
         "journey-error-NoBundlesListed"},
    };
    for (const auto& [name, rewrite, shot] : cases) {
        SCOPED_TRACE(name);
        standin().rewriteWeb("/versions", rewrite);
        if (!shot) {
            start();
            EXPECT_THAT(storage()->readText("files.txt"), testing::Optional(HasSubstr("0000000000\n")));
            standin().mendWeb();
        } else {
            launch();
            waitForDialog(kDownloadFailed);
            checkLooks(shot);
            standin().mendWeb();
            reconnect();
        }
        EXPECT_TRUE(isInGame());
        closeClient();
    }
}

TEST_F(StartupJourney, AFatalServerErrorShowsOneDialog) {
    pastTheFirstLesson(*this);
    start();
    standin().sendPacket(standin::Service::Game, R"({"name": "FAIL", "type": "@duplicate_found"})");
    waitForDialog("Reconnect");
    runSeconds(3);
    EXPECT_EQ(gui()->currentWindowStackSize(), 1);
    takeErrors();
    reconnect();
}

// A resume leaves a failure of the start to the player's own reconnect, whichever stage it came from.
TEST_F(StartupJourney, AShortSuspensionKeepsTheDialogOfAFailedStart) {
    for (const auto& [path, body, shown] : {std::tuple{"/route", "{}", "The connection was lost."},
                                            std::tuple{"/meta", R"({"meta": {"urls": {}}})", kDownloadFailed}}) {
        SCOPED_TRACE(path);
        standin().failWeb(path, 200, body);
        launch();
        waitForDialog(shown);
        const std::size_t asked = standin().requests(path).size();
        suspendFor(30);
        runSeconds(3);
        EXPECT_EQ(standin().requests(path).size(), asked);
        EXPECT_TRUE(showsText(shown));
        standin().mendWeb();
        reconnect();
        closeClient();
    }
}

/// A wipe ordered by the server, or data from another server, takes the downloads and leaves the saves.
TEST_F(StartupJourney, AWipeAndAChangeOfServerKeepTheSaves) {
    startAs("veteran");
    storage()->writeText(kSave, "day one");
    takeDownloads();

    standin().patchWebAnswer("/social/application", {{"user", {{"data_rewrite", 1}, {"country", "ZZ"}}}});
    relaunch();
    const List<std::string> wiped = takeDownloads();
    EXPECT_THAT(wiped, Contains(HasSubstr("/s/dict.zip")));
    EXPECT_THAT(wiped, Contains(HasSubstr("/s/bundles/Android/")));
    EXPECT_EQ(storage()->readText(kSave), "day one");

    standin().patchWebAnswer("/social/application", {{"user", {{"data_rewrite", 2}, {"country", "ZZ"}}}});
    relaunch();
    EXPECT_THAT(takeDownloads(), IsEmpty());

    const std::string serverType = storage()->readText("localsave/resourcesSource.txt").value();
    storage()->writeText("localsave/resourcesSource.txt", "elsewhere");
    storage()->writeText("forgotten.json", "{}");
    relaunch();
    EXPECT_THAT(takeDownloads(), Contains(HasSubstr("/s/dict.zip")));
    EXPECT_FALSE(storage()->fileExists("forgotten.json"));
    EXPECT_EQ(storage()->readText("localsave/resourcesSource.txt"), serverType);
    EXPECT_EQ(storage()->readText(kSave), "day one");
}

TEST_F(StartupJourney, TenRestartsLeakNothing) {
    const auto restart = [&] {
        service<IGameController>()->restartTheGame(false, "save_settings");
        waitForRestart(true);
        runSeconds(1);
        return Object::liveCount();
    };
    startAs("veteran");
    restart();
    const auto settled = restart();
    for (int more = 0; more < 9; ++more) {
        restart();
    }
    EXPECT_LE(restart(), settled);
}

/// The messages that the server left while the player was away show one after another at the start, the newest first.
TEST_F(Journey, MessagesLeftByTheServerShowAtTheStartNewestFirst) {
    useProfile("veteran");
    const auto message = [&](const char* title, std::int64_t age) {
        return standin::Json{{"title", title},
                             {"message", "From the harbour master."},
                             {"status", "open"},
                             {"created_at", standin().now() - age}};
    };
    standin().editPlayer(
        {{"=direct_messages", {{"older", message("Fair winds", 7200)}, {"newer", message("Ahoy", 60)}}}});
    start();
    waitUntil([&] { return topWindowName() == "DirectMessageWindow"; });
    waitForInterface();
    EXPECT_TRUE(showsText("Ahoy"));
    tap("DirectMessageWindow/okButton");
    waitUntil([&] { return topWindowName() == "DirectMessageWindow" && showsText("Fair winds"); });
    waitForInterface();
    tap("DirectMessageWindow/okButton");
    waitUntil([&] { return standin().player("direct_messages.older.status") == "viewed"; });
    EXPECT_EQ(standin().player("direct_messages.newer.status"), "viewed");
}

} // namespace
} // namespace tw
