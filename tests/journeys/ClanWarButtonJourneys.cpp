// The map's war button while the war is in preparation: a tap on it, or on its ring, names the foe and the time left.
#include "engine/ui/Text.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "journeys/RealStates.h"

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

} // namespace
} // namespace tw
