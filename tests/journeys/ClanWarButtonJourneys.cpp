// The map's war button: in preparation a tap on it, or on its ring, names the foe and the time left; in the battle
// the button attacks and the ring takes no touch of its own.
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
