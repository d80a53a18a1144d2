/*
 * Feeds diffs to the model of the player's document and checks what comes out: typed records, the
 * raw twin kept beside them, callbacks, bus events, statistics and log lines. The fixture puts
 * recording doubles in place before the game starts; after that a test pushes an event with a
 * diff, and what its listeners hear collects in `heard` in order. Expected numbers build on the
 * starting document, such as 50 gold, 30 premium and a rating of 1200. Errors that a test provokes
 * are claimed with expectError() or takeErrors().
 */
#include "data/PlayerDataTest.h"

#include "base/Text.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/IMissionModel.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/IStatDataAggregator.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps each event as one line, its type followed by the values of the custom fields, so that
// order and content can be compared as text.
struct RecordedStat final : IStat {
    void setProject(const std::string&) override {}
    void sendEvent(StatEvent event, const List<FieldGroups>&) override {
        const auto values = event.customFields.map([](const EventField& field) { return field.value.toString(); });
        events.push_back(event.type + " " + text::join(values, " "));
    }

    List<std::string> events;
};

// Keeps the getters by name and drops groups, types and fixed values. A test calls a getter itself
// and so decides when the document is read. Shutdown() forgets them all, which the check after a
// restart relies on.
struct RecordedFields final : IStatDataAggregator {
    void registerFieldValue(FieldGroups, const std::string& name, EventFieldType, Getter getter) override {
        getters.set(name, getter);
    }
    void registerFieldValue(FieldGroups, const std::string& name, Getter getter) override { getters.set(name, getter); }
    void registerFieldValue(FieldGroups, const std::string&, Json) override {}
    List<EventField> getFields(FieldGroups) const override { return {}; }
    void removeGroup(FieldGroups) override {}
    void Shutdown() override { getters.clear(); }

    StringMap<Getter> getters;
};

class GameModelTest : public PlayerDataTest {
protected:
    // Both doubles exist before this body runs, though declared below, because members are
    // initialised first. They are registered before startGame(), so that the start already works
    // with them.
    GameModelTest() {
        ioc().replace<IStat>(stat);
        ioc().replace<IStatDataAggregator>(statFields);
        ioc().replace<IQuestLibrary>(ioc().instantiate<AnyQuestLibrary>());
        startGame(
            "{'wealth': {'gold': 50, 'premium': 30}, 'rating.player': 1200, 'heroes': {'team': ['bram'], 'by_id': {"
            "'bram': {'id': 'bram', 'l': 1, 'stamina': 5, 'status': 1}, 'pip': {'id': 'pip', 'l': 1, 'status': 1}}}}");
    }

    Ptr<PlayerHero> hero(const std::string& id) const { return player()->heroes->by_id.at(id); }

    const Ptr<RecordedStat> stat = make<RecordedStat>();
    const Ptr<RecordedFields> statFields = make<RecordedFields>();
};

TEST_F(GameModelTest, TypedCallbacksComeBeforeTheQueuedChangeEvents) {
    listen(model()->onDataChanged(), {"user.heroes", "user.heroes.team", "user.wealth"});
    // The callback reads the team from the state, so 'team pip' also shows that the new team is in
    // place by then. user.wealth is listened to as well, but the diff leaves it alone and it must
    // stay silent.
    model()->onTeamUpdate += [this] { heard.push_back("team " + service<IPlayerState>()->playerTeam().front()); };
    push("set_team", "{'heroes': {'=team': ['pip']}}");
    EXPECT_THAT(heard, ElementsAre("team pip", "user.heroes", "user.heroes.team"));
}

TEST_F(GameModelTest, EveryHeroThatADiffBringsGetsItsBattleHero) {
    // The same kind of change written as a path, a merge, a new map of heroes and a whole new
    // heroes part; the last two bring bram anew, and he needs his battle hero again. Levels run 2,
    // 3, 4, 5 to tell the steps apart.
    const char* diffs[] = {
        "{'heroes.by_id.bram.l': 2}",
        "{'heroes': {'+by_id': {'bram': {'l': 3}}}}",
        "{'heroes': {'=by_id': {'bram': {'id': 'bram', 'l': 4}}}}",
        "{'=heroes': {'by_id': {'bram': {'id': 'bram', 'l': 5}}}}",
    };
    int level = 2;
    for (const char* diff : diffs) {
        push("change", diff);
        ASSERT_TRUE(hero("bram")->goHero) << diff;
        EXPECT_EQ(hero("bram")->goHero->Level, level++);
    }
}

