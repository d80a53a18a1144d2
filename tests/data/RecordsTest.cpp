/*
 * Checks the records read from the server's JSON and the rules computed from them, from hero
 * health to requirements and news. Most tests build a record straight from a text with `read` or a
 * parser, without sending it through the server, and compare its answers with a table of expected
 * values. The tables concentrate on input at the edges: missing fields, wrong types, unknown
 * names, duplicates and values on a limit. Cases within a test are independent, except where a
 * record is changed step by step.
 */
#include "data/PlayerDataTest.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroBuff.h"
#include "game/data/heroes/GOHeroCustomization.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/parsers/QuestNodeResults.h"
#include "game/data/parsers/TournamentBattleLog.h"
#include "game/data/parsers/TournamentRewards.h"
#include "game/data/player/GONewsFeed.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/GOUtils.h"
#include "game/data/player/PlayerWealth.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/pvp/PvPBuildings.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/data/requirements/RequirementsParser.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/data/store/GOSubscriptions.h"
#include "game/data/store/PlayerOffers.h"

namespace tw {
namespace {

using testing::ElementsAre;
using RecordsTest = PlayerDataTest;

// Builds a record by the same merge that applies diffs, so fields absent from the text keep the
// record's defaults.
template <class T>
Ptr<T> read(std::string_view text) {
    return MergeObjectUtility::asObject<T>(gameJson(text));
}

TEST_F(RecordsTest, AHerosStatusAndHireDecideWhatItMayDo) {
    // A hero may match several answers or none. An `open` hero is locked, but with `expired_at` it
    // becomes effective and counts as from disassemble instead. Statuses come as names or as plain
    // numbers, and a `null` document must answer false to everything.
    const struct {
        const char* hero;
        bool locked, effective, fromDisassemble, toDisassemble;
    } cases[] = {
        {"{'status': 'open'}", true, false, false, false},
        {"{'status': 'open', 'expired_at': 99}", false, true, true, false},
        {"{'status': 'available'}", false, true, true, true},
        {"{'status': 'recovery'}", false, false, true, true},
        {"{'status': 5}", false, false, false, true},
        {"{'status': 'bot_team'}", false, false, true, true},
        {"{'status': -1}", false, false, false, false},
        {"null", false, false, false, false},
    };
    for (const auto& expected : cases) {
        // Adds the row's text to a failure message, since the checks below are the same lines for
        // each row.
        SCOPED_TRACE(expected.hero);
        const Ptr<PlayerHero> hero = read<PlayerHero>(expected.hero);
        EXPECT_EQ(PlayerHeroExtension::isLocked(hero), expected.locked);
        EXPECT_EQ(PlayerHeroExtension::isEffective(hero), expected.effective);
        EXPECT_EQ(PlayerHeroExtension::isFromDisassemble(hero), expected.fromDisassemble);
        EXPECT_EQ(PlayerHeroExtension::isToDisassemble(hero), expected.toDisassemble);
    }
}

TEST_F(RecordsTest, HealthStaysWithinItsBoundsAndABuffIsSortedByItsEffect) {
    const auto hero = make<GOHero>();
    hero->BaseMaxHealth = 250.5;
    // Health that was never set reads as the maximum. 250.5 has an exact float form, so comparing
    // with equality is sound here.
    EXPECT_EQ(hero->CurrentHealth(), 250.5f);
    // Values are clamped on the way in: -3 leaves the hero dead, and 400 comes back as 250.5.
    hero->setCurrentHealth(-3);
    EXPECT_FALSE(hero->IsLive());
    hero->setCurrentHealth(400);
    EXPECT_EQ(hero->CurrentHealth(), 250.5f);
    // An eternal hero has a floor above zero: setting 0 leaves 10.
    hero->IsEternal = true;
    hero->setCurrentHealth(0);
    EXPECT_EQ(hero->CurrentHealth(), 10);

    // The subtype follows from the effects that are set. With none the buff is passive, and an
    // attacking effect wins over a defending one when both are present.
    EXPECT_EQ(read<GOHeroBuff>("{}")->Subtype(), BuffSubtype::Passive);
    EXPECT_EQ(read<GOHeroBuff>("{'BlockChance': 0.2}")->Subtype(), BuffSubtype::Defend);
    EXPECT_EQ(read<GOHeroBuff>("{'BlockChance': 0.2, 'Stun': true}")->Subtype(), BuffSubtype::Attack);
}

TEST_F(RecordsTest, PaintSlotsAreReadFromTheirTexts) {
    // One text can hold two sets of parameters: the second `b` in slot 1 begins the metal set. So
    // the first set is 1.2 and 0.8 with no gloss, which reads as -1, and the metal set is 0.9, 1.1
    // and 0.4.
    const auto paint =
        read<GOHeroCustomization>("{'slot1_positions': '[0.1;0.2;0.3;0.4]', 'slot2_color_params': 'b:1.2',"
                                  "'slot1_color_params': '[b:1.2;c:0.8;b:0.9;c:1.1;g:0.4]'}");
    const auto values = [](const ColorShaderParams& p) { return List<float>{p.brightness, p.contrast, p.gloss}; };
    EXPECT_THAT(values(paint->colorShaderParams()[0]), ElementsAre(1.2f, 0.8f, -1));
    EXPECT_THAT(values(paint->colorShaderParamsMetal()[0]), ElementsAre(0.9f, 1.1f, 0.4f));
    // Without the brackets the text is not read as parameters: brightness is 0, not 1.2, and the
    // other two are -1.
    EXPECT_THAT(values(paint->colorShaderParams()[1]), ElementsAre(0, -1, -1));
    // The recolor is the last two of the four positions. A slot without positions gives zeros.
    EXPECT_EQ(paint->slot1Recolor(), Vec2(0.3f, 0.4f));
    EXPECT_EQ(paint->slot2Recolor(), Vec2(0, 0));
}

TEST_F(RecordsTest, AChatRoomShowsOnlyMessagesAndOpenRequests) {
    // Four messages go in and two are shown: the plain one and the open request. The rejected
    // request and the `none` message are left out. `a:b` has a colon but no request id, so its id
    // is empty, while `request_id:42:x` gives 42.
    const auto room = read<ChatRoom>("{'type': 'private', 'message': [{'messageType': 'message', 'message': 'a:b'},"
                                     "{'message': 'request_id:42:x', 'requestMessage': {'requestStatus': 'open'}},"
                                     "{'requestMessage': {'requestStatus': 'reject'}}, {'messageType': 'none'}]}");
    EXPECT_EQ(room->type, RoomType::private_);
    room->setActualHistory(room->message);
    const auto& shown = room->actualHistory();
    EXPECT_THAT(shown.map([](const Ptr<Message>& message) { return message->requestId(); }), ElementsAre("", "42"));

    // A later read drops the request once it is refused, but leaves the list of the earlier read whole.
    shown[1]->requestMessage->requestStatus = RequestStatus::reject;
    EXPECT_EQ(room->actualHistory().size(), 1u);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(RecordsTest, ABuildingsCountdownRunsOnFromTheDiffThatBroughtIt) {
    const auto building = read<PvPBuildingData>("{'time_left_until_reward': 60}");
    // The clock moves by 90.5 seconds, and 60 - 90 = -30 in whole seconds, so the countdown may
    // pass below zero. The diff with only a level must not restart it.
    advance(90'500);
    MergeObject::mergeObject(*building, gameJson("{'level': 2}"));
    EXPECT_EQ(building->timeTillRewardOwnerActual(), -30);
}

TEST_F(RecordsTest, TournamentsAreListedOnceWithTheirLatestStatusAndTheirRewards) {
    // `b` stands in both groups but is listed once, and its place among the rewards makes it
    // finished. An id found in neither is disabled, not an error.
    const auto tournaments = read<GOTournaments>("{'available': {'a': {'rewards': [[1, [['gold', 1]]], ['2', [['gold', "
                                                 "2]]], ['first', []], [1, [['gold', 3]]]]}, 'b': {}},"
                                                 "'rewards': {'c': {}, 'b': {}}}");
    EXPECT_THAT(tournaments->getAllTournamentIDs(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(GOUtils::statused(tournaments, "a"), TournamentStatus::Available);
    EXPECT_EQ(GOUtils::statused(tournaments, "b"), TournamentStatus::Finished);
    EXPECT_EQ(GOUtils::statused(tournaments, "x"), TournamentStatus::Disabled);
    const auto& byPlace = tournaments->available->at("a")->rewards->parsed;
    // Places are whole numbers, so the text '2' is accepted and `first` is dropped. Place 1
    // appears twice and the later entry replaces the earlier, leaving 3 gold rather than 1 or 4.
    EXPECT_THAT(byPlace.keys(), ElementsAre(1, 2));
    EXPECT_EQ(byPlace.at(1)->gold, 3);
}

TEST(RequestingInfoData, IsAKeyOfTypeAndId) {
    using Type = RequestingInfoData::RequestingInfoTypes;
    const RequestingInfoData key(Type::UserProfile, "u1");
    struct Case {
        RequestingInfoData other;
        bool same;
    };
    const Case cases[] = {
        {{Type::UserProfile, "u1"}, true},
        {{Type::ClanInfo, "u1"}, false},
        {{Type::UserProfile, ""}, false},
        {{Type::UserProfile, "u2"}, false},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.other.toString());
        EXPECT_EQ(next.other == key, next.same);
        // Equal keys must have equal hashes, or a hash map would miss them. Different keys may
        // share a hash, so that is not checked.
        if (next.same) {
            EXPECT_EQ(std::hash<RequestingInfoData>()(next.other), std::hash<RequestingInfoData>()(key));
        }
    }
    // A default key equals one of type `ClanInfo` with an empty id, so the two cannot be told
    // apart.
    EXPECT_EQ(RequestingInfoData(), RequestingInfoData(Type::ClanInfo, ""));
    EXPECT_EQ(key.toString(), "UserProfile: u1");
}

TEST(PlayerWealth, AMissingWealthIsZeroToEqualButNothingToEquals) {
    const auto zero = make<PlayerWealth>();
    const auto gold = make<PlayerWealth>();
    gold->gold = 1;
    // The static `equal` treats a missing wealth as all zeros, so null matches null and matches
    // `zero`. The member `equals` below takes null as different even from zeros.
    EXPECT_TRUE(PlayerWealth::equal(nullptr, nullptr));
    EXPECT_TRUE(PlayerWealth::equal(zero, nullptr));
    EXPECT_FALSE(PlayerWealth::equal(gold, nullptr));
    EXPECT_FALSE(zero->equals(nullptr));
    EXPECT_TRUE(zero->equals(make<PlayerWealth>()));
    EXPECT_FALSE(zero->equals(gold));
}

TEST(PlayerWealth, TheHashFoldsTheAmountsInFieldOrderWrappingAt32Bits) {
    const auto power = [](int exponent) {
        // Unsigned, because overflow then wraps by definition, while in a signed type it would be
        // undefined. Wrapping starts at exponent 4: 397^4 is 24,840,596,881, which leaves
        // 3,365,760,401 in 32 bits and reads as -929,206,895 when signed.
        std::uint32_t value = 1;
        for (int i = 0; i < exponent; ++i) {
            value *= 397;
        }
        return static_cast<std::int32_t>(value);
    };
    struct Case {
        int PlayerWealth::*amount;
        int exponent;
    };
    // Setting a single amount to 1 shows its weight in the hash: the first field folded is
    // multiplied by 397 seven times, the last not at all. Changing the order of the fields would
    // fail here.
    const Case cases[] = {{&PlayerWealth::premium, 7},           {&PlayerWealth::gold, 6},
                          {&PlayerWealth::vip_points, 5},        {&PlayerWealth::battle_points, 4},
                          {&PlayerWealth::autobattle_points, 3}, {&PlayerWealth::clan_points, 2},
                          {&PlayerWealth::tech_points, 1},       {&PlayerWealth::battle_pass_points, 0}};
    for (const Case& next : cases) {
        PlayerWealth wealth;
        wealth.*next.amount = 1;
        SCOPED_TRACE(wealth.toString());
        EXPECT_EQ(wealth.hash(), power(next.exponent));
    }
    EXPECT_EQ(PlayerWealth().hash(), 0);
}

TEST_F(RecordsTest, ListsOfListsBecomeRecords) {
    // `[7]` has no rewards part and is skipped, so two ranges remain. A single number is its own
    // end, and `[4, 10]` ends at 10.
    const auto ranges =
        TournamentTemplateRewardsParser::parse(gameJson("[[1, []], [7], [[4, 10], [['gold', 5]]]]"))->parsed;
    ASSERT_EQ(ranges.count(), 2);
    EXPECT_EQ(ranges[0]->place.to, 1);
    EXPECT_EQ(ranges[1]->place.to, 10);
    // A range with one bound is rejected outright, unlike the short entry above that is merely
    // skipped.
    EXPECT_THROW(TournamentTemplateRewardsParser::parse(gameJson("[[[4], []]]")), Error);

    // Entries are read leniently: the number 7 becomes the text "7", `DEFEND` matches in capitals,
    // and the unknown `draw` falls back to attack. A result of 1 is a win and 2 is not.
    const auto user =
        read<GOTournamentUser>("{'battle_log': [[0, 7, 'DEFEND', 1], [0, 8, 'draw', 2], [0, 9, 'attack']]}");
    const auto log = TournamentBattleLogParser::battle_log_parsed(user->battle_log);
    EXPECT_TRUE(log[0]->opponentId == "7" && log[0]->type == TournamentBattleInfo::Type::defend && log[0]->result);
    EXPECT_TRUE(log[1]->type == TournamentBattleInfo::Type::attack && !log[1]->result);
    // An entry without a result becomes null but keeps its place, so indexes still match the
    // server's list.
    EXPECT_FALSE(log[2]);

    const auto results = QuestNodeResultParser::parse(gameJson("[[1], [0, 5]]"))->parsed;
    // The counter is optional, and one that is absent differs from one that is zero.
    EXPECT_TRUE(results[0].completed && !results[0].counter);
    EXPECT_TRUE(!results[1].completed && results[1].counter == 5);
}

TEST_F(RecordsTest, TheLevelFollowsTheCurveUpToItsMaximum) {
    // The levels start at 0, 100, 220 and 370, so the gaps of 100, 120 and 150 widen by 20, then
    // 30. Going on with 40 and 50 gives 560 for level 5 and 800 for level 6. The override moves
    // the start of level 5 to 600 and leaves level 6 at 800.
    const auto curve = read<PlayerExperienceSettings>("{'base': 100, 'step': 10, 'override': {'5': 600}}");
    service<IGameSettingsServer>()->settings()->user_exp = curve;
    const auto levelAt = [](std::int64_t exp, int maxLevel) {
        const GOUtils::PlayerLevel at = GOUtils::calculatePlayerLevel(exp, maxLevel);
        return List<std::int64_t>{at.level, at.currentLvlExp, at.nextLvlExp};
    };
    EXPECT_THAT(levelAt(99, 50), ElementsAre(1, 0, 100));
    // One point short of a limit keeps the lower level, and reaching it exactly gives the next:
    // 219 is level 2 and 220 is level 3.
    EXPECT_THAT(levelAt(219, 50), ElementsAre(2, 100, 220));
    EXPECT_THAT(levelAt(220, 50), ElementsAre(3, 220, 370));
    EXPECT_THAT(levelAt(600, 50), ElementsAre(5, 600, 800));
    // At the highest level the surplus is ignored, and the limits are still those of level 3.
    EXPECT_THAT(levelAt(1'000'000, 3), ElementsAre(3, 220, 370));
}

TEST_F(RecordsTest, OnlyTheIntegerOneTurnsAFlagOn) {
    // Four ways of being off: another integer, the text '1', the boolean `true` and, for
    // `holidays`, no entry at all.
    const auto document = read<GOPlayer>("{'flags': {'rage': 1, 'tactics': 2, 'offers': '1', 'pvp': true}}");
    EXPECT_TRUE(GOPlayerExtension::getGlobalFlag(document, GlobalFlags::rage));
    for (const char* flag : {"tactics", "offers", "pvp", "holidays"}) {
        EXPECT_FALSE(GOPlayerExtension::getGlobalFlag(document, flag)) << flag;
    }
}

TEST_F(RecordsTest, RequirementsFollowTheirGrammar) {
    using enum Requirement::Token;
    // Items are turned into texts: the number 2 becomes "2" and the pair `q`, `n` becomes "q.n",
    // while a list of one is dropped. A comparison nested in an inventory list takes over the
    // whole requirement, so `a` disappears and the token is `>=`. A kind with no operator gives
    // `Unknown` and does not throw.
    const struct {
        const char* source;
        Requirement::Token token;
        List<std::string> items;
        int value;
    } cases[] = {
        {"['level']", Unknown, {}, 0},
        {"['level', '>=', 10]", MoreEqual, {}, 10},
        {"['counter', '<', 'wins', 3]", Less, {"wins"}, 3},
        {"['hero_count', '=', ['eng', 2], 4]", Equal, {"eng", "2"}, 4},
        {"['nodes', '&&', ['a', ['q', 'n'], ['ignored']]]", And, {"a", "q.n"}, 0},
        {"['inventory', 'has', ['a', ['rum', '>=', 3]]]", MoreEqual, {"rum"}, 3},
        {"['inventory', 'one_of', 'rum', '7']", OneOf, {"rum"}, 7},
        {"['flag', 'all']", All, {}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.source);
        const Ptr<Requirement> requirement = RequirementsParser::parse(gameJson(expected.source));
        EXPECT_EQ(requirement->token, expected.token);
        EXPECT_EQ(requirement->items, expected.items);
        EXPECT_EQ(requirement->value, expected.value);
    }
    // These throw: an unknown kind, a number in the operator's place, a missing value, a fraction,
    // and something that is not a list.
    for (const char* bad : {"['height', '>', 1]", "['level', 5, 1]", "['level', '>']", "['level', '>', 1.5]", "7"}) {
        EXPECT_THROW(RequirementsParser::parse(gameJson(bad)), Error) << bad;
    }
}

TEST_F(RecordsTest, RequirementsAreEvaluatedPastTheirGaps) {
    using namespace RequirementsHelper;
    const Requirements list = RequirementsParser::parseList(gameJson(
        "[['level', 'HAS', 1], ['level', '>', 10], ['total_hero_weight', '<', 100], ['flag', '&&', ['a', 'b']],"
        "['flag', '||', ['a', 'b']], ['episode_complete', 'has', 'a']]"));
    // In a list a bad entry becomes null instead of throwing, and the others keep their indexes.
    // The helpers below therefore have to step over the gap.
    EXPECT_FALSE(list[0]);
    // The lowest level that passes: `> 10` on whole numbers means 11. The weight limit `< 100`
    // likewise becomes a range starting at 0.
    EXPECT_EQ(level(list), 11);
    EXPECT_THAT(totalHeroWeight(list), ElementsAre(0, 100));
    EXPECT_EQ(episodeComplete(list), "a");
    EXPECT_FALSE(checkRequirement(*list[1], 10));
    EXPECT_TRUE(checkRequirement(*list[1], 11));
    const List<std::string> onlyA = {"a"};
    // With only `a` present, `&&` fails for lack of `b` and `||` passes. The last entry, with
    // `has`, gives false although `a` is in the list.
    EXPECT_FALSE(checkRequirement(*list[3], onlyA));
    EXPECT_TRUE(checkRequirement(*list[4], onlyA));
    EXPECT_FALSE(checkRequirement(*list[5], onlyA));
}

TEST_F(RecordsTest, AFactionEventTellsItsMilestoneAndWhichRewardsAreLeft) {
    // With two milestones completed the answer is 2 when `cur_milestone` is absent and 3 when it
    // is 5. Both `run` and `active` count as running, and an unknown faction reads as undefined.
    // An offer without `is_buyed` is still open, as the last row shows, yet in the row before it
    // the bought real offer makes the answer false.
    const struct {
        const char* event;
        int milestone;
        bool running, free, prem, offer;
        GOHeroFaction faction;
    } cases[] = {
        {"{'completed_milestone': 2, 'status': 'run', 'faction': 'eng'}", 2, true, false, false, false,
         GOHeroFaction::eng},
        {"{'completed_milestone': 2, 'cur_milestone': 5, 'status': 'active', 'free_reward': [['gold', 1]]}", 3, true,
         true, false, false, GOHeroFaction::undefined},
        {"{'status': 'finished', 'faction': 'pirates', 'tier': {'rewards': []}}", 0, false, false, false, false,
         GOHeroFaction::undefined},
        {"{'tier': {'rewards': [{'offer_for_prem': {'is_buyed': false}, 'offer_for_real': {'is_buyed': true}}, "
         "{'offer_for_real': {}}]}}",
         0, false, false, true, false, GOHeroFaction::undefined},
        {"{'tier': {'rewards': [{'offer_for_real': {}}]}}", 0, false, false, false, true, GOHeroFaction::undefined},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.event);
        const auto event = read<GOFactionEvent>(expected.event);
        EXPECT_EQ(event->currentMilestone(), expected.milestone);
        EXPECT_EQ(event->isRun(), expected.running);
        EXPECT_EQ(event->getFaction(), expected.faction);
        EXPECT_EQ(event->freeRewardAvalible(), expected.free);
        EXPECT_EQ(event->premRewardAvalible(), expected.prem);
        EXPECT_EQ(event->offerRewardAvalible(), expected.offer);
    }
    // The duration is a plain difference, 200 - 500, and is not raised to zero.
    EXPECT_EQ(read<GOFactionEvent>("{'started_at': 500, 'expired_at': 200}")->duration(), -300);
}

TEST_F(RecordsTest, OffersSubscriptionsNewsAndCooldownsTellTheirTimes) {
    const auto offer = read<OfferData>("{'started_at': 1000, 'duration': 3600}");
    EXPECT_EQ(offer->ends_at(), 4600);
    EXPECT_FALSE(offer->is_pack());
    // The presence of `options` makes a pack, even when it is empty.
    EXPECT_TRUE(read<OfferData>("{'options': {}}")->is_pack());

    const auto subscription = read<GOSubscription>("{'last_accure': 0, 'status': 'expired'}");
    // The next accrual comes one day, 86,400 seconds, after the last, and an expired status does
    // not change that.
    EXPECT_EQ(subscription->nextAccure(), 86'400);
    EXPECT_FALSE(subscription->isActive());
    EXPECT_FALSE(subscription->isClaimable());
    // Waiting rewards alone make it claimable; no status is given here.
    EXPECT_TRUE(read<GOSubscription>("{'rewards': [['gold', 5]]}")->isClaimable());

    // A start time replaces the creation time only when it is positive, so 900 wins over 500 but
    // -1 does not. An expiration of 1 has long passed, while a negative or absent one never ends
    // the claim. Types match in capitals too, and an unknown or missing one reads as unknown.
    const struct {
        const char* entry;
        std::int64_t shows;
        bool claimable;
        GONewsType type;
    } news[] = {
        {"{'created_at': 500, 'type': 'ALERT'}", 500, true, GONewsType::alert},
        {"{'created_at': 500, 'start_time': 900, 'expiration_time': 1, 'type': 'gossip'}", 900, false,
         GONewsType::unknown},
        {"{'created_at': 500, 'start_time': -1, 'expiration_time': -5}", 500, true, GONewsType::unknown},
    };
    for (const auto& expected : news) {
        SCOPED_TRACE(expected.entry);
        const auto entry = read<GONewsFeedEvent>(expected.entry);
        EXPECT_EQ(entry->show_time(), expected.shows);
        EXPECT_EQ(entry->isRewardClaimable(), expected.claimable);
        EXPECT_EQ(entry->getType(), expected.type);
    }

    // The end is the start plus the duration, both in seconds.
    EXPECT_EQ(read<GOPlayerCooldownQuest>("{'cooldown_at': 1700000000, 'cooldown_duration': 3600}")->cooldown_end_at(),
              1'700'003'600);
}

} // namespace
} // namespace tw
