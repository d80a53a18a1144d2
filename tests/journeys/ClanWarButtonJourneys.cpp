// The map's war button while the war is in preparation: a tap on it, or on its ring, names the foe and the time left.
#include "game/clan/war/league/DivisionView.h"
#include "game/data/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

constexpr char kFoe[] = "304";

class ClanWarButtonJourney : public Journey {
protected:
    /// The veteran declares war on the weakest clan of the division, as a player does, and goes back to the map.
    void declareWar() {
        startAs("veteran");
        press("TransitionPanel/clan");
        tap("TransitionPanel/league");
        waitUntil([&] { return topWindowName() == "LeagueWindow" && foeRow(); });
        waitForInterface();
        const Vec2 middle = pointOn("divisionView");
        dragBetween(middle, middle + Vec2(0, 500), 0.4f, 0.6f);
        foeName = foeRow()->Data()->clanInfo->name;
        tap(foeRow()->object()->findDescendant("clanWarAttackButton"));
        waitUntil([&] { return topWindowName() == "ClanWarStartWindow"; });
        waitForInterface();
        tap("_attackButton_affordable");
        waitUntil([&] { return foeRow()->Data()->clanWarState == ClanWarState::clan_in_war; });
        pressBack();
        waitUntil([&] { return topWindowName().empty() && canTap("_clanWarButton/Button"); });
        waitForInterface();
        ASSERT_EQ(standin().player("clan.wars").begin()->value("status", ""), "prepared");
    }

    static Ref<DivisionElement> foeRow() {
        return SceneObject::findAllOfType<DivisionElement>().find([](const Ref<DivisionElement>& row) {
            return row->Data() && row->Data()->clanInfo && row->Data()->clanInfo->id == kFoe;
        });
    }

    bool tooltipNamesTheFoe() {
        const Ref<Tooltip> tooltip = Tooltip::currentTooltip;
        return tooltip && tooltip->object()->activeInHierarchy() && showsText(foeName);
    }

    std::string foeName;
};

TEST_F(ClanWarButtonJourney, BeforeTheBattleTheButtonAndItsRingNameTheFoe) {
    declareWar();
    for (const char* target : {"_clanWarButton/Button", "_clanWarButton/timer"}) {
        SCOPED_TRACE(target);
        tap(target);
        waitUntil([&] { return tooltipNamesTheFoe(); }, 5);
        saveShot("ClanWarButtonTooltip");
        EXPECT_EQ(screenName(), "sc_region_1") << "no attack before the time";
        tapAt({200, 200});
        waitForInterface();
    }
}

} // namespace
} // namespace tw
