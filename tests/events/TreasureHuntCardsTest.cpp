/*
 * Checks which lock, fight button, turn count and tooltip a hunt's card shows, without opening a
 * window. Each test pushes pieces of the player's document from the test's server and then asks
 * the presenter for a card, which is worked out anew on every call. Pushes build on one another
 * within a test: the offered hunts go in first, and each pick is laid over them.
 */
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/events/treasurehunt/TreasureHuntPresenter.h"
#include "game/server/IServerTime.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using LockStatus = TreasureHuntEventElementViewInfo::LockStatus;

/// What each card of the hunt offers, worked out from the document. The first hunt's mission allows 24 turns.
class TreasureHuntCards : public GameTest {
protected:
    // The player state is resolved here and its result dropped, so that it is there before a test
    // pushes its first change.
    TreasureHuntCards() {
        installSampleData();
        service<IServerTime>()->updateKnownServerTime(1000);
        service<IPlayerState>();
    }

    void change(std::string_view diff) { server().push("sync", diff); }

    // A pick has two halves: the active hunt with its status, and the mission named after it,
    // whose stash counts the turns. One diff carries both, so no card is worked out from half a
    // pick.
    void pickFirstHunt(std::string_view status, int turnsUsed) {
        change("{'thunt.active': {'ident': 'hunt_1', 'status': '" + std::string(status) +
               "'}, 'missions.active.treasure_hunt_1': {'id': 'treasure_hunt_1', 'active_episodes': ['battle_1'], "
               "'stash': {'turn_count': " +
               std::to_string(turnsUsed) + "}}}");
    }

    static TreasureHuntEventElementViewInfo card(const std::string& ident) {
        return TreasureHuntPresenter::getItemInfo(make<TreasureHuntEventWrapper>(ident));
    }
};

TEST_F(TreasureHuntCards, BeforeAPickEveryOfferedEventCanBeChosenAndTheRestIsLocked) {
    change("{'thunt': {'available': {'hunt_1': 1, 'hunt_2': 1}}}");
    for (const std::string ident : {"hunt_1", "hunt_2"}) {
        EXPECT_EQ(card(ident).lockStatus, LockStatus::None) << ident;
        EXPECT_FALSE(card(ident).isFightButtonActive) << ident;
    }
    EXPECT_EQ(card("hunt_3").lockStatus, LockStatus::Requarements);
    EXPECT_EQ(card("hunt_3").getToolTip(), "th_select_requarements");
    EXPECT_EQ(card("hunt_1").max_turn_count, 24);
    EXPECT_EQ(card("hunt_1").turn_count, 0);
    // A pick whose status the client does not know is no pick yet: the card offers the choice, not a fight.
    pickFirstHunt("unheard_of", 0);
    EXPECT_EQ(card("hunt_1").lockStatus, LockStatus::None);
    EXPECT_FALSE(card("hunt_1").isFightButtonActive);
    // Had the pick counted, this card would say AlreadyChoosed, as it does in the next test.
    EXPECT_EQ(card("hunt_2").lockStatus, LockStatus::None);
}

TEST_F(TreasureHuntCards, ThePickedEventFightsWhileItHasTurnsAndTheOthersSayWhy) {
    change("{'thunt': {'available': {'hunt_1': 1, 'hunt_2': 1}}}");
    struct Case {
        std::string status;
        int turnsUsed;
        LockStatus picked;
        bool fights;
        int shownTurns;
    };
    // The limit of 24 is tried from both sides: 23 turns still fight, 24 lock the card. A complete
    // hunt is locked at 10 turns, so its status alone is enough.
    const Case cases[] = {
        {"active", 23, LockStatus::None, true, 23},
        {"sleep", 0, LockStatus::None, true, 0},
        {"active", 24, LockStatus::TurnsLimit, false, 24},
        {"active", 30, LockStatus::TurnsLimit, false, 24}, // more than the limit is shown as the limit
        {"complete", 10, LockStatus::IsDone, false, 10},
    };
    for (const Case& it : cases) {
        // Overwrites the pick of the case before; the offer pushed at the top stays.
        pickFirstHunt(it.status, it.turnsUsed);
        const TreasureHuntEventElementViewInfo picked = card("hunt_1");
        EXPECT_EQ(picked.lockStatus, it.picked) << it.status << " " << it.turnsUsed;
        EXPECT_EQ(picked.isFightButtonActive, it.fights) << it.status << " " << it.turnsUsed;
        EXPECT_EQ(picked.turn_count, it.shownTurns) << it.status << " " << it.turnsUsed;
        // Even a card locked by TurnsLimit or IsDone has no tooltip when it is the picked one.
        EXPECT_TRUE(picked.getToolTip().empty());
        EXPECT_EQ(card("hunt_2").lockStatus, LockStatus::AlreadyChoosed);
        EXPECT_EQ(card("hunt_2").getToolTip(), "th_select_already_choosed");
        EXPECT_EQ(card("hunt_3").lockStatus, LockStatus::Requarements);
    }
}

} // namespace
} // namespace tw
