/*
 * Compares the cards of the achievements window with the colours, scales, signs and counter texts
 * expected for five quests that the fixture writes itself. The constructor works in a fixed order:
 * quest files, library update, game start with statuses and counters, then the presenter. The test
 * then looks cards up by quest id in the window on top.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/quest/windows/AchievementsPresenter.h"
#include "game/quest/windows/AchievementsWindow.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class AchievementCards : public ScriptedScreenTest {
protected:
    AchievementCards() {
        tolerateErrors("quest/ach_t");
        // The shop's gifts, which stay those of the game's data, name quests that the folder of the test lacks.
        tolerateErrors("Quest with id quest_share_");
        const Ptr<IWritableStorage> storage = service<IWritableStorage>();
        storage->writeText("quests.json", "{'dir': 'test_quests'}");
        // The goal is pasted into the JSON unquoted, so it must be a complete array literal. The
        // id serves both as the file name and as the quest's own id.
        const auto write = [&](const std::string& id, const std::string& series, const std::string& goal) {
            storage->writeText("test_quests/" + id + ".json",
                               "{'id': '" + id + "', 'series': '" + series + "', 'picture': 'chests', 'tags': " +
                                   "{'interface_show': 1, 'achievement': 1}, 'nodes': {'n': {'goals': [" + goal +
                                   "]}}}");
        };
        // The series skips from 3 to 5: the last episode is expected in the epic colour and
        // without a sign.
        for (const char* id : {"ach_t_1", "ach_t_2", "ach_t_3", "ach_t_5"}) {
            write(id, "t", "['counter', '>=', 'chest', 1]");
        }
        write("ach_t_plain", "", "['counter', '>=', 'dmg_all_time', 5]");
        // The library has to read the new files before the game starts with statuses that name
        // these quests.
        service<IQuestLibrary>()->update();
        startGame("{'counters': {'dmg_all_time': 3.25}, 'quests.current': {'ach_t_1.status': 2, 'ach_t_2.status': 2, "
                  "'ach_t_3.status': 2, 'ach_t_5.status': 2, 'ach_t_plain.status': 2}}");
        IoCHelper::instantiate<AchievementsPresenter>();
        waitForInterface();
    }

    // Throws with the quest id when there is no such card, so callers can use the result without a
    // null check.
    Ref<SceneObject> card(const std::string& questId) const {
        for (const Ref<AchievementItem>& item :
             topWindow<AchievementsWindow>()->object()->getComponentsInChildren<AchievementItem>()) {
            if (item->questId() == questId) {
                return item->object();
            }
        }
        throw Error("No card of " + questId);
    }
};

// Reads the expected colour from the game's settings, so the test checks which rarity and which of
// its two colours a card takes, not fixed colour values.
Color rarityColor(GOHeroRarity rarity, bool text) {
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity);
    return text ? colors->textColor : colors->experienceBarFillColor;
}

TEST_F(AchievementCards, AnEpisodeTakesItsRaritysColourScaleAndSignAndAThousandsGoalCountsInThousands) {
    struct Case {
        const char* id;
        GOHeroRarity rarity;
        bool textColour;
        float scale;
        const char* sign; // none: the signs are hidden
    };
    for (const Case& c : {
             Case{"ach_t_1", GOHeroRarity::common, false, 0.8f, "Sign1"},
             Case{"ach_t_2", GOHeroRarity::uncommon, false, 0.9f, "Sign2"},
             Case{"ach_t_3", GOHeroRarity::rare, true, 1.0f, "Sign3"},
             Case{"ach_t_5", GOHeroRarity::epic, false, 1.0f, nullptr},
             Case{"ach_t_plain", GOHeroRarity::rare, true, 1.0f, nullptr},
         }) {
        SCOPED_TRACE(c.id);
        const Ref<SceneObject> shown = card(c.id);
        EXPECT_EQ(shown->findDescendant("imageBackground")->getComponent<Image>()->color(),
                  rarityColor(c.rarity, c.textColour));
        EXPECT_FLOAT_EQ(shown->findDescendant("image")->transform()->localScale().x, c.scale);
        const Ref<SceneObject> signs = shown->findDescendant("episodesSigns");
        const List<std::string> signsShown =
            signs->children()
                .filter([](const Ref<SceneObject>& sign) { return sign->activeSelf(); })
                .map([](const Ref<SceneObject>& sign) { return sign->name(); });
        // Signs count as hidden either when their parent is inactive or when no child is active;
        // both give an empty list. Otherwise the active children must be exactly the one expected
        // sign.
        EXPECT_EQ(signs->activeSelf() && !signsShown.empty() ? signsShown : List<std::string>{},
                  c.sign ? List<std::string>{c.sign} : List<std::string>{});
    }
    // A goal of one shows no counter; a damage goal counts its thousands.
    EXPECT_EQ(card("ach_t_1")->findDescendant("qDesc")->getComponent<Text>()->text().find("(1/1)"), std::string::npos);
    // The counter 3.25 and the goal 5 are both multiplied by 1000 for display, which gives
    // 3250/5000.
    EXPECT_NE(card("ach_t_plain")->findDescendant("qDesc")->getComponent<Text>()->text().find("(3250/5000)"),
              std::string::npos);
}

} // namespace
} // namespace tw
