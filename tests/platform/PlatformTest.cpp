/*
 * Checks the services that tie the game to its device and to outside parties: statistics, partner
 * detection, notifications, sign-in, the support desk and the device's store. A test acts on a
 * service and then reads what came out of it: recorded HTTP requests, the journal of service
 * calls, the log, or callbacks gathered in lists. restartClient() plays a new start of the game,
 * after which services are fetched and listeners added again, while the files in the data folder
 * remain. The store tests build on that: they follow device_store.json, the ledger of unconfirmed
 * sales, from one start to the next and damage, replace or move it in between.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/services/LocalServices.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/platform/IUserIdentification.h"
#include "game/core/settings/ISettings.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/settings/IGameSettings.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/GameCenterMock.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/platform/HelpshiftInitialization.h"
#include "game/platform/IAuthenticationProvider.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/NotificationBridge.h"
#include "game/platform/PartnerHelper.h"
#include "game/platform/PluginsUtility.h"
#include "game/platform/SdkInitialization.h"
#include "game/platform/reminders/INotificationCenter.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/platform/store/IStoreKitBridge.h"
#include "game/startup/GameController.h"
#include "support/game/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class Platform : public GameTest {
protected:
    // Parses the latest request to /event, so an event must have been sent before this is called.
    Json lastEvent() const { return Json::parse(http().requests("/event").back()->body); }
    List<std::string> calls() const { return service<ServiceJournal>()->calls(); }
};

TEST_F(Platform, AnEventCarriesItsGroupsEvaluatedAtSendingAndTheFirstOfAKeyWins) {
    int level = 1;
    const Ptr<IStatDataAggregator> groups = service<IStatDataAggregator>();
    // The lambda holds `level` by reference and is registered while it is 1. The event carries 7,
    // the value at sending, which shows that registering does not read it.
    groups->registerFieldValue(FieldGroups::BattlePvE, "level", EventFieldType::ui8, [&level] { return Json(level); });
    groups->registerFieldValue(FieldGroups::BattlePvE, "window/pd", Json("from the group"));
    groups->registerFieldValue(FieldGroups::BattlePvP, "unasked", Json(1));
    level = 7;

    // The event's own project, site and type come first, then the sender's fields, then those of
    // the groups asked for. So "forged" loses to client_ui, and "from the group" loses to "gear".
    // The field of BattlePvP stays out, since that group is not named here.
    service<IStat>()->sendEvent({StatEventType::client_ui, {{"window/pd", "gear"}, {"type", "forged"}}},
                                {FieldGroups::BattlePvE});

    // The body is compared as text, so the order of the keys is checked too. The type given at
    // registration becomes part of the key: "level" with ui8 goes out as "level/ui8".
    EXPECT_EQ(lastEvent().dump(), R"({"project":"TidewellDEV","site":"MobileDevice","type":"client_ui",)"
                                  R"("window/pd":"gear","level/ui8":7,"v":2})");
    http().answer("/event", 503, "busy");
    expectError("Error sending event: busy");
}

// A code given apart makes the same key as one written into the name; a site of the sender's own stays.
TEST_F(Platform, AnEventKeepsItsOwnSiteAndGoesNowhereWithoutAProject) {
    // Both device entries come to the key "device/s", so "first" stays and "second" is dropped. A
    // field with an empty value is not dropped: it goes out as null.
    StatEvent event("harbour_visit", {{"device/s", "first"}, {"device", EventFieldType::s, "second"}, {"none", {}}});
    event.site = "Quay";
    service<IStat>()->sendEvent(event, {FieldGroups::BattleClanWar});
    EXPECT_EQ(lastEvent().dump(),
              R"({"project":"TidewellDEV","site":"Quay","type":"harbour_visit","device/s":"first","none":null,"v":2})");

    // One event has already gone out, so the count is taken here and must not grow once the
    // project is empty. The refusal shows only in the log.
    const std::size_t sent = http().requests("/event").count();
    service<IStat>()->setProject("");
    service<IStat>()->sendEvent({StatEventType::client_ui, {}}, {});
    EXPECT_EQ(http().requests("/event").count(), sent);
    expectError("Project, site and type must be defined");
}

TEST_F(Platform, AFailedEventIsLoggedAndLostWhileTheNextOnesStillGo) {
    const auto sent = [this] { return http().requests("/event").count(); };
    service<IStat>()->sendEvent({StatEventType::client_ui, {{"n", 0}, {"uid/s", "player-42"}}}, {});
    // Fails the first event before the second is sent, so the second shows that a failure does not
    // stop the sender.
    http().answer("/event", 503, "away");
    service<IStat>()->sendEvent({StatEventType::client_ui, {{"n", 1}}}, {});
    EXPECT_EQ(sent(), 2);
    EXPECT_EQ(lastEvent()["n"], 1);
    // This one ends with status 0 and a timeout text in place of a server's reply. Both kinds of
    // failure are logged with their text.
    http().answer("/event", 0, "The request has timed out");
    advance(60000);
    EXPECT_EQ(sent(), 2) << "nothing is tried again";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Error sending event: away"),
                                          HasSubstr("Error sending event: The request has timed out")));
    // The failed first event carried this id in its fields, so the error may name the reason but
    // not the contents of the event.
    EXPECT_THAT(logText(), Not(HasSubstr("player-42")));
}

TEST_F(Platform, StartUpStepsGainTheLoginAndTheRestartMark) {
    using enum InitStatHelper::InitStep;
    InitStatHelper::init();
    // The list is read as names and values in turn: "status/pd" takes "rqst", and the third entry,
    // which has no value after it, is left out, as the list of keys below shows.
    InitStatHelper::sendEvent(run_step_client_meta, {"status/pd", "rqst", "a name without a value"});
    // The type is the step's name with dots for underscores. The quit event further down gives the
    // step in "step/pd" with its underscores kept.
    EXPECT_EQ(lastEvent()["type"], "run.step.client.meta");
    EXPECT_THAT(lastEvent().keys(), ElementsAre("project", "site", "type", "device/s", "env/pd", "timer/ui64",
                                                "os_version/pd16", "realm/pd", "status/pd", "v"));

    // Fields added here go with the steps sent afterwards: "uid/s" is missing from the keys above
    // and is "42" below.
    InitStatHelper::addAdditionalFields("42", 3, 1700000000, "", "", "1.0");
    InitStatHelper::setSceneOpenedSended(true);
    // The restart mark is expected to be 1 below although the last call passes false.
    InitStatHelper::setSceneOpenedSended(false);
    InitStatHelper::sendEvent(run_step_client_scene);
    EXPECT_EQ(lastEvent()["uid/s"], "42");
    EXPECT_EQ(lastEvent()["restart/ui8"], 1);

    // Quitting tells the step the player left at, by its own name.
    InitStatHelper::sendEvent(run_step_client_partner_received);
    EXPECT_EQ(lastEvent()["type"], "run.step.client.partner.received");
    service<IApplicationBehaviour>()->onQuit();
    EXPECT_EQ(lastEvent()["type"], "run.step.client.quit");
    EXPECT_EQ(lastEvent()["step/pd"], "run_step_client_partner_received");
}

TEST_F(Platform, ThePartnerIsCutFromItsMarkersOnlyWhenTheyAreInOrder) {
    // The partner is the text between "StartPartner_" and "_EndPartner". In the third case the two
    // markers share one underscore: the first fills positions 0 to 12 and the second begins at 12,
    // so nothing lies between them and the answer is kept whole, as it is when the end comes
    // before the start. "NONE" stands for no campaign and becomes "Viral".
    const std::pair<std::string, std::string> cases[] = {
        {"x StartPartner_gulls_EndPartner y", "gulls"},
        {"_EndPartner then StartPartner_", "_EndPartner then StartPartner_"},
        {"StartPartner_EndPartner", "StartPartner_EndPartner"},
        {"NONE", "Viral"},
    };
    for (const auto& [answer, partner] : cases) {
        // The first answer is final within one run of the client, so each case needs a fresh one.
        // The empty partner checked below shows that nothing is carried over from the case before.
        restartClient();
        const Ptr<IAppsFlyerTidewell> source = service<IAppsFlyerTidewell>();
        PartnerHelper::addNewPartner(source);
        EXPECT_EQ(PartnerHelper::partner(), "");
        source->setPartner(answer);
        source->setPartner("a second answer is not heard");
        EXPECT_EQ(PartnerHelper::partner(), partner);
    }
}

TEST_F(Platform, ASourcesPartnerIsTheFirstAnswerAndTheSavedOneTellsANewPartner) {
    const Ptr<IAppsFlyerTidewell> campaign = service<IAppsFlyerTidewell>();
    const auto link = make<FacebookAppLinkPartner>();
    const auto deferred = make<FacebookDefferedPartner>();
    for (const Ptr<IPartnerSource>& source : List<Ptr<IPartnerSource>>{campaign, link, deferred}) {
        PartnerHelper::addNewPartner(source);
    }
    // "none" counts as an answer with no partner in it, so the search goes on to the next source.
    campaign->setPartner("none");
    FacebookInitialization::AppLinkCallback("tidewell://invite/spring?from=7");
    // The sources are asked in the order of the list. The campaign's answer is empty, so the
    // link's is taken; without the link only the deferred source is left, which has not answered.
    EXPECT_EQ(PartnerHelper::getPartnerFromSource({campaign, link, deferred}), "tidewell_invite_spring");
    EXPECT_EQ(PartnerHelper::getPartnerFromSource({campaign, deferred}), "") << "an empty answer and none at all";

    EXPECT_TRUE(PartnerHelper::isNewPartner("tidewell_invite_spring")) << "nothing is saved yet";
    // A partner is new when it differs from the saved one, so saving this name makes it known
    // while "Viral" stays new.
    PartnerHelper::writeNewPartner("tidewell_invite_spring");
    EXPECT_FALSE(PartnerHelper::isNewPartner("tidewell_invite_spring"));
    EXPECT_TRUE(PartnerHelper::isNewPartner("Viral"));
}

TEST_F(Platform, TheLoginWaitsForEveryPrioritySourceButNotForEver) {
    PartnerHelper::addNewPartner(service<IAppsFlyerTidewell>());
    PartnerHelper::addNewPartner(make<FacebookAppLinkPartner>());
    service<IAppsFlyerTidewell>()->init();

    // Neither source has answered, so this wait can end only by its limit of 2000 ms. The clock is
    // moved 1 ms past it.
    const Ptr<ICoroutineInstruction> wait = PartnerHelper::waitForPartner(2000);
    EXPECT_FALSE(wait->ready());
    advance(2001);
    EXPECT_TRUE(wait->ready());

    // An answer that comes after the wait has run out is still taken as the partner.
    FacebookInitialization::AppLinkCallback("tidewell://invite/spring?from=7");
    EXPECT_EQ(PartnerHelper::partner(), "tidewell_invite_spring");
}

TEST_F(Platform, APartnerThatComesAfterTheLoginBringsOneMoreLoginUntilALoginHasSentOne) {
    const auto logins = [&] { return server().logins(); };
    const Ptr<IAppsFlyerTidewell> campaign = service<IAppsFlyerTidewell>();
    const auto link = make<FacebookAppLinkPartner>();
    PartnerHelper::addNewPartner(campaign);
    PartnerHelper::addNewPartner(link);
    // Sets the flag without a real login, so the server's count starts at 0 and a login seen below
    // was brought by the partner.
    PartnerHelper::setSocialAuthenticated(true);
    campaign->setPartner("StartPartner_gulls_EndPartner");
    settle();
    EXPECT_EQ(logins(), 0) << "the link has not answered yet";
    EXPECT_FALSE(PartnerHelper::isPriorityPartnerReceived());
    EXPECT_FALSE(PartnerHelper::isAllPartnersReceived());
    // An empty link is still an answer. It completes the set of sources and so brings the login,
    // while the partner stays "gulls" from the campaign.
    FacebookInitialization::AppLinkCallback("");
    settle();
    EXPECT_EQ(logins(), 1);
    EXPECT_TRUE(PartnerHelper::isAllPartnersReceived());
    EXPECT_EQ(PartnerHelper::partner(), "gulls");

    // Once a login has sent the partner, a source heard later brings none.
    restartClient();
    const Ptr<IAppsFlyerTidewell> again = service<IAppsFlyerTidewell>();
    PartnerHelper::addNewPartner(again);
    PartnerHelper::setSocialAuthenticated(true);
    // All that the first half needed for a login is there again, with the one source about to
    // answer. This flag is what keeps the count at 0.
    PartnerHelper::setPartnerSended(true);
    EXPECT_TRUE(PartnerHelper::partnerSended() && PartnerHelper::socialAuthenticated());
    again->setPartner("gulls");
    settle();
    EXPECT_EQ(server().logins(), 0);
}

TEST_F(Platform, MilestonesLeaveOnlyFromTheProductionServer) {
    FirebaseInitialization::init();
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    // Raised under the test configuration, so it must leave no call in the journal. The name of
    // the configuration changes after init() and the second event does get through, so the name is
    // looked at when an event comes and not just once at the start.
    bus->executeEventImmediately(GlobalEventsName::CustomThirdpartyEvent, "while_testing");
    service<ISettings>()->setServerConfigurationName("production");
    bus->executeEventImmediately(GlobalEventsName::CustomThirdpartyEvent, "expected_loyal");
    EXPECT_THAT(calls(), ElementsAre("analytics.report expected_loyal"));
}

TEST_F(Platform, TheNotificationBridgeCountsWholeSecondsKeepsGroupsAndTakesOneTokenARegistration) {
    const Ptr<NotificationBridge> bridge = service<NotificationBridge>();
    // The status before any registration. It turns to Available below, once a token has come.
    EXPECT_EQ(bridge->dependencyStatus(), NotificationBridge::DependencyStatus::UnavailableOther);
    EXPECT_FALSE(bridge->popNotifications().has_value()) << "no list, which an empty one would not say";
    EXPECT_FALSE(bridge->peekNotifications().has_value());

    const DateTime now = clock()->utcNow();
    // Delays are cut to whole seconds towards zero: 1900 ms becomes 1000, -500 becomes 0 and -1500
    // becomes -1000. Rounding down would give -1000 and -2000 for the last two. A time already
    // past is still scheduled, and ids count up from 0.
    for (const auto& [milliseconds, group] : {std::pair(1900, "chest"), {-500, "chest"}, {-1500, "stamina"}}) {
        bridge->scheduleNotification(now + TimeSpan::fromMilliseconds(milliseconds), "Wake", "Tidewell", group, "wake");
    }
    // An unknown group cancels nothing and raises no error. "chest" owns the ids 0 and 1, so both
    // of its calls cancel both, and id 2 of "stamina" stays scheduled.
    bridge->cancelAllLocalNotificationsInGroup("unknown");
    bridge->cancelAllLocalNotificationsInGroup("chest");
    bridge->cancelAllLocalNotificationsInGroup("chest");
    EXPECT_THAT(calls(), ElementsAre("alarms.schedule 0 in 1000 ms", "alarms.schedule 1 in 0 ms",
                                     "alarms.schedule 2 in -1000 ms", "alarms.cancel 0", "alarms.cancel 1",
                                     "alarms.cancel 0", "alarms.cancel 1"))
        << "a group's ids stay recorded until all are cancelled";

    List<std::string> tokens;
    bridge->onRemoteNotificationRegistered += [&](const std::string& token) { tokens.push_back(token); };
    bridge->registerForRemoteNotifications();
    // Comes with no new registration, so it is not passed on and the list still holds one token.
    // The second registration below lets one more through.
    service<IPushMessaging>()->onToken("a second token");
    EXPECT_EQ(bridge->dependencyStatus(), NotificationBridge::DependencyStatus::Available);
    EXPECT_THAT(tokens, ElementsAre("push-" + Device::id()));
    bridge->registerForRemoteNotifications();
    EXPECT_EQ(tokens.count(), 2);
}

TEST_F(Platform, TheNotificationCentreHandsTheBridgeUtcAndPassesOnItsToken) {
    const Ptr<INotificationCenter> centre = service<INotificationCenter>();
    // With an offset of five hours a local time passed on unchanged would be due in 7 hours. The
    // journal must show 7200000 ms, the 2 hours asked for, and 10800000 ms for the 3 hours given
    // in UTC.
    clock()->setUtcOffset(TimeSpan::fromHours(5));
    centre->scheduleNotification(clock()->localNow() + TimeSpan::fromHours(2), "Wake", "Tidewell", "chest", "wake");
    centre->scheduleNotificationUtc(clock()->utcNow() + TimeSpan::fromHours(3), "Wake", "Tidewell", "chest", "wake");
    const LocalAlarmService::Alarm alarm = service<IAlarmService>().as<LocalAlarmService>()->alarms().front();
    EXPECT_EQ(std::tie(alarm.ticker, alarm.title, alarm.subTitle, alarm.timeInterval, alarm.removeDelay),
              std::make_tuple("Wake", "Tidewell", "Wake", 0, 0))
        << "the text is the ticker and the sub-title; a reminder neither repeats nor takes itself down";
    centre->cancelAllLocalNotificationsInGroup("chest");
    EXPECT_THAT(calls(), ElementsAre("alarms.schedule 0 in 7200000 ms", "alarms.schedule 1 in 10800000 ms",
                                     "alarms.cancel 0", "alarms.cancel 1"));

    List<std::string> tokens;
    centre->onRemoteNotificationRegistered += [&](const std::string& token) { tokens.push_back(token); };
    centre->registerForRemoteNotifications();
    EXPECT_THAT(tokens, ElementsAre("push-" + Device::id()));
    // The centre also keeps the token, for callers that ask after the event has gone by.
    EXPECT_EQ(centre->remoteNotificationToken(), tokens.front());
}

TEST_F(Platform, ARefusedSignInIsRememberedAndTimesOut) {
    // Answers at once, and with no account, as a refused sign-in does.
    struct Refusing : IGamesSignIn {
        void signIn(Action<const std::optional<Account>&> onResult) override { onResult(std::nullopt); }
        bool isSignedIn() const override { return false; }
        void signOut() override {}
    };
    // Put in place before the provider is asked for, so that the provider works with this sign-in.
    ioc().replace<IGamesSignIn>(make<Refusing>());
    const Ptr<IAuthenticationProvider> provider = service<IAuthenticationProvider>();
    provider->authenticate([] { ADD_FAILURE() << "a failure is not done"; });
    // The limit is in seconds and the clock below moves in milliseconds: 5001 is just past it. The
    // refusal has already come, yet it does not end the wait. Only the limit does, and timeout()
    // tells that it did.
    const Ptr<IWaitWithTimeout> wait = provider->waitForAuthentication(5);
    EXPECT_FALSE(wait->ready());
    advance(5001);
    EXPECT_TRUE(wait->ready() && wait->timeout());

    restartClient();
    // The refusal was saved in the settings and outlives the restart. With it in place the next
    // wait is ready at once and does not run to its limit.
    EXPECT_FALSE(service<IGameSettings>()->settings()->googlePlayAskAuth);
    service<IAuthenticationProvider>()->authenticate();
    EXPECT_TRUE(service<IAuthenticationProvider>()->waitForAuthentication(5)->ready());
    EXPECT_THAT(logText(), Not(HasSubstr(service<IAuthenticationProvider>()->authenticationToken())));
}

TEST(PluginsUtility, ReadsNativeRecordsOneAfterAnother) {
    // With a 4-byte int a Pair ends in two bytes of padding, so the second record begins at byte 8
    // and not at 6. Checking the values of read[1] shows that the reader steps by the size of the
    // whole struct.
    struct Pair {
        int a;
        short b;
    };
    const Pair native[] = {{1, 2}, {3, 4}, {5, 6}};
    // Two of the three records are asked for, so the count given decides and not the length of the
    // array.
    const List<Pair> read = PluginsUtility::marshalArray<Pair>(native, 2);
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read[1].a, 3);
    EXPECT_EQ(read[1].b, 4);
    // A null pointer gives an empty list even with a count of 3. A count of 0 does the same, and
    // only a negative count is an error.
    EXPECT_TRUE(PluginsUtility::marshalArray<Pair>(nullptr, 3).empty());
    EXPECT_TRUE(PluginsUtility::marshalArray<Pair>(native, 0).empty());
    EXPECT_THROW(PluginsUtility::marshalArray<Pair>(native, -1), std::invalid_argument);
}

TEST_F(Platform, ASignInKeepsItsUserAndTokenUntilTheProofIsDroppedAndASignOutWithoutOneChangesNothing) {
    // Signs in at once but reports that nobody is signed in. The provider therefore holds an
    // account that the service does not know of, which is the state that the logout at the end
    // needs.
    struct Accepting : IGamesSignIn {
        void signIn(Action<const std::optional<Account>&> onResult) override { onResult(Account{"g7", "Mara", "tok"}); }
        bool isSignedIn() const override { return false; }
        void signOut() override { ADD_FAILURE() << "nobody is signed in"; }
    };
    ioc().replace<IGamesSignIn>(make<Accepting>());
    const Ptr<IAuthenticationProvider> provider = service<IAuthenticationProvider>();
    EXPECT_EQ(provider->authenticationToken(), "") << "before any sign-in";
    // Three outcomes are told apart: no value before any sign-in, then true or false once there is
    // an answer.
    EXPECT_FALSE(provider->authenticated().has_value());
    EXPECT_FALSE(provider->authenticationTimeout());
    // Counts the callbacks of all three calls, so each check below shows that its call ran its
    // callback exactly once: 1 after the sign-in, 2 after the verification data, 3 after the
    // logout.
    int done = 0;
    provider->authenticate([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(provider->authenticated(), true);
    EXPECT_EQ(provider->user()->alias, "Mara");
    EXPECT_EQ(provider->authenticationToken(), "tok");

    provider->getVerificationData([&] { ++done; }, [] { ADD_FAILURE() << "never an error"; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(provider->serverAuthenticationData()) << "the proof is dropped";

    // Not signed in with the service: only the callback runs.
    service<IGameSettings>()->settings()->googlePlayAskAuth = false;
    provider->logout([&] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_FALSE(service<IGameSettings>()->settings()->googlePlayAskAuth);
    EXPECT_EQ(provider->authenticated(), true);
}

TEST_F(Platform, TheMockSignsItsUserInOnTheNextTick) {
    // Built directly and not fetched as the bound provider, so the mock is tested whichever
    // provider the game binds.
    const Ptr<IAuthenticationProvider> provider = ioc().instantiate<GameCenterMock>();
    std::string signedIn;
    // The callback reads the user, so the mock must have set it before it calls back.
    provider->authenticate([&] { signedIn = provider->user()->id; });
    EXPECT_FALSE(provider->serverAuthenticationData());
    // Moves the clock by nothing and only lets the waiting work run. Until then there is no
    // authentication data, and the callback has not been called.
    advance(0);
    EXPECT_EQ(signedIn, "mock_id");
    EXPECT_TRUE(provider->serverAuthenticationData());
    EXPECT_FALSE(provider->authenticated().has_value()) << "the mock gives no outcome";
}

TEST_F(Platform, TheSupportDeskIsInstalledOnceAndAnnouncesItsCount) {
    List<std::string> counts;
    // Added before the component is spawned, so that the first count announced is heard.
    service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::HelpshiftNotificationUpdate,
        [&](const Payload& count) { counts.push_back(count.as<std::string>()); });
    spawn("HelpshiftInitialization: {}");
    runFrames(1);
    HelpshiftHelper::showFAQ(HelpshiftHelper::HelpshiftFAQHowToUpdateID);
    settle();

    // Both the component and the FAQ request need an installed desk, yet it must be installed only
    // once.
    EXPECT_EQ(calls().countIf([](const std::string& call) { return call == "support.install"; }), 1);
    EXPECT_THAT(calls(), Contains("support.showFaq 102"));
    EXPECT_THAT(counts, ElementsAre("0", "0"));
}

// The country rule decides where a whole country's help requests go: to the contact page, or to the desk.
TEST_F(Platform, TheSupportDeskGivesWayToTheContactPageForOneCountryAndIsToldThePlayerOnceLoggedIn) {
    // Records just the calls that a request for help makes. The rest do nothing, so that starting
    // up leaves no entries in the list.
    struct Desk : ISupportDesk {
        List<std::string> calls;
        void install() override {}
        void setMetaData(const std::string&) override { calls.push_back("metadata"); }
        void showConversation() override { calls.push_back("conversation"); }
        void showFaq(const std::string& entry) override { calls.push_back("faq " + entry); }
        void registerDeviceToken(const std::string&) override {}
        void requestUnreadCount(Action<int>) override {}
        void onApplicationQuit() override {}
    };
    const auto desk = make<Desk>();
    ioc().replace<ISupportDesk>(desk);
    GameController::Session& session = service<IGameController>().as<GameController>()->session();
    session.userCountry = "RU";
    // False has to come first: that round expects that no address has been opened yet, and the
    // round with true opens one.
    for (const bool useOndrelHelp : {false, true}) {
        SCOPED_TRACE(useOndrelHelp);
        session.useOndrelHelp = useOndrelHelp;
        HelpshiftHelper::showConversation();
        HelpshiftHelper::showFAQ("");
        settle();
        if (useOndrelHelp) {
            // The exchange empties the list while reading it, so each round is checked on its own
            // calls.
            EXPECT_THAT(std::exchange(desk->calls, {}), testing::IsEmpty());
            EXPECT_EQ(Device::lastOpenedUrl(), service<ISettings>()->serviceSettings()->contactUrl);
        } else {
            // The player's data is handed over before each request, not once for both. The entry
            // asked for was empty, so "faq " has nothing after its space.
            EXPECT_THAT(std::exchange(desk->calls, {}), ElementsAre("metadata", "conversation", "metadata", "faq "));
            EXPECT_TRUE(Device::lastOpenedUrl().empty());
        }
    }

    // The session has no user id yet, so the device is all that can be told.
    const std::string device = service<IUserIdentification>()->getUserId();
    EXPECT_EQ(HelpshiftHelper::getCommonMetaData(), Json::object({{"device-id", device}}));
    session.userId = "42";
    // The paid type goes out twice: as the number 3 and within the tag "tier_3".
    session.paidType = 3;
    EXPECT_EQ(HelpshiftHelper::getCommonMetaData(), Json::object({{"user-id", "42"},
                                                                  {"additional_data", 3},
                                                                  {"isSocialAuthenticated", 0},
                                                                  {"hs-tags", Json::array({"tier_3"})},
                                                                  {"device-id", device}}));
}

TEST_F(Platform, AnInstallThatFailedOnTheKnownTokenLeavesOneTokenSubscription) {
    struct Desk : ISupportDesk {
        int registrations = 0;
        void install() override {}
        void setMetaData(const std::string&) override {}
        void showConversation() override {}
        void showFaq(const std::string&) override {}
        void registerDeviceToken(const std::string&) override {
            // Counted before the throw, so the failed attempt is the first of the registrations
            // checked below.
            if (++registrations == 1)
                throw std::runtime_error("the desk is not ready");
        }
        void requestUnreadCount(Action<int>) override {}
        void onApplicationQuit() override {}
    };
    const auto desk = make<Desk>();
    ioc().replace<ISupportDesk>(desk);
    const Ptr<INotificationCenter> notifications = service<INotificationCenter>();
    // The token is known before the desk is first used, so the installation registers it straight
    // away and runs into the failure.
    notifications->registerForRemoteNotifications();
    settle();
    ASSERT_FALSE(notifications->remoteNotificationToken().empty());

    // The first call fails on registration 1. The second tries again and makes registration 2, and
    // the third finds the desk installed and adds none.
    HelpshiftInitialization::updateNotificationCount();
    expectError("HELPSHIFT ERROR the desk is not ready");
    HelpshiftInitialization::updateNotificationCount();
    HelpshiftInitialization::updateNotificationCount();
    EXPECT_EQ(desk->registrations, 2);
    // A new token reaches the desk once for each subscription. Had the failed attempt left its own
    // behind, this would bring the count to 4 and not 3.
    notifications->registerForRemoteNotifications();
    settle();
    EXPECT_EQ(desk->registrations, 3);
}

// The ledger texts written out further down spell this id in full, so the two must be changed
// together.
constexpr char kProduct[] = "tidewell.gems.5";

/// The device's store as the game binds it; what it tells goes into `heard`: the product and order of each sale, the
/// reason of each failure. Each sale's record, which ends it, goes into `records`.
Ptr<IStoreKitBridge> listenToTheStore(List<std::string>& heard, List<std::string>* records = nullptr) {
    // Call this once for each start: a second call on the same store would add the listeners again
    // and enter each sale twice. Both lists are held by reference, so they must outlive the store
    // that tells them.
    const Ptr<IStoreKitBridge> store = service<IStoreKitBridge>();
    store->onPurchased += [&heard, records](const std::string& record, const std::string& id, const std::string&) {
        // An entry is the product, a space and the order id taken from the sale's record, so two
        // entries are equal only if they tell of the same sale.
        heard.push_back(id + " " + Json::parse(record)["orderId"].asString());
        if (records) {
            records->push_back(record);
        }
    };
    store->onError +=
        [&heard](const std::string&, const std::string&, const std::string& reason) { heard.push_back(reason); };
    // Opened after the listeners are added, because a ledger that cannot be read is told while the
    // store opens and would otherwise go unheard.
    store->init(kProduct, IStoreKitBridge::ProductType::Consumable);
    return store;
}

TEST_F(Platform, APurchaseStaysUnfinishedAcrossARestartUntilItIsConfirmed) {
    List<std::string> heard;
    List<std::string> records;
    const auto listen = [&] { return listenToTheStore(heard, &records); };
    listen()->purchaseProduct(kProduct, "order-1");
    ASSERT_EQ(heard.count(), 1);
    const std::string sale = heard.front();

    restartClient();
    Ptr<IStoreKitBridge> store = listen();
    // Hands the unconfirmed sale over again with the same order, hence `sale` twice in the list
    // below.
    store->triggerUnfinishedTransactions();
    // Refused, since the first sale of this product is still open. Once that one is finished, the
    // next purchase goes through.
    store->purchaseProduct(kProduct, "order-2");
    store->finishTransaction(records.back(), kProduct);
    store->purchaseProduct(kProduct, "order-3");
    EXPECT_THAT(heard, ElementsAre(sale, sale, "DuplicateTransaction", testing::_));
    EXPECT_NE(heard.back(), sale) << "every sale has an order of its own";

    // `records.back()` is now the sale of "order-3". A finish must name both the sale and its
    // product, so this call leaves the sale open and the next one ends it.
    store->finishTransaction(records.back(), "tidewell.unknown.9");
    EXPECT_EQ(service<IDeviceStore>()->unfinished().count(), 1) << "a sale ended under a product it is not of";
    store->finishTransaction(records.back(), kProduct);
    restartClient();
    heard.clear();
    listen()->triggerUnfinishedTransactions();
    EXPECT_TRUE(heard.empty()) << "a confirmed sale is not delivered again";
    EXPECT_TRUE(http().requests("/sale").empty()) << "the device's store tells no server";
}

// A sale that the device cannot keep until it is confirmed fails at once, as the store's own failures do, and leaves
// the product to be bought again once the data folder takes it.
TEST_F(Platform, ASaleThatTheLedgerCannotKeepFailsAndLeavesTheProductForSale) {
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    List<std::string> heard;
    const Ptr<IStoreKitBridge> store = listenToTheStore(heard);
    std::filesystem::create_directories(ledger); // a folder where the file should be: no writer gets past it
    store->purchaseProduct(kProduct, "order-1");
    ASSERT_THAT(heard, ElementsAre("Unknown"));
    EXPECT_THAT(calls(), Contains(HasSubstr("store.ledgerUnwritable")));

    // The folder is empty, so a plain remove takes it away and the ledger can be written in its
    // place.
    std::filesystem::remove(ledger);
    store->purchaseProduct(kProduct, "order-2");
    ASSERT_EQ(heard.count(), 2);
    EXPECT_THAT(heard.back(), HasSubstr(kProduct)) << "sold, not refused as a duplicate";
    restartClient();
    heard.clear();
    listenToTheStore(heard)->triggerUnfinishedTransactions();
    // The failed purchase must leave nothing behind: two entries here would mean that a sale
    // reported as failed was delivered after all.
    EXPECT_EQ(heard.count(), 1) << "only the sale that was kept comes again";
}

// A ledger cut short is set aside whole, for support to find the sales that it held; the game hears of it once, as the
// store opens; and the store sells on with a ledger of its own, under order ids that the lost one never gave, since the
// server pays each order once.
TEST_F(Platform, AnUnreadableLedgerIsSetAsideAndToldOnceAndNoOrderIdComesTwice) {
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    List<std::string> heard;
    listenToTheStore(heard)->purchaseProduct(kProduct, "order-1");
    ASSERT_EQ(heard.count(), 1);
    const std::string lostSale = heard.front();
    const std::string whole = Files::read(ledger);
    // Half of a JSON object lacks its closing brace, so the text no longer parses.
    const std::string cut = whole.substr(0, whole.size() / 2);
    Files::write(ledger, cut);

    restartClient();
    heard.clear();
    const Ptr<IStoreKitBridge> store = listenToTheStore(heard);
    // Nothing but opening the store has happened since the restart, so it is the opening that
    // tells. The sale in the lost ledger is not handed over.
    EXPECT_THAT(heard, ElementsAre(IDeviceStore::RecordsUnreadable));
    List<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(Device::dataFolder())) {
        // The name has more after this prefix, so the folder is searched for it. Exactly one such
        // file may be there.
        if (entry.path().filename().string().starts_with("device_store-unreadable-")) {
            setAside.push_back(entry.path().string());
        }
    }
    ASSERT_EQ(setAside.count(), 1);
    EXPECT_EQ(Files::read(setAside.front()), cut) << "kept as it was";
    store->purchaseProduct(kProduct, "order-2");
    ASSERT_EQ(heard.count(), 2);
    const std::string newSale = heard.back();
    EXPECT_NE(newSale, lostSale) << "an order id that the server has paid already";

    restartClient();
    heard.clear();
    listenToTheStore(heard)->triggerUnfinishedTransactions();
    // Shows two things at once: the sale made after the loss was written to a readable ledger, and
    // the file set aside is not reported at a later start.
    EXPECT_THAT(heard, ElementsAre(newSale)) << "the new ledger keeps its sale, and nothing is told again";
}

/// The products of the store's unfinished sales.
List<std::string> keptSales() {
    // Asks for the store anew on each call, so after a restart it tells what the new start has
    // loaded.
    return service<IDeviceStore>()->unfinished().map([](const IDeviceStore::Product& sale) { return sale.id; });
}

// The server pays an order id once, so a sale under one that it has seen brings nothing. No ledger that a start finds
// brings one back: an older copy put back, as from a backup or after a rename that a power cut undid; one whose count a
// flipped bit renamed; or one that a second game, on the same data folder, writes beside the first.
TEST_F(Platform, NoOrderIdComesTwiceWhateverLedgerAStartFinds) {
    constexpr int kSales = 100;
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    List<std::string> orders;
    const auto open = [&] {
        const Ptr<IDeviceStore> store = service<IDeviceStore>();
        // Sales of every store opened here go into the one list, so an order id repeated between
        // two games is found as well as one repeated by a single game.
        store->onPurchased += [&orders](const IDeviceStore::Product& sale) { orders.push_back(sale.transactionId); };
        store->fetch({{kProduct, false}}, [](const std::string&) {});
        return store;
    };
    Ptr<IDeviceStore> store = open();
    Ptr<IDeviceStore> secondGame;
    std::string backup;
    for (int sale = 0; sale < kSales; ++sale) {
        // Each ten sales go through the same damage: the ledger is copied before sale 2, put back
        // before sale 5 and altered before sale 8. The copy put back knows nothing of sales 2, 3
        // and 4, so a store that trusted its count alone would give their ids again. The copy is
        // always made before it is first needed.
        if (sale % 10 == 2) {
            backup = Files::read(ledger);
        } else if (sale % 10 == 5) {
            Files::write(ledger, backup);
            restartClient();
            store = open();
        } else if (sale % 10 == 8) {
            std::string flipped = Files::read(ledger);
            if (const std::size_t at = flipped.find("\"sales\""); at != std::string::npos) {
                // Position 5 from the opening quote is the last letter, so "sales" becomes
                // "saleq". The two letters differ in one bit, and the text still parses as JSON
                // with its count under a name that the store does not know.
                flipped[at + 5] = 'q';
            }
            Files::write(ledger, flipped);
            restartClient();
            store = open();
        }
        if (sale == kSales / 2) {
            // This one stays open, as a game told that it is played elsewhere stays, while another starts.
            secondGame = store;
            restartClient();
            store = open();
        }
        // From sale 50 on the two games take turns: odd sales go to the game left open, even ones
        // to the latest start. The later restarts replace only `store`, so the second game goes on
        // with what it knew at sale 50.
        const Ptr<IDeviceStore>& seller = secondGame && sale % 2 ? secondGame : store;
        seller->purchase(kProduct, "order");
        // Confirmed at once, because an open sale of this product would have the next purchase
        // refused. The purchase has reported its sale by the time it returns, so the last order is
        // the one just made.
        seller->confirm(orders.back());
    }
    // Checked first: with fewer sales than purchases the comparison below could pass although some
    // were refused.
    ASSERT_EQ(orders.count(), kSales);
    std::set<std::string> distinct(orders.begin(), orders.end());
    EXPECT_EQ(distinct.size(), orders.count()) << "an order id came twice";
}

// Two games on one data folder each keep their own unconfirmed sales in the ledger, and neither writes the other's out
// of it, nor over it when both sell one product: a sale of one that dies before its check is handed over at the next
// start, each once, and ends alone.
TEST_F(Platform, TwoGamesOnOneDataFolderKeepEachOthersSales) {
    constexpr char kOther[] = "tidewell.pearls.9";
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    List<std::string> orders;
    const auto open = [&] {
        const Ptr<IDeviceStore> store = service<IDeviceStore>();
        store->onPurchased += [&orders](const IDeviceStore::Product& sale) { orders.push_back(sale.transactionId); };
        store->fetch({{kProduct, false}, {kOther, false}}, [](const std::string&) {});
        return store;
    };
    // Reads the file and not a service, so it shows what both games together have written. The
    // keys under "unfinished" are the order ids.
    const auto kept = [&] { return Json::parse(Files::read(ledger))["unfinished"].keys(); };
    const Ptr<IDeviceStore> first = open();
    // `first` stays in use after this, as a game that is still running while another starts on the
    // same folder.
    restartClient();
    const Ptr<IDeviceStore> second = open();
    first->purchase(kProduct, "order-1");
    // The same product is open in the other game, yet this sale goes through: a duplicate is
    // refused only within one game.
    second->purchase(kProduct, "order-2");
    first->purchase(kOther, "order-3");
    ASSERT_EQ(orders.count(), 3);
    EXPECT_THAT(kept(), UnorderedElementsAreArray(orders)) << "one game's sale written over the other's";
    // The third order is the first game's sale of the other product. Ending it rewrites the
    // ledger, which must still hold the sale that the second game added in the meantime.
    first->confirm(orders[2]);
    EXPECT_THAT(kept(), UnorderedElementsAre(orders[0], orders[1])) << "the first game wrote out the second's sale";

    restartClient();
    List<std::string> heard;
    List<std::string> records;
    Ptr<IStoreKitBridge> store = listenToTheStore(heard, &records);
    store->triggerUnfinishedTransactions();
    const std::string product(kProduct);
    // The sales may come in either order, so the checks from here on go by `records` and not by
    // `orders`.
    EXPECT_THAT(heard, UnorderedElementsAre(product + " " + orders[0], product + " " + orders[1]));
    ASSERT_EQ(records.count(), 2);
    // Both records are of one product, so the product alone cannot tell which sale to end. Only
    // the order in the record can.
    store->finishTransaction(records[0], kProduct);
    EXPECT_THAT(kept(), UnorderedElementsAre(Json::parse(records[1])["orderId"].asString())) << "ended another sale";
    store->finishTransaction(records[1], kProduct);
    EXPECT_TRUE(kept().empty());
}

// A ledger kept by product, as the store wrote it before it kept sales by order, still hands its sale over.
TEST_F(Platform, ALedgerKeptByProductHandsItsSaleOver) {
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    List<std::string> heard;
    listenToTheStore(heard)->purchaseProduct(kProduct, "order-1");
    ASSERT_EQ(heard.count(), 1);
    // Turns the ledger's present form into the one by product: the key changes from the order id
    // to the product, and the "product" field goes, since the key now says it. The other three
    // fields are copied as they are.
    Json byProduct = Json::object();
    for (const auto& [order, sale] : Json::parse(Files::read(ledger))["unfinished"].members()) {
        byProduct.set(sale["product"].asString(), Json::object({{"transaction", sale["transaction"]},
                                                                {"receipt", sale["receipt"]},
                                                                {"subscription", sale["subscription"]}}));
    }
    // Replaces the whole file, so the ledger is left with "unfinished" and no other field.
    Files::write(ledger, Json::object({{"unfinished", byProduct}}).dump());

    restartClient();
    const std::string sale = heard.front();
    heard.clear();
    listenToTheStore(heard)->triggerUnfinishedTransactions();
    // Equal to the entry heard at the purchase, so the order id came through the older form
    // unchanged.
    EXPECT_THAT(heard, ElementsAre(sale));
}

// A ledger that parses but holds a field of another kind than it was written with is as unreadable as one cut short:
// a default read in the field's place would drop its kept sales, or what stands for them, without a word.
TEST_F(Platform, ALedgerWithAFieldOfAnotherKindIsSetAsideAndTold) {
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    // A sale with nothing wrong in it, for the case that sets a good sale beside a broken one.
    // That ledger must be refused whole, with the good sale not loaded either.
    const std::string kept = "{'transaction': 'local.1', 'receipt': '{}', 'subscription': false}";
    // The cases go from the outside in: the whole text is not an object, "unfinished" is of
    // another kind or misnamed, a sale is not an object, and then single fields are wrong, empty
    // or missing. The last is in the form kept by order, the others with sales in the form kept by
    // product.
    const std::string cases[] = {
        "[]",
        "{'unfinished': 5}",
        "{'unfinishee': {}}",
        "{'unfinished': {'tidewell.gems.5': 'sold'}}",
        "{'unfinished': {'tidewell.gems.5': {'transaction': 7, 'receipt': '{}', 'subscription': false}}}",
        "{'unfinished': {'tidewell.gems.5': {'transaction': 'local.1', 'receipt': '', 'subscription': false}}}",
        "{'unfinished': {'tidewell.gems.5': {'transaction': 'local.1', 'receipt': '{}', 'subscription': 'no'}}}",
        "{'unfinished': {'tidewell.gems.5': {'transaction': 'local.1', 'receipt': '{}'}}}",
        "{'unfinished': {'tidewell.gems.6': " + kept + ", 'tidewell.gems.5': {'receipt': '{}'}}}",
        "{'unfinished': {'local.1': {'product': 5, 'transaction': 'local.1', 'receipt': '{}', 'subscription': false}}}",
    };
    // Taken by copy, since the loop changes the text: the cases are written with single quotes,
    // which are turned into the double ones that JSON needs.
    for (std::string text : cases) {
        SCOPED_TRACE(text);
        std::ranges::replace(text, '\'', '"');
        for (const auto& entry : std::filesystem::directory_iterator(Device::dataFolder())) {
            if (entry.path().filename().string().starts_with("device_store-unreadable-")) {
                std::filesystem::remove(entry.path());
            }
        }
        // Written before the restart, so that the new start is the one that finds it.
        Files::write(ledger, text);
        restartClient();
        List<std::string> heard;
        listenToTheStore(heard);
        EXPECT_THAT(heard, ElementsAre(IDeviceStore::RecordsUnreadable));
        EXPECT_TRUE(keptSales().empty()) << "half of a ledger read";
        // Nothing is sold in these cases, so no new ledger takes the place of the one moved away.
        EXPECT_FALSE(std::filesystem::exists(ledger)) << "not set aside";
    }
}

// A ledger that is there and cannot be opened, a folder in its place here (the tests run as root, who opens any file
// whatever its permissions), is left where it is, whole: its kept sales are in it. Nothing is sold while it cannot be
// read, since a sale could not be kept, and the player hears why; once it opens, its sales are handed over again.
TEST_F(Platform, ALedgerThatCannotBeOpenedStaysWholeAndNothingIsSoldUntilItOpens) {
    const std::string ledger = Device::dataFolder() + "/device_store.json";
    const std::string away = Device::dataFolder() + "/elsewhere.json";
    List<std::string> heard;
    listenToTheStore(heard)->purchaseProduct(kProduct, "order-1");
    ASSERT_EQ(heard.count(), 1);
    const std::string keptSale = heard.front();
    const std::string whole = Files::read(ledger);
    // The real ledger is moved away unchanged, so it can be put back later and compared with
    // `whole`.
    std::filesystem::rename(ledger, away);
    std::filesystem::create_directories(ledger);

    restartClient();
    heard.clear();
    Ptr<IStoreKitBridge> store = listenToTheStore(heard);
    // Opening, asking for open sales and buying together bring a single message, the reason, and
    // no sale.
    store->triggerUnfinishedTransactions();
    store->purchaseProduct(kProduct, "order-2");
    EXPECT_THAT(heard, ElementsAre(IDeviceStore::RecordsUnopened));
    EXPECT_TRUE(std::filesystem::is_directory(ledger)) << "moved from its place";
    for (const auto& entry : std::filesystem::directory_iterator(Device::dataFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("device_store-unreadable-")) << "set aside";
    }

    // Readable again while the game runs: its sale is there, under way, and nothing was written over it.
    std::filesystem::remove(ledger);
    std::filesystem::rename(away, ledger);
    heard.clear();
    // Called on the store that is already open, with no restart. The refusal as a duplicate shows
    // that it has read the ledger again and found the kept sale. A store that took its records for
    // empty would have sold here and written over the file.
    store->purchaseProduct(kProduct, "order-3");
    EXPECT_THAT(heard, ElementsAre("DuplicateTransaction"));
    EXPECT_EQ(Files::read(ledger), whole);
    restartClient();
    heard.clear();
    listenToTheStore(heard)->triggerUnfinishedTransactions();
    EXPECT_THAT(heard, ElementsAre(keptSale)) << "a later start hands the kept sale over";
}

} // namespace
} // namespace tw