TEST_F(GameModelTest, RatingRecoveryAndFlagsAreAnnouncedOnTheBus) {
    listen(service<IEventDispatcher>(), {"rating_changes", "heroes_recovery_changed", "global_flags_changed"});
    push("change", "{'rating.player': 1250, 'heroes.by_id': {'bram.status': 'recovery', 'pip.status': 'recovery'}}");
    // Neither hero's status changes here, so the count stays at 2 and no recovery event is sent.
    // The flag is announced under the key as the diff wrote it, '=rage'.
    push("change", "{'heroes.by_id.bram.stamina': 1, 'flags': {'=rage': 1}}");
    push("change", "{'heroes': {'=by_id': {'pip': {'id': 'pip', 'status': 'recovery'}}}}");
    EXPECT_THAT(heard, ElementsAre("rating_changes:1200>1250", "heroes_recovery_changed:2", "global_flags_changed",
                                   "global_flags_changed:=rage", "heroes_recovery_changed:1"));
    // Logged for every update, also one that leaves the count as it was.
    EXPECT_THAT(logText(), testing::HasSubstr("Heroes on recovery before update: 2, after update: 2"));
}

// Each update counts again only the heroes that its diff names: the count stays true as recovering heroes go, and for
// the new map of heroes that a restarted game brings.
TEST_F(GameModelTest, TheRecoveringHeroesAreCountedThroughRemovalsAndARestart) {
    listen(service<IEventDispatcher>(), {"heroes_recovery_changed"});
    push("change", "{'heroes.by_id': {'bram.status': 'recovery', 'pip.status': 'recovery'}}");
    push("change", "{'heroes': {'by_id': {'-bram': 0}}}");
    push("change", "{'wealth.gold': 60}");
    // The restart must forget the count as well. If the 1 were kept, teko recovering in the new
    // document would make 1 again and look like no change.
    model()->restart();
    startGame("{'heroes': {'by_id': {'teko': {'id': 'teko', 'l': 1, 'status': 'recovery'}, 'nalu': {'id': 'nalu', 'l': "
              "1}}}}");
    push("change", "{'heroes.by_id.nalu.status': 'recovery'}");
    EXPECT_THAT(heard, ElementsAre("heroes_recovery_changed:2", "heroes_recovery_changed:1",
                                   "heroes_recovery_changed:1", "heroes_recovery_changed:2"));
}

TEST_F(GameModelTest, MissionsAndShipsAreFollowedAsTheyComeAndGo) {
    model()->onMissionStarted += [this](const Ptr<GOMission>& mission) { heard.push_back("+" + mission->id); };
    model()->onMissionEnded += [this](const Ptr<GOMission>& mission) { heard.push_back("-" + mission->id); };
    model()->onPvPShipRemove += [this](const std::string& id) { heard.push_back("-" + id); };
    push("change", "{'missions.active.m1.id': 'm1', 'pvp_ships.g.active.s': {'user_id': 7, 'region_id': 'reef'}}");
    // A change to a running mission must not announce it a second time.
    push("change", "{'missions.active.m1.level': 2}");
    EXPECT_EQ(model()->getMissionModel("m1")->mission()->level, 2);
    // The new mission is announced before the ended one, though the diff names them the other way
    // round. Removing group g takes its ship along, whose id is put together from region and user:
    // pvp_ship_reef_7.
    push("change", "{'missions.active': {'-m1': 0, 'm2.id': 'm2'}, 'pvp_ships': {'-g': 0}}");
    EXPECT_THAT(heard, ElementsAre("+m1", "+m2", "-m1", "-pvp_ship_reef_7"));
    EXPECT_FALSE(model()->getMissionModel("m1"));
}

