// The ladders of the PvP tab: a clan's row, wherever it is tapped, opens that clan's window, as a clan row does
// elsewhere.
#include "engine/ui/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClan.h"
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

    // The veteran leads his own clan: over another one his rank gives him neither its settings nor its decisions.
    const List<Ref<ClanLadderElement>> others = rows().filter(
        [](const Ref<ClanLadderElement>& row) { return row->Data()->clanInfo->id != ClanGOHelper::playerClan()->id; });
    ASSERT_FALSE(others.empty());
    tap(others.front()->object()->findDescendant("clanInfo"));
    waitUntil([&] { return topWindowName() == "ClanWindow"; }, 10);
    waitForInterface();
    const auto shown = [&](const std::string& name) {
        return objectAt("ClanWindow")->findDescendant(name)->activeInHierarchy();
    };
    const auto tabShown = [&](const std::string& caption) {
        return objectAt("ClanWindow/_tabPanel")->findDescendant(caption)->activeInHierarchy();
    };
    EXPECT_TRUE(tabShown("Stash"));
    EXPECT_FALSE(tabShown("Requests"));
    EXPECT_FALSE(tabShown("Recruits"));
    EXPECT_FALSE(shown("_clanSettingsBtn"));
    tap("ClanWindow/_tabPanel/Activity");
    waitForInterface();
    EXPECT_FALSE(shown("_clanLogBtn")) << "another clan's log is not the player's to read";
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

/// A ladder that does not come: refused by the server, or lost by it with the connection up.
struct MissingLadder {
    const char* name;
    void (*arrange)(standin::StandIn& standin);
    float seconds;
};

class MissingLadderJourney : public LadderJourney, public testing::WithParamInterface<MissingLadder> {
protected:
    bool loading() { return objectAt("LadderWindow")->findDescendant("_loading")->activeInHierarchy(); }
};

// The spinner stops within the time that the player would wait, nothing of the other tab is shown under this one, and
// a change of tab asks again and shows the ladder then.
TEST_P(MissingLadderJourney, StopsTheSpinnerAndATabChangeAsksAgain) {
    tolerateErrors("did not come");
    tolerateErrors("given up");
    tolerateErrors("internal_error");
    startAs("veteran");
    press("TransitionPanel/pvp");
    press("_subPanel/players_ladder");
    waitUntil([&] { return topWindowName() == "LadderWindow" && !playerRows().empty(); });
    waitForInterface();

    GetParam().arrange(standin());
    tap("LadderWindow/_tabPanel/Today");
    // A refusal is told over the window, which shows again once it is read.
    waitUntil([&] { return topWindowName() == "MessageBoxWindow" || !loading(); }, GetParam().seconds);
    if (topWindowName() == "MessageBoxWindow") {
        dismissRefusal();
        waitUntil([&] { return topWindowName() == "LadderWindow"; });
        waitForInterface();
    }
    EXPECT_FALSE(loading());
    EXPECT_TRUE(playerRows().empty()) << "the global rows are not shown as the day's";

    tap("LadderWindow/_tabPanel/All time");
    waitUntil([&] { return !loading() && !playerRows().empty(); }, 10);
    tap("LadderWindow/_tabPanel/Today");
    waitUntil([&] { return !loading() && !playerRows().empty(); }, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MissingLadderJourney,
    testing::Values(
        MissingLadder{"Refused",
                      [](standin::StandIn& standin) { standin.refuse("user_daily_ladder", "internal_error"); }, 5},
        MissingLadder{"Lost", [](standin::StandIn& standin) { standin.loseAnswer("user_daily_ladder"); }, 30}),
    [](const testing::TestParamInfo<MissingLadder>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw
