/*
 * Opens the real VIP window on a hand-made payment track and reads the result from the scene:
 * positions, label texts, materials and which parts are active. Each test follows the same order
 * of show, setData, updateData and a wait for the interface, and only then looks for cards. Cards
 * are found by their "Level N" label, as the row reuses its views and a view's place says nothing
 * about its level. Each window is closed before the next case opens another.
 */
#include "game/store/vip/VIPStatusInfoWindow.h"
#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/store/VIPStatusSettings.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "store/StoreTest.h"

namespace tw {
namespace {

using VIPStatusInfoWindowTest = StoreTest;

/// A payment track of ten levels, the player at `level`.
VIPStatusInfo paymentTrack(int level) {
    // The lists start at index 0 for level 1, so level 3 is entry 2. Only the currency bonus is
    // filled, at 0.05 a level: 0.1 at level 2 and 0.5 at level 10. No level has a requirement
    // until a test adds one.
    VIPStatusInfo info;
    info.currentLevel = level;
    info.settings = make<VIPStatusDataElement>();
    for (int each = 1; each <= 10; ++each) {
        info.settings->level_reqs.push_back({});
        info.settings->currency_bonus.push_back(0.05f * static_cast<float>(each));
        info.settings->card_bonus.push_back(0);
        info.settings->stamina_regen_bonus.push_back(0);
        info.settings->hero_task_bonus.push_back(0);
    }
    return info;
}

/// A card above the player's level is drawn grey, its back and all.
bool greyed(const Ref<VIPStatusInfoViewItem>& card) {
    const Ptr<Material> material = card->object()->findDescendant("_back")->getComponent<Image>()->material();
    // Shaders are compared instead of materials, so a copy of the grey material counts as well. A
    // card with no material is not grey.
    return material && material->shader() == GUIConstant::Materials::grayscale()->shader();
}

float centreX(const Ref<SceneObject>& object) {
    // Corners 0 and 2 lie diagonally opposite, so the mean of their x values is the centre: 100
    // and 300 give 200. World coordinates let a card be compared with the viewport, which has a
    // different parent.
    const std::array<Vec3, 4> corners = object->getComponent<RectTransform>()->worldCorners();
    return (corners[0].x + corners[2].x) / 2;
}

TEST_F(VIPStatusInfoWindowTest, ThePlayersLevelComesToTheMiddleOfARecyclingRow) {
    // Level 7 has neighbours on both sides and can be scrolled to the middle. Level 1 has none
    // before it, so its card has to stay at the start of the row.
    for (const int level : {7, 1}) {
        const Ref<VIPStatusInfoWindow> window = gui()->loadWindow<VIPStatusInfoWindow>();
        window->show();
        window->setData(paymentTrack(level));
        window->updateData();
        waitForInterface();
        runFrames(3);
        // Views that are switched off are left out, as a pooled one could still carry the label of
        // a level it showed earlier.
        const List<Ref<VIPStatusInfoViewItem>> cards = SceneObject::findAllOfType<VIPStatusInfoViewItem>().filter(
            [](const Ref<VIPStatusInfoViewItem>& card) { return card->object()->activeInHierarchy(); });
        EXPECT_LT(cards.count(), 10) << "the views are reused, not one made for every level";
        const Ref<VIPStatusInfoViewItem> own = cards.find([&](const Ref<VIPStatusInfoViewItem>& card) {
            return card->object()->findDescendant("_levelText")->getComponent<Text>()->text() ==
                   format("Level {0}", level);
        });
        ASSERT_TRUE(own) << level;
        EXPECT_FALSE(greyed(own)) << level;
        for (const Ref<VIPStatusInfoViewItem>& card : cards) {
            const std::string label = card->object()->findDescendant("_levelText")->getComponent<Text>()->text();
            // The number is what follows the space, so "Level 8" gives 8. For a player at 7 that
            // card must be grey, while the card of level 7 itself must not.
            const int shown = std::stoi(label.substr(label.find(' ') + 1));
            EXPECT_EQ(greyed(card), shown > level) << "level " << shown << " for a player at " << level;
        }
        const Ref<SceneObject> viewport = window->object()->findDescendant("_viewport");
        // A card's own width is the measure for both position checks, which keeps them independent
        // of the screen's size. The middle is allowed an error of 5% of a card, and the first
        // level must lie more than a whole card to the left.
        const float width = own->object()->getComponent<RectTransform>()->worldCorners()[2].x -
                            own->object()->getComponent<RectTransform>()->worldCorners()[0].x;
        if (level == 7) {
            EXPECT_NEAR(centreX(own->object()), centreX(viewport), width * 0.05f)
                << "the own level stands in the middle";
        } else {
            EXPECT_LT(centreX(own->object()), centreX(viewport) - width) << "the first level starts the row";
        }
        // The search for cards covers the whole scene, so the closed window gets a few frames to
        // go before the next one opens.
        window->close(true, false);
        runFrames(3);
    }
}

// The card of the next level counts towards its threshold, no further; a bonus of nothing shows no row.
TEST_F(VIPStatusInfoWindowTest, TheNextLevelsCardCountsUpToItsThresholdAndShowsOnlyTheBonusesItGives) {
    struct Case {
        int progress;
        int shown;
    };
    // Progress of 1500 towards 2000 is shown as it is, while 2500 is cut to the threshold of 2000.
    for (const Case& each : {Case{1500, 1500}, Case{2500, 2000}}) {
        SCOPED_TRACE(each.progress);
        VIPStatusInfo info = paymentTrack(2);
        const auto requirement = make<Requirement>();
        requirement->value = 2000;
        // Entry 2 belongs to level 3, the next one for a player at 2. Its currency bonus is
        // cleared and a card bonus set, so one bonus that other levels show has to vanish and
        // another has to appear.
        info.settings->level_reqs[2] = {requirement};
        info.settings->currency_bonus[2] = 0;
        info.settings->card_bonus[2] = 0.15f;
        info.progressValue = each.progress;
        const Ref<VIPStatusInfoWindow> window = gui()->loadWindow<VIPStatusInfoWindow>();
        window->show();
        window->setData(info);
        window->updateData();
        waitForInterface();
        const Ref<VIPStatusInfoViewItem> next =
            SceneObject::findAllOfType<VIPStatusInfoViewItem>().find([](const Ref<VIPStatusInfoViewItem>& card) {
                return card->object()->activeInHierarchy() &&
                       card->object()->findDescendant("_levelText")->getComponent<Text>()->text() == "Level 3";
            });
        ASSERT_TRUE(next);
        const std::string progress = next->object()->findDescendant("_progressText")->getComponent<Text>()->text();
        EXPECT_NE(progress.find(GUIUtils::formatNumber(each.shown)), std::string::npos) << progress;
        EXPECT_NE(progress.find(GUIUtils::formatNumber(2000)), std::string::npos) << progress;
        // The text for what a level asked for belongs to levels already reached; the next level
        // shows its progress instead.
        EXPECT_FALSE(next->object()->findDescendant("_requarementsText")->activeInHierarchy());
        // Being active in the hierarchy also takes in the parents, so a row inside a hidden group
        // counts as not shown.
        const auto shows = [&](const char* part) { return next->object()->findDescendant(part)->activeInHierarchy(); };
        EXPECT_TRUE(shows("_mainBonusTitle"));
        EXPECT_TRUE(shows("_cardBonuses"));
        EXPECT_FALSE(shows("_currencyBonus"));
        // Hero task and stamina bonuses are both 0 here, so the heading above them has to go too
        // and not stand over an empty group.
        EXPECT_FALSE(shows("_otherBonusTitle"));
        EXPECT_FALSE(shows("_heroTaskBonus"));
        EXPECT_FALSE(shows("_staminaRegenBonus"));
        window->close(true, false);
        runFrames(3);
    }
}

// A level that asks for nothing shows no figure, and one that asks for 0 shows that 0.
TEST_F(VIPStatusInfoWindowTest, AReachedLevelsCardShowsWhatItAskedFor) {
    struct Case {
        std::optional<int> required;
        std::string shown;
    };
    // No requirement and a requirement of 0 are different cases, which is why the value is
    // optional. The large figure goes through the game's own formatter, so the test does not fix
    // how digits are grouped.
    for (const Case& each : {Case{std::nullopt, ""}, Case{0, "0"}, Case{12000, GUIUtils::formatNumber(12000)}}) {
        SCOPED_TRACE(each.shown);
        VIPStatusInfo info = paymentTrack(3);
        if (each.required) {
            const auto requirement = make<Requirement>();
            requirement->value = *each.required;
            // Entry 1 is level 2, which a player at level 3 has already passed. Without a required
            // value it keeps the empty list from paymentTrack.
            info.settings->level_reqs[1] = {requirement};
        }
        const Ref<VIPStatusInfoWindow> window = gui()->loadWindow<VIPStatusInfoWindow>();
        window->show();
        window->setData(info);
        window->updateData();
        waitForInterface();
        const Ref<VIPStatusInfoViewItem> reached =
            SceneObject::findAllOfType<VIPStatusInfoViewItem>().find([](const Ref<VIPStatusInfoViewItem>& card) {
                return card->object()->activeInHierarchy() &&
                       card->object()->findDescendant("_levelText")->getComponent<Text>()->text() == "Level 2";
            });
        ASSERT_TRUE(reached);
        const Ref<SceneObject> asked = reached->object()->findDescendant("_requarementsText");
        // The text object stays active even when it has nothing to say; only its text is empty.
        EXPECT_TRUE(asked->activeInHierarchy());
        EXPECT_EQ(asked->getComponent<Text>()->text(), each.shown);
        window->close(true, false);
        runFrames(3);
    }
}

} // namespace
} // namespace tw