TEST_F(GameModelTest, TheSubmissionsOfAMissionAreThoseNamedAfterItAndAMergeNamesItsHeroesInOneText) {
    // What follows the '@' is the mission that a submission belongs to: a@m1 counts for m1, c@m9
    // does not, and m1 is not its own submission.
    push("change", "{'missions.active': {'m1': {'id': 'm1'}, 'a@m1': {'id': 'a@m1'}, 'c@m9': {'id': 'c@m9'}}}");
    List<std::string> ids =
        model()->getSubmissionModels("m1").map([](const Ptr<IMissionModel>& model) { return model->mission()->id; });
    EXPECT_THAT(ids, ElementsAre("a@m1"));
    EXPECT_THAT(model()->getSubmissionModels("m2"), IsEmpty());

    // An empty list is still sent, with an empty text as its source.
    for (const auto& [heroes, joined] : {std::pair{List<std::string>{"a", "b", "c"}, R"("src":"a,b,c")"},
                                         std::pair{List<std::string>{}, R"("src":"")"}}) {
        model()->heroesMerge("t", heroes);
        EXPECT_THAT(server().lastRequest("heroes_merge").dump(), testing::HasSubstr(joined));
    }
}

TEST_F(GameModelTest, ABadValueOrAnUnknownHeroIsNamedAndTheRestOfTheDiffCounts) {
    listen(model()->onDataChanged(), {"user.wealth.gold"});
    // The text in the number 'level' and the hero 'ghost' cost no more than their own parts: gold
    // goes to 50 + 1 = 51 and pip reaches level 2.
    push("change", "{'level': 'high', 'heroes.by_id': {'ghost.id': 'ghost', 'pip.l': 2}, 'wealth': {'+gold': 1}}");
    expectError("'level'");
    expectError("'ghost'");
    EXPECT_EQ(player()->wealth->gold, 51);
    EXPECT_EQ(hero("pip")->goHero->Level, 2);
    EXPECT_THAT(heard, ElementsAre("user.wealth.gold"));
}

TEST_F(GameModelTest, ACounterThatWouldLeaveItsRangeOrABadValueIsRefusedAloneInBothTwins) {
    // 50 + 2147483600 is 3 above 2147483647, the largest signed 32-bit value, so the gold is
    // refused while premium goes to 35 in the same diff.
    push("change", "{'wealth': {'+gold': 2147483600, '+premium': 5}}");
    expectError("wealth.+gold");
    // One value far below the range, a debt of 120 and a sum of 35 + 2147483647 above the range:
    // each is refused outright, not clamped to a limit.
    push("change", "{'wealth': {'gold': -1000000000000, '+clan_points': -120, '+premium': 2147483647}}");
    expectError("wealth.gold");
    expectError("wealth.+premium");
    expectError("wealth.+clan_points");
    push("change", "{'wealth': {'+gold': -20}}");
    const Ptr<PlayerWealth> wealth = player()->wealth;
    EXPECT_EQ(wealth->gold, 30) << "never wrapped round to a debt, and a real loss counts";
    EXPECT_EQ(wealth->premium, 35);
    EXPECT_EQ(wealth->clan_points, 0) << "never owed";
    const Json raw = model()->playerRaw()["wealth"];
    EXPECT_EQ(raw["gold"], 30);
    EXPECT_EQ(raw["premium"], 35);
    // The one change to this key was refused, so it may be missing from the raw twin; intOr(0)
    // reads that as 0.
    EXPECT_EQ(raw["clan_points"].intOr(0), 0);
}

TEST_F(GameModelTest, ADebtIsRefusedWhetherItIsWrittenAsANumberOrAsTheTextOfOne) {
    // Amounts added, set and subtracted, as text and as numbers. The last row misses by one: 50 -
    // 51 and 30 - 31 are both -1.
    const char* debts[] = {
        "{'wealth': {'+gold': '-2147483647', '+premium': '-100000'}}",
        "{'wealth': {'gold': '-1', 'premium': -1}}",
        "{'wealth': {'-gold': '51', '-premium': 31}}",
    };
    for (const char* debt : debts) {
        SCOPED_TRACE(debt);
        const int before = countLogged("would be owed");
        push("booster_buy", debt);
        EXPECT_EQ(countLogged("would be owed") - before, 2);
        takeErrors();
        EXPECT_EQ(player()->wealth->gold, 50);
        EXPECT_EQ(player()->wealth->premium, 30);
        EXPECT_EQ(model()->playerRaw()["wealth"]["gold"], 50);
        EXPECT_EQ(model()->playerRaw()["wealth"]["premium"], 30);
    }
    advance(1000);
    // Six refusals over three diffs leave one request, not one for each.
    EXPECT_EQ(server().requests("game_start").count(), 1) << "the document is taken again";
}

