// The map's war button: in preparation a tap on it, or on its ring, names the foe and the time left; in the battle
// the button attacks and the ring takes no touch of its own.
#include "base/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "journeys/RealStates.h"
#include "support/game/ClanWars.h"

namespace tw {
namespace {

class ClanWarButtonJourney : public Journey {
protected:
    bool tooltipNamesTheFoe() {
        const Ref<Tooltip> tooltip = Tooltip::currentTooltip;
        return tooltip && tooltip->object()->activeInHierarchy() && showsText(foeName);
    }

    std::string foeName;
};

TEST_F(ClanWarButtonJourney, BeforeTheBattleTheButtonAndItsRingNameTheFoe) {
    startAs("veteran");
    foeName = declareWar(*this);
    ASSERT_EQ(standin().player("clan.wars").begin()->value("status", ""), "prepared");
    for (const char* target : {"_clanWarButton/Button", "_clanWarButton/timer"}) {
        SCOPED_TRACE(target);
        tap(target);
        waitUntil([&] { return tooltipNamesTheFoe(); }, 5);
        saveShot("ClanWarButtonTooltip");
        // The ring counts the whole hours that the tooltip's clock shows.
        EXPECT_TRUE(showsText("01:04:")) << "an hour and some minutes to the war";
        EXPECT_EQ(objectAt("_clanWarButton/timer")->findDescendant("_text")->getComponent<Text>()->shownText(), "1h");
        EXPECT_EQ(screenName(), "sc_region_1") << "no attack before the time";
        tapAt({200, 200});
        waitForInterface();
    }
}

// With the war's button the veteran's column beside the map holds seven buttons, and at 4:3 the last of them, the
// islanders' event with its countdown, stood half under the navigation bar.
TEST_F(ClanWarButtonJourney, TheColumnOfButtonsThatTheWarLengthensStandsClearOfTheNavigationBar) {
    startAs("veteran");
    declareWar(*this);
    const Ref<SceneObject> column = objectAt("SideButtonsGroup");
    const std::pair<int, int> shapes[] = {{1024, 768}, {1280, 720}, {1560, 720}};
    for (const auto& [width, height] : shapes) {
        resizeScreen(width, height);
        runSeconds(0.5f);
        SCOPED_TRACE(format("{0}x{1}", width, height));
        const Rect bar = RectTransform::of(objectAt("TransitionPanel/Plank"))->screenRect();
        int shown = 0;
        for (const Ref<SceneObject>& button : column->children()) {
            if (!button->activeInHierarchy()) {
                continue;
            }
            ++shown;
            // The button with its countdown, which sits on its rim.
            for (const Ref<Graphic>& part : button->getComponentsInChildren<Graphic>()) {
                EXPECT_FALSE(RectTransform::of(part->object())->screenRect().overlaps(bar)) << part->object()->path();
            }
        }
        EXPECT_EQ(shown, 7) << "the chat, the war and the five events";
    }
}

TEST_F(ClanWarButtonJourney, InTheBattleTheButtonAttacksAndTheRingTakesNoTouch) {
    useProfile("veteran");
    arrangeWar(standin(), {"2009", "2010", "2011", "2012"});
    start();
    waitUntil([&] { return canTap("_clanWarButton/Button"); });
    const Ref<Button> ring = objectAt("_clanWarButton/timer/_fill")->getComponent<Button>();
    EXPECT_FALSE(ring->isInteractable());
    EXPECT_FALSE(canTap("_clanWarButton/timer/_fill"));
    tap("_clanWarButton/Button");
    waitUntil([&] { return screenName() == "ShipBattle"; });
}

} // namespace
} // namespace tw
