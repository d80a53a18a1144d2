// The ladders of the PvP tab: a clan's row, wherever it is tapped, opens that clan's window, as a clan row does
// elsewhere.
#include "engine/ui/Text.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/events/ladder/LadderElements.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

class LadderJourney : public Journey {
protected:
    void openClanLadder() {
        press("TransitionPanel/pvp");
        press("_subPanel/clan_ladder");
        waitUntil([&] { return topWindowName() == "LadderWindow" && !rows().empty(); });
        waitForInterface();
    }

    /// The captains' rows below the podium, top first.
    static List<Ref<PlayerLadderElement>> playerRows() {
        return SceneObject::findAllOfType<PlayerLadderElement>().filter([](const Ref<PlayerLadderElement>& row) {
            return row->object()->activeInHierarchy() && !row->object()->parent()->name().starts_with("Place");
        });
    }

    static bool tooltipShown() {
        return Tooltip::currentTooltip && Tooltip::currentTooltip->object()->activeInHierarchy();
    }

    /// The rows below the podium, top first.
    static List<Ref<ClanLadderElement>> rows() {
        return SceneObject::findAllOfType<ClanLadderElement>().filter([](const Ref<ClanLadderElement>& row) {
            return row->object()->activeInHierarchy() && row->object()->parent()->name() != "ClanItem" && row->Data() &&
                   row->Data()->clanInfo;
        });
    }
};

TEST_F(LadderJourney, ATapOnAClanRowOpensThatClansWindow) {
    startAs("veteran");
    openClanLadder();
    for (const char* part : {"clanInfo", "PositionBack", "PowerColumn"}) {
        SCOPED_TRACE(part);
        const Ref<ClanLadderElement> row = rows().front();
        const std::string name = row->Data()->clanInfo->name;
        tap(row->object()->findDescendant(part));
        waitUntil([&] { return topWindowName() == "ClanWindow"; }, 10);
        waitForInterface();
        EXPECT_TRUE(showsText(name));
        pressBack();
        waitUntil([&] { return topWindowName() == "LadderWindow"; });
        waitForInterface();
    }
}

// Only the day's change of a captain's power is explained by its icon; the all-time figure has no tooltip.
TEST_F(LadderJourney, OnlyTheDaysChangeOfACaptainsPowerHasATooltip) {
    startAs("veteran");
    press("TransitionPanel/pvp");
    press("_subPanel/players_ladder");
    waitUntil([&] { return topWindowName() == "LadderWindow" && !playerRows().empty(); });
    waitForInterface();

    Tooltip::currentTooltip = {};
    tap(playerRows().front()->object()->findDescendant("_powerIcon"));
    runSeconds(2);
    EXPECT_FALSE(tooltipShown()) << "the all-time power explains nothing";

    tap("LadderWindow/_tabPanel/Today");
    waitForInterface();
    ASSERT_FALSE(playerRows().empty());
    tap(playerRows().front()->object()->findDescendant("_powerIcon"));
    waitUntil([] { return tooltipShown(); }, 5);
    EXPECT_TRUE(showsText("Power gained"));
}

} // namespace
} // namespace tw