TEST_F(GameModelTest, ARetakenDocumentKeepsItsRefusedPartOutOfBothTwinsAndTriesItAgainNextTime) {
    // The unreadable level makes the model take the whole document again. The answer is a clone of
    // the raw twin with another amount of gold, so gold is the one part that differs, and the
    // model's own twin is not edited by the test.
    const auto retakeWithGold = [this](int gold) {
        push("change", "{'level': 'high'}");
        takeErrors();
        advance(60'000);
        Json whole = model()->playerRaw().clone();
        whole.find("wealth")->set("gold", Json(gold));
        server().answer("game_start", whole.dump());
    };
    retakeWithGold(-5);
    expectError("would be owed");
    EXPECT_EQ(player()->wealth->gold, 50);
    EXPECT_EQ(model()->playerRaw()["wealth"]["gold"], 50) << "the twin holds what the record took";

    // The same bad amount must be reported once more: a refused part is not remembered as taken.
    retakeWithGold(-5);
    expectError("would be owed");
    retakeWithGold(70);
    EXPECT_EQ(player()->wealth->gold, 70);
    EXPECT_EQ(model()->playerRaw()["wealth"]["gold"], 70);
}

TEST_F(GameModelTest, TheRawTwinFollowsTheRulesOfRecordsAndKeepsUnknownKeys) {
    // A '-' subtracts from a number, drops a key from a map and, in the next diff, a value from a
    // list: 50 - 20 = 30 gold, bram gone, the team down to pip. The plain 'team' replaces the old
    // list and does not add to it.
    push("change",
         "{'wealth': {'-gold': 20}, 'heroes': {'-by_id': {'bram': 0}, 'team': ['pip', 'nalu']}, 'extra.a': 1}");
    push("change", "{'heroes': {'-team': 'nalu'}, 'counters.knots': 1}");
    push("change", "{'counters.knots': 1.5}");
    const Json raw = model()->playerRaw();
    EXPECT_EQ(raw["wealth"]["gold"], 30);
    EXPECT_THAT(raw["heroes"]["by_id"].keys(), ElementsAre("pip"));
    EXPECT_EQ(raw["heroes"]["team"], Json::array({"pip"}));
    EXPECT_EQ(raw["counters"]["knots"], 1.5);
    EXPECT_EQ(raw["extra"]["a"], 1);
}

TEST_F(GameModelTest, QuestNodesThatNeedTheClientAreHandedOver) {
    listen(service<IEventDispatcher>(), {"quest_available", "quest_finished", "quest_complete"});
    model()->onExecuteQuest += [this](const std::string& quest, const std::string& node, const std::string& actions) {
        heard.push_back(quest + "/" + node + "/" + actions);
    };

    // Node 'done' has status 3 and is not handed over, though it names an action. This one diff
    // announces the activation twice, and the statistics below hold two 'started' lines to match.
    push("quest_activate",
         "{'quests.current': {'+dq_1': {'status': 2, 'nodes': {'n': {'status': 1, 'needs_client_actions': 'init'},"
         "'done': {'status': 3, 'needs_client_actions': 'exit'}}}}}");
    EXPECT_THAT(takeHeard(), ElementsAre("dq_1/n/init", "quest_available:dq_1", "dq_1/n/init", "quest_available:dq_1"));

    // Asked for twice in a row, the hand-over happens a single time, and without another 'started'
    // line in the statistics.
    service<IEventDispatcher>()->executeEventImmediately("execute_all_quests");
    service<IEventDispatcher>()->executeEventImmediately("execute_all_quests");
    EXPECT_THAT(takeHeard(), ElementsAre("dq_1/n/init", "quest_available:dq_1"));

    push("progress", "{'quests.current.dq_1.status': 'finished'}");
    push("quest_complete", "{'quests': {'+completed': {'ach_1': 'x', 'ghost': 'y'}}}");
    // A quest that leaves the current ones is announced as completed, whichever way the removal is
    // written. dq_2 was never among them here and is reported all the same.
    push("quest_cancel", "{'quests': {'-current': {'dq_1': 0}}}");
    push("quest_cancel", "{'quests': {'current': {'-dq_2': 0}}}");
    EXPECT_THAT(takeHeard(), ElementsAre("quest_finished:dq_1", "quest_complete:ach_1", "quest_complete:ghost",
                                         "quest_complete:dq_1", "quest_complete:dq_2"));
    EXPECT_THAT(stat->events,
                ElementsAre("global_quest_changes daily dq_1 started", "global_quest_changes daily dq_1 started",
                            "global_quest_changes achievement ach_1 completed",
                            "global_quest_changes special ghost completed", "global_quest_changes daily dq_1 completed",
                            "global_quest_changes daily dq_2 completed"));
}

TEST_F(GameModelTest, StaminaSpentAndBoughtIsReported) {
    push("battle_finish", "{'heroes.by_id': {'bram.stamina': 3, 'pip': {'stamina': 9, 'status': 'recovery'}}}");
    push("hero_skip_time", "{'heroes.by_id.bram.stamina': 100, 'wealth': {'+premium': -20}}");
    // After the hero come level, stamina spent and stamina left. bram goes from 5 to 3 and so
    // spends 2; pip is now recovering and is reported with 0 left, although the diff gives 9. The
    // last event ends with the 20 premium paid.
    EXPECT_THAT(stat->events, ElementsAre("stamina_flow bram 1 2 3 battle_ended", "stamina_flow pip 1 0 0 battle_ended",
                                          "stamina_flow bram 1 0 100 prem_restore 20"));
}

TEST_F(GameModelTest, StatisticsFieldsReadTheDocumentWhenTheyAreAsked) {
    // The keys of stat_data name extra fields to register. This start adds to the fixture's
    // document, whose two heroes are still counted below.
    startGame("{'service_options.stat_data': {'gold_value': 0, 'clan_id': 0, 'cohort': 'b'}}");
    push("change", "{'wealth.gold': 9, 'clan.id': '77', 'daily_rewards.daily_02.active': true,"
                   "'service_options.stat_data': {'-cohort': 0}}");
    const std::pair<const char*, Json> expected[] = {
        {"heroes", 2},
        {"power_current", hero("bram")->goHero->Weight},
        {"daily_rewards_slot_1", "empty"},
        {"daily_rewards_slot_2", "daily_02"},
        {"gold_value", 9},
        {"clan_id", 77},
        {"cohort", "error"},
    };
    for (const auto& [name, value] : expected) {
        // Compared as JSON text, so the clan id must be the number 77 although the document holds
        // it as a text. cohort was registered at the start and has lost its source since, so its
        // getter answers 'error'.
        EXPECT_EQ(statFields->getters.at(name)().dump(), value.dump()) << name;
    }
    model()->restart();
    // The getter is there again and reads a document without heroes, while cohort, which came from
    // the old document's settings, is not.
    EXPECT_EQ(statFields->getters.at("heroes")(), 0);
    EXPECT_FALSE(statFields->getters.contains("cohort"));
}

TEST_F(GameModelTest, SavesComeBackAsTheyWereAndDamageIsNamed) {
    const auto user = make<GOUserInfo>();
    user->name = "Gull";
    model()->localSave(user, "user.json");
    model()->remoteSave("user", user);
    for (const auto& loaded : {model()->localLoad<GOUserInfo>("user.json"), model()->remoteLoad<GOUserInfo>("user")}) {
        EXPECT_EQ(loaded->name, "Gull");
        EXPECT_FALSE(loaded->clan);
    }

    // The record is there as Base64 of its JSON before the server has answered; a text is kept as it is.
    EXPECT_THAT(text::fromBase64(model()->remoteLoad("user").value_or("")), testing::HasSubstr(R"("name":"Gull")"));
    model()->remoteSave("seen", "1");
    EXPECT_EQ(model()->remoteLoad("seen"), "1");
    EXPECT_EQ(model()->remoteLoad("never"), std::nullopt);
    EXPECT_THAT(server().lastRequest("storage_set").dump(), testing::HasSubstr(R"("value":"1")"));
    // A save replaces the whole file, so nothing of the old name may be left in it.
    model()->localSave(make<GOUserInfo>(), "user.json");
    EXPECT_THAT(service<IWritableStorage>()->readText("localsave/user.json").value_or(""),
                testing::Not(testing::HasSubstr("Gull")));
    EXPECT_FALSE(model()->remoteLoad<GOUserInfo>("never"));
    EXPECT_FALSE(model()->remoteLoad<GOUserInfo>("seen"));
    expectError("Can't parse object stored in 'seen'!");

    // 8 bytes of JSON, 4 of a terminal control sequence, 2 that are not valid UTF-8 and 4000 times
    // \x07 make the 4014 bytes named in the message.
    const std::string damaged = "{\"name\":\x1b[2J\xff\xfe" + std::string(4000, '\x07');
    service<IWritableStorage>()->writeText("localsave/user.json", damaged);
    EXPECT_FALSE(model()->localLoad<GOUserInfo>("user.json"));
    const List<std::string> errors = takeErrors();
    ASSERT_EQ(errors.count(), 1);
    const std::string& line = errors.front();
    EXPECT_THAT(line, testing::HasSubstr("'localsave/user.json' of 4014 bytes, which begins '{\"name\":\\x1b[2J\\xff"));
    EXPECT_LT(line.size(), 300U) << "only an excerpt of the file is logged";
    EXPECT_EQ(line.find('\x07'), std::string::npos) << "no raw byte reaches the log";
    EXPECT_FALSE(model()->localLoad<GOUserInfo>("none"));
    EXPECT_THAT(logText(), testing::HasSubstr("Can't load data from the file localsave/none"));
    // A missing file is merely noted in the log, whereas an empty one is reported as an error.
    service<IWritableStorage>()->writeText("localsave/emptied", "");
    EXPECT_FALSE(model()->localLoad<GOUserInfo>("emptied"));
    expectError("Can't load data from the file localsave/emptied");
}

TEST_F(GameModelTest, AnAnswerIsHandedOnAsItsFirstEventsNameAndDiffOrAsAnError) {
    const Json good = server().event("open_chest", "{'wealth.gold': 5}");
    // The first event decides: 'other' is ignored behind a good one, and a good second event does
    // not save a first one without users. A name that is no text, an event that is no object and
    // an empty list are bad answers too, which makes the four counted at the end. A refusal passes
    // its own text on and is not among them.
    const struct {
        ServerAnswer answer;
        const char* heard;
    } cases[] = {
        {{false, "", Json::arrayOf(List<Json>{good, server().event("other")})}, R"(open_chest {"wealth":{"gold":5}})"},
        {{true, "not_enough_gold", Json()}, "error not_enough_gold"},
        {{false, "", Json::arrayOf(List<Json>{gameJson("{'name': 'open_chest'}"), good})},
         "error Bad answer from server!"},
        {{false, "", Json::arrayOf(List<Json>{gameJson("{'name': 7, 'users': {'u': {'level': 2}}}")})},
         "error Bad answer from server!"},
        {{false, "", Json::arrayOf(List<Json>{Json("open_chest")})}, "error Bad answer from server!"},
        {{false, "", Json::array()}, "error Bad answer from server!"},
    };
    tolerateErrors("Bad answer from server!");
    const auto handle = model()->preprocessUserAnswer(
        [this](const std::string& name, const Json& user) { heard.push_back(name + " " + user.dump()); },
        [this](const std::string& error) { heard.push_back("error " + error); });
    for (const auto& example : cases) {
        handle(example.answer);
        EXPECT_THAT(takeHeard(), ElementsAre(example.heard));
    }
    EXPECT_EQ(countLogged("[GameModel] Bad answer from server!"), 4);
}

TEST_F(GameModelTest, ARestartForgetsTheDocumentAndEachLoginAsksForItAgain) {
    model()->restart();
    EXPECT_THAT(player()->heroes->by_id, IsEmpty());
    EXPECT_TRUE(service<IPlayerState>()->stateRaw().empty());

    listen(service<IEventDispatcher>(), {"game_start_error"});
    // The finished login is what asks for the document, so no startGame() is needed after the
    // restart. The refusal's text travels on with the event.
    service<IEventDispatcher>()->executeEventImmediately("XConnection.AuthenticationDone");
    server().refuse("game_start", "closed");
    settle();
    EXPECT_THAT(heard, ElementsAre("game_start_error:closed"));
}

} // namespace
} // namespace tw
