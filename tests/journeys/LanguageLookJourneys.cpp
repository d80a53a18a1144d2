// The windows that players have seen go wrong, reached from the real states as players reach them, in English, Korean,
// Russian and Japanese: each shows its texts whole, in the player's language, with no raw key, no label run into
// another or out of its box, and no image without a picture. `./dev shots journeys` keeps a picture of each.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "journeys/RealStates.h"
#include "support/battle/MapBattle.h"
#include "support/game/InterfaceChecks.h"

namespace tw {
namespace {

class LanguageLook : public Journey, public testing::WithParamInterface<std::string> {
protected:
    /// Starts in the state, as a player who chose the locale under test in an earlier game.
    void startSpeaking(const std::string& name, const std::function<void()>& arrange = {}) {
        const RealState& state = realState(name);
        useProfile(state.profile);
        if (state.arrange) {
            state.arrange(*this);
        }
        if (arrange) {
            arrange();
        }
        standin().editPlayer({{"game_profile", {{standin().userId(), {{"locale", GetParam()}}}}}});
        start();
        waitForInterface();
        ASSERT_EQ(service<ILocalization>()->currentLocale(), GetParam());
        if (state.reach) {
            state.reach(*this);
        }
    }

    /// Saves a picture of what shows, and fails on what a player would see go wrong.
    void look(const std::string& name) {
        waitForInterface();
        runSeconds(0.5f);
        saveShot("Look_" + GetParam() + "_" + name);
        for (const std::string& fault : InterfaceChecks::faultsShown(*this)) {
            ADD_FAILURE() << name << ": " << fault;
        }
        for (const std::string& fault : InterfaceChecks::imagesWithoutAPicture()) {
            ADD_FAILURE() << name << ": an image has no picture: " << fault;
        }
    }

    void openFromNavigation(const std::string& tab, const std::string& entry, const std::string& window) {
        tap("TransitionPanel/" + tab);
        waitForInterface();
        tap("TransitionPanel/" + entry);
        waitUntil([&] { return topWindowName() == window; });
        waitForInterface();
    }

    /// Fails when the control stands out of the window's frame.
    void expectInsideTheFrame(const std::string& window, const std::string& control) {
        const Rect frame = RectTransform::of(objectAt(window + "/Frame"))->screenRect();
        const Rect shown = RectTransform::of(objectAt(window)->findDescendant(control))->screenRect();
        EXPECT_EQ(frame.intersection(shown), shown) << control << " stands out of the frame of " << window;
    }
};

TEST_P(LanguageLook, TheLanguageListDrawsEveryName) {
    startSpeaking("Newcomer");
    openFromNavigation("extras", "settings", "SettingsWindow");
    tap("SettingsDropdown_language/_dropdownButton");
    waitForInterface();
    drag("SettingsWindow/List", {0, 500});
    look("Languages");
    drag("SettingsWindow/List", {0, 300});
    look("LanguagesEnd");
}

TEST_P(LanguageLook, TheChatsBlockQuestionAndTheRoomAfterIt) {
    startSpeaking("Veteran");
    IoCHelper::instantiate<ChatPresenter>()->showPrivateRoom(2001);
    waitUntil([&] { return topWindowName() == "ChatWindow"; });
    runSeconds(1);
    type("ChatWindow/_messageInput", "Fair winds.");
    pressEnter();
    runSeconds(1);
    look("ChatPrivateRoom");
    tap("ChatWindow/_mutePlayerBtn");
    waitUntil([&] { return topWindowName() == "SimpleWarningWindow"; });
    look("ChatBlockQuestion");
    for (const char* button : {"cancelButton", "okButton", "additionalButton"}) {
        expectInsideTheFrame("SimpleWarningWindow", button);
    }
    tap("SimpleWarningWindow/additionalButton");
    waitUntil([&] { return topWindowName() == "ChatWindow"; });
    runSeconds(2);
    look("ChatBlocked");
}

TEST_P(LanguageLook, TheFirstMatesOrdersAndLog) {
    startSpeaking("FirstMateAtSea");
    openFromNavigation("autobot", "bot_settings", "AutoBotSettingsWindow");
    look("AutoBotSettings");
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    standin().advance(61);
    runSeconds(2);
    openFromNavigation("autobot", "bot_log", "AutoBotLogWindow");
    look("AutoBotLog");
}

// An order to sail with nobody aboard says why at once, and the Orders go on saying that the first mate is ashore.
TEST_P(LanguageLook, TheFirstMateWithoutACrew) {
    startSpeaking("Veteran");
    openFromNavigation("autobot", "bot_settings", "AutoBotSettingsWindow");
    tap("AutoBotSettingsWindow/_toggleBot");
    waitUntil([&] { return topWindowName() == "MessageBoxWindow"; });
    look("AutoBotNoCrew");
    press("MessageBoxWindow/okButton");
    waitUntil([&] { return topWindowName() == "AutoBotSettingsWindow"; });
    look("AutoBotAshore");
}

TEST_P(LanguageLook, TheSitesAndTheBattlePass) {
    startSpeaking("Veteran");
    tap("TransitionPanel/pvp");
    look("RivalsMenu");
    tap("TransitionPanel/sites");
    waitUntil([&] { return topWindowName() == "SitesWindow"; });
    look("Sites");
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    // A season whose goals are qualified by a rarity and by a faction, beside one of a plain kind under way.
    const auto goal = [](int position, int counter, int value) {
        return standin::Json{{"position", position},
                             {"counter", counter},
                             {"value", value},
                             {"is_claimed", 0},
                             {"reroll_price", standin::Json::parse(R"([["premium", 10]])")},
                             {"rewards", standin::Json::parse(R"([["battle_pass_points", 25]])")},
                             {"vip_rewards", standin::Json::parse(R"([["battle_pass_points", 35], ["premium", 15]])")}};
    };
    standin().editPlayer({{"battle_pass",
                           {{"=goals",
                             {{"damage_deal|legendary", goal(0, 1200, 5000)},
                              {"heal_deal|eng", goal(1, 100, 800)},
                              {"ability_activate", goal(2, 5, 20)}}}}}});
    relaunch();
    waitForInterface();
    tap("TransitionPanel/quest");
    waitForInterface();
    tap("quests");
    waitUntil([&] { return topWindowName() == "BattlePassWindow"; });
    look("BattlePass");
}

TEST_P(LanguageLook, TheClanWarsResultAfterItsStatistics) {
    startSpeaking("WarAtSea");
    endWar(standin());
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; }, 60);
    look("ClanWarResult");
    tap("_showStatButton");
    waitUntil([&] { return topWindowName() == "ClanWarStatWindow"; });
    look("ClanWarStatistics");
    pressBack();
    waitUntil([&] { return topWindowName() == "ClanWarEndWindow"; });
    look("ClanWarResultAgain");
}

