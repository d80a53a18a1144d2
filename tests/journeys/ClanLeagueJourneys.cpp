#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/data/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/core/IGameEffects.h"
#include "support/game/Journey.h"

namespace tw {
namespace {

using standin::Json;

class ClanLeagueJourney : public Journey {
protected:
    void openLeague() {
        tap("TransitionPanel/clan");
        waitForInterface();
        tap("TransitionPanel/league");
        waitUntil([&] { return topWindowName() == "LeagueWindow" && !rows().empty(); });
        waitForInterface();
    }

    static List<Ref<DivisionElement>> rows() { return SceneObject::findAllOfType<DivisionElement>(); }

    static Ref<DivisionElement> rowOf(const std::string& clanId) {
        return rows().find([&](const Ref<DivisionElement>& row) {
            return row->data() && row->data()->clanInfo && row->data()->clanInfo->id == clanId;
        });
    }

    float warButtonAlpha() { return objectAt("_clanWarButton/Button")->getComponent<CanvasGroup>()->alpha(); }

    std::string warStatus() {
        const Json wars = standin().player("clan.wars");
        return wars.empty() ? std::string() : wars.begin()->value("status", "");
    }
};

TEST_F(ClanLeagueJourney, ALeaderDeclaresWarWhichTheServerLeadsToItsResult) {
    startAs("veteran");
    const int stash = standin().player("clan.stash.value");
    openLeague();
    saveShot("league_division");
    const int separators = rows().countIf(
        [](const Ref<DivisionElement>& row) { return row->data() && !row->data()->separatorStr.empty(); });
    EXPECT_GE(separators, 2);
    EXPECT_GE(standin().requests("get_clan_data").size(), 1U);

    const Ref<DivisionElement> target = rowOf("304");
    ASSERT_TRUE(target);
    const Ref<SceneObject> attack = target->object()->findDescendant("clanWarAttackButton");
    // The weakest clan is last of the division, below the fold.
    const Vec2 middle = pointOn("divisionView");
    dragBetween(middle, middle + Vec2(0, 500), 0.4f, 0.6f);
    tap(attack);
    waitUntil([&] { return topWindowName() == "ClanWarStartWindow"; });
    waitForInterface();
    // The shortest preparation.
    const Ref<Slider> slider = objectAt("startSlider")->getComponent<Slider>();
    dragBetween(pointOn("startSlider/_handle"), pointOn("startSlider") - Vec2(800, 0), 0.3f, 0.2f);
    EXPECT_EQ(slider->normalizedValue(), 0);
    const int preparation = SceneObject::findOfType<ClanWarStartWindow>()->currentTime();
    const int cost = SceneObject::findOfType<ClanWarStartWindow>()->getAttackCost(preparation);
    saveShot("league_declare_war");
    tap("_attackButton_affordable");
    waitUntil([&] { return warStatus() == "prepared" && topWindowName() == "LeagueWindow"; });

    ASSERT_EQ(standin().requests("clan_init_war").size(), 1U);
    const Json sent = standin().requests("clan_init_war").front().body;
    EXPECT_EQ(sent.at("args").at("clan_id"), "304");
    EXPECT_EQ(sent.at("args").at("time"), preparation);
    EXPECT_EQ(standin().player("clan.stash.value"), stash - cost);
    waitUntil([&] { return rowOf("304") && rowOf("304")->data()->clanWarState == ClanWarState::clan_in_war; });

    pressBack();
    waitUntil([&] { return topWindowName().empty() && canTap("_clanWarButton/Button"); });
    EXPECT_FLOAT_EQ(warButtonAlpha(), 0.5f) << "the war is still in preparation";
    standin().advance(preparation);
    waitUntil([&] { return warStatus() == "battle" && warButtonAlpha() == 1; });

    standin().advance(1800);
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    waitForInterface();
    EXPECT_EQ(warStatus(), "finish");
    saveShot("clan_war_result");
    tap("_showStatButton");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    waitForInterface();
    EXPECT_EQ(SceneObject::findAllOfType<ClanWarMemberItem>().count(), 6);
    saveShot("clan_war_statistics");
}

} // namespace
} // namespace tw
