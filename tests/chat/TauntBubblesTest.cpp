/*
 * Tests when taunt bubbles come up over their sites as these move in and out of sight. The first
 * fixture has one building with one messenger and follows a single show from being due to being
 * visible or dropped. The second has three tournament avatars whose messengers must take turns,
 * and samples once a second who is showing.
 */
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class TauntBubbles : public ScriptedScreenTest {
protected:
    TauntBubbles() {
        startGame("{'pvp_buildings.by_id.fort.building_data.message': 'mine'}");
        site = spawn("{name: Site, anchor: right, size: 200}", GUICanvasGlobalContainer::globalCanvas());
        messenger = TauntMessenger::append(site, MessageSource::Building, "fort");
        settle();
    }

    bool bubbleShown() const {
        // There may be no bubble at all before the first show, which counts as not shown.
        const Ref<TauntBubble> bubble = site->getComponentInChildren<TauntBubble>(true);
        return bubble && bubble->shown();
    }

    Ref<SceneObject> site;
    Ref<TauntMessenger> messenger;
};

TEST_F(TauntBubbles, AShowDueWhileTheSiteWasInSightIsDroppedOnceItGoes) {
    messenger->setCanShow(true);
    EXPECT_TRUE(messenger->showing());
    // The messenger is already busy with a show, but the bubble itself waits out a delay first.
    EXPECT_FALSE(bubbleShown());

    messenger->setCanShow(false);
    EXPECT_FALSE(messenger->showing());
    advance(4'000);
    EXPECT_FALSE(bubbleShown());

    // The same four seconds now bring the bubble up, which proves that the wait above was long
    // enough and that the earlier show was really dropped.
    messenger->setCanShow(true);
    advance(4'000);
    EXPECT_TRUE(bubbleShown());
    messenger->setCanShow(false);
    EXPECT_FALSE(bubbleShown());
}

/// The entries of one tournament, the player's own among them, each with an avatar and its messenger.
class TournamentBubbles : public ScriptedScreenTest {
protected:
    TournamentBubbles() {
        startGame();
        own = service<IPlayerState>()->id();
        server().push("sync", format("{{'tournaments.active.regatta.users': {{'{0}.message': 'ahoy', '7.message': "
                                     "'fish', '8.message': 'ahoy'}}}}",
                                     own));
        // The player's own avatar is appended second, so when it shows first that cannot come from
        // the order of appending.
        for (const std::string& id : {std::string("7"), own, std::string("8")}) {
            const Ref<SceneObject> avatar =
                spawn("{name: Avatar" + id + ", anchor: right, size: 200}", GUICanvasGlobalContainer::globalCanvas());
            messengers.push_back(TauntMessenger::append(avatar, MessageSource::Tournament, id));
        }
        settle();
    }

    /// Who shows a bubble, in order, as the seconds go by.
    List<std::string> shownOver(int seconds) {
        List<std::string> shown;
        std::string showing;
        for (int second = 0; second < seconds; ++second) {
            advance(1'000);
            const std::string now = whoShows();
            // An id is added when it differs from the sample before. Samples of 7, 7, none, 7 give
            // 7 twice; without the empty second between them they would give it once.
            if (!now.empty() && now != showing) {
                shown.push_back(now);
            }
            showing = now;
        }
        return shown;
    }

    std::string whoShows() const {
        // Gives the first match in order of appending, so a second bubble up at the same time
        // would go unnoticed.
        for (const Ref<TauntMessenger>& messenger : messengers) {
            const Ref<TauntBubble> bubble = messenger->object()->getComponentInChildren<TauntBubble>(true);
            if (bubble && bubble->shown()) {
                return messenger->sourceId();
            }
        }
        return {};
    }

    std::string own;
    List<Ref<TauntMessenger>> messengers;
};

TEST_F(TournamentBubbles, TheyWaitForEveryAvatarThenTakeTurnsTheOwnFirstAndOnce) {
    messengers[0]->setCanShow(true);
    messengers[1]->setCanShow(true);
    EXPECT_THAT(shownOver(10), testing::IsEmpty()) << "one avatar has not said whether it is in sight";

    messengers[2]->setCanShow(true);
    const List<std::string> shown = shownOver(200);
    // Five shows are the least that the checks below index: the player's own, then two passes of
    // the other two.
    ASSERT_GE(shown.count(), 5);
    EXPECT_EQ(shown[0], own);
    EXPECT_THAT((List<std::string>{shown[1], shown[2]}), testing::UnorderedElementsAre("7", "8"));
    // The next pass leaves out the player's own, which shows once a game.
    EXPECT_THAT((List<std::string>{shown[3], shown[4]}), testing::UnorderedElementsAre("7", "8"));
    EXPECT_EQ(shown.countIf([&](const std::string& id) { return id == own; }), 1);
}

} // namespace
} // namespace tw