TEST_P(LanguageLook, TheProfilesPieAndTheHeroTasks) {
    startSpeaking("Veteran");
    tap("StatsPanel/_avatarViewContainer");
    waitUntil([&] { return topWindowName() == "ProfileWindow"; });
    runSeconds(1);
    look("Profile");
    for (const char* tab : {"PvP", "Defenders_Ship"}) {
        tap("ProfileWindow/_filterButton");
        tap(std::string("_filterContent/") + tab);
        runSeconds(1);
        look(std::string("Profile") + tab);
    }
    pressBack();
    waitUntil([&] { return topWindowName().empty(); });
    openFromNavigation("quest", "hero_tasks", "HeroTasksListWindow");
    look("HeroTasks");
}

TEST_P(LanguageLook, TheHerosGear) {
    startSpeaking("Veteran", [&] {
        standin().editPlayer({{"inventory", {{"by_type", {{"gear", {{"=native_blade:2", 0}}}}}}}});
    });
    press("TransitionPanel/collection");
    waitUntil([&] { return topWindowName() == "HeroCollectionWindow"; });
    look("Heroes");
    const auto& heroes = service<IHeroCollectionModel>()->heroes();
    HeroInfoScreen::onHeroInfo(heroes, heroes.find([&](const Ptr<PlayerHero>& hero) { return hero->id == "nalu"; }));
    waitUntil([&] { return topWindowName() == "HeroInfoWindow"; });
    press("_gearTab");
    look("Gear");
    press("_gearLayout/1");
    look("GearChosen");
    press("_craftButton_affordable");
    waitUntil([&] { return standin().player("heroes.by_id.nalu.gear")[0]["equipped"] == 1; });
    look("GearPutOn");
    pressBack();
    look("GearAfter");
}

// At every change of turn the hero who ends it loses the plate that says whose turn it is before the next one's shows.
TEST_P(LanguageLook, ABattlesTurnPlatesShowOneAtATime) {
    // Foes strong enough to last some turns.
    startSpeaking("Veteran", [&] {
        setEncounter(standin(), {"smuggler", "lookout", "reef_hunter", "marine", "pikeman", "rattle"}, 14);
    });
    startBattleFromMap(*this, kEncounter, true);
    const auto shownPlates = [] {
        int shown = 0;
        for (const Ref<BattlePortrait>& portrait : SceneObject::findAllOfType<BattlePortrait>()) {
            const Ref<SceneObject> plate = portrait->object()->findDescendant("_turnPlate");
            shown += plate && plate->activeInHierarchy() && plate->getComponent<CanvasGroup>()->alpha() > 0.01f;
        }
        return shown;
    };
    int most = 0;
    int changes = 0;
    int last = shownPlates();
    // The battle's first turns; a picture a moment after each change, once the next plate has come in.
    constexpr int kPictureFrames = 30;
    int pictureIn = -1;
    int frame = 0;
    for (; frame < 60 * 90 && changes < 12 && topWindowName() != "BattleEndWindow"; ++frame) {
        runFrames();
        const int shown = shownPlates();
        most = std::max(most, shown);
        if (shown != last && ++changes > 1 && shown == 0) {
            pictureIn = kPictureFrames;
        }
        if (pictureIn >= 0 && pictureIn-- == 0) {
            saveShot("Look_" + GetParam() + "_TurnChange" + std::to_string(changes));
        }
        last = shown;
    }
    // In, out at the change of turn, and in again under the next hero.
    EXPECT_GE(changes, 3) << "the turn never passed in " << frame << " frames";
    EXPECT_EQ(most, 1) << "two heroes' turn plates showed at once";
}

INSTANTIATE_TEST_SUITE_P(In, LanguageLook, testing::Values("en_US", "ko_KR", "ru_RU", "ja_JP"));

} // namespace
} // namespace tw
