/*
 * Sends 400 random diffs to a logged-in client and checks after each that three views of the
 * player agree: the client's raw document, its typed records and the server's document. The
 * client's two are changed piece by piece while the server's is read afresh, so a rule that merges
 * differently on one side shows up at the diff that caused it. The random seed is fixed, so a
 * failing sequence can be run again.
 */
#include "data/PlayerDataTest.h"

#include "base/Random.h"
#include "game/core/json/JsonMapper.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "standin/rules/Call.h"
#include "support/game/StandInTest.h"

namespace tw {
namespace {

constexpr int kDiffs = 400;

standin::Options veteran() {
    standin::Options options;
    options.profile = "veteran";
    return options;
}

/// One change in each of the forms that the server writes, over records, maps, lists and keys that have no field.
void changeAtRandom(standin::Call& call, Random& random, const List<std::string>& heroIds) {
    const std::string heroId = heroIds[random.next(heroIds.count())];
    const std::string hero = "heroes.by_id." + heroId;
    // A handful of keys, so that later changes often hit an entry that an earlier one made,
    // removed or replaced.
    const std::string key = format("k{0}", random.next(6));
    const int amount = random.next(1, 10);
    switch (random.next(12)) {
    case 0:
        return call.add("wealth.gold", random.next(-500, 500));
    case 1:
        return call.add("inventory.by_type.consumable." + key, amount);
    case 2:
        return call.remove("inventory.by_type.consumable." + key);
    case 3:
        return call.set(hero, {{"id", heroId}, {"l", amount}, {"status", random.next(1, 4)}});
    case 4:
        // An earlier change may have removed the hero, and these two fields alone would not make a
        // whole one, so the merge is skipped then.
        return call.has(hero) ? call.merge(hero, {{"l", amount}, {"exp", amount}}) : void();
    case 5:
        return call.remove(hero);
    case 6:
        return call.set("heroes.team", standin::Json::array({heroId}));
    case 7:
        return call.append("tactics", key);
    case 8:
        // Quarters such as 5 / 4.0 = 1.25 are exact in binary, so they can be compared for
        // equality after the trip through text.
        return call.set("counters." + key, amount / 4.0);
    case 9:
        return call.set("clan", {{"id", "7"}, {"members", {{key, {{"rank", "clan_officer"}}}}}, {"untyped", amount}});
    case 10:
        return call.clear("clan");
    default:
        return call.set("daily_rewards." + key, {{"active", amount > 5}, {"started_at", call.now()}});
    }
}

class DocumentSyncTest : public StandInTest {
protected:
    DocumentSyncTest() : StandInTest(veteran()) { installSampleData(); }

    void expectAgreement() {
        const Ptr<IGameModel> model = service<IGameModel>();
        const Json onServer = Json::parse(standin().player().dump());
        // An ASSERT leaves this method alone; the caller needs ASSERT_NO_FATAL_FAILURE to stop the
        // test as well.
        ASSERT_TRUE(model->playerRaw() == onServer) << model->playerRaw().dump() << "\n" << onServer.dump();

        // The server's document read in one piece must give the records that the diffs have built.
        Json typed = toJson(MergeObjectUtility::asObject<GOPlayer>(withoutNulls(onServer)));
        ASSERT_TRUE(toJson(model->player()) == typed) << toJson(model->player()).dump() << "\n" << typed.dump();
        for (const auto& [id, hero] : model->player()->heroes->by_id) {
            // The battle hero is kept apart from the record, so its level shows whether a diff to
            // the record has reached it.
            ASSERT_EQ(hero->goHero->Level, hero->l) << id;
        }
    }

    static Json withoutNulls(Json document) {
        // The nulls go at the top level alone, and from a clone, so the caller's document stays as
        // it was.
        document = document.clone();
        for (const std::string& key : document.keys()) {
            if (document[key].isNull()) {
                document.remove(key);
            }
        }
        return document;
    }
};

TEST_F(DocumentSyncTest, TheRecordsTheTwinAndTheServerAgreeAfterEveryDiff) {
    const Ptr<IPlayerState> state = service<IPlayerState>();
    logIn();
    ASSERT_TRUE(runUntil([&] { return state->inited(); }));
    ASSERT_TRUE(state->profile());
    // Agreement is checked once before the first diff, so that a later failure belongs to a diff
    // and not to the login.
    ASSERT_NO_FATAL_FAILURE(expectAgreement());

    Random random(20);
    const List<std::string> heroIds = state->state()->heroes->by_id.keys();
    for (int diff = 0; diff < kDiffs; ++diff) {
        standin().act("change", [&](standin::Call& call) {
            for (int changes = random.next(1, 5); changes > 0; --changes) {
                changeAtRandom(call, random, heroIds);
            }
        });
        settle();
        ASSERT_NO_FATAL_FAILURE(expectAgreement()) << "after diff " << diff;
    }
}

} // namespace
} // namespace tw
