#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/events/ClanEventTemplate.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/bosses/BossPresenter.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/clan/windows/ClanActivityView.h"
#include "game/clan/windows/ClanShopWindow.h"
#include "game/clan/windows/EnemyStashView.h"
#include "game/clan/windows/stash/ClanStashWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/profile/window/ProfileChart.h"
#include "support/game/ClanQuests.h"
#include "support/game/ScreenTest.h"

#include <algorithm>

namespace tw {
namespace {

class ClanWidgets : public ScreenTest {
protected:
    ClanWidgets() : ScreenTest("veteran") {}

    template <class T>
    Ref<T> spawnWidget(const std::string& name) {
        return spawn("{use: GUI/Widgets/" + name + "}", GUICanvasGlobalContainer::windowsContainer())
            ->getComponent<T>();
    }
};

TEST_F(ClanWidgets, TheWarsPreparationIsTakenInWholeSecondsAndReadToTheMinute) {
    startGame();
    const Ref<ClanWarStartWindow> window = gui()->loadWindow<ClanWarStartWindow>();
    window->init(ClanGOHelper::playerClanData()->war, 3600, 1900, 4850, 1640, false);
    window->show();
    // From ten minutes to two hours; 0.3100758 of the way is 2646.5 seconds.
    const struct {
        float slider;
        int seconds;
        const char* reads;
    } cases[] = {{0, 600, "10m"}, {0.5f, 3900, "1h 5m"}, {0.3100758f, 2646, "44m"}, {1, 7200, "2h"}};
    for (const auto& test : cases) {
        window->startSliderChange(test.slider);
        EXPECT_EQ(window->currentTime(), test.seconds) << test.slider;
        EXPECT_EQ(textAt("ClanWarStartWindow/startTime"), test.reads) << test.slider;
    }
}

TEST_F(ClanWidgets, AShareShowsItsPercentRoundedToEvenAndItsColourAlongTheRange) {
    startGame();
    const Ref<ClanStashItem> item = spawnWidget<ClanStashItem>("ClanStashItem");
    item->setStashData(0, 1, 0.4f, 1, 1000);
    runFrames(2);
    const Ref<Text> percent = item->object()->findDescendant("percent")->getComponent<Text>();
    for (const auto& [share, shown] : std::vector<std::pair<float, const char*>>{
             {0.125f, "12%"}, {0.355f, "36%"}, {0.365f, "36%"}, {0.345f, "34%"}, {0.4f, "40%"}}) {
        item->setSliderValues(share);
        EXPECT_EQ(percent->text(), shown) << share;
    }
    const Ref<Image> fill = item->object()->findDescendant("_fill")->getComponent<Image>();
    item->setSliderValues(0);
    EXPECT_EQ(fill->color(), Color(2, 0, 0, 1));
    item->setSliderValues(0.5f);
    EXPECT_EQ(fill->color(), Color(1, 1, 0, 1));
}

// The player's own data is answered at once, and in a crew of one that is the whole answer: it comes while the
// statistics are being opened.
TEST_F(ClanWidgets, TheBossStatisticsOfACrewOfOneCarryThePlayersData) {
    standin().editPlayer({{"=clan.members", {{standin().userId(), {{"rank", "clan_leader"}}}}}});
    startGame();
    const auto row = spawnWidget<BossView>("BossViewItem");
    IoCHelper::instantiate<BossPresenter>()->init(row, "bell_warden", {}, nullptr);
    row->onStat();
    waitForInterface();
    ASSERT_EQ(topWindowName(), "BossStatWindow");
    const List<Ref<EventMemberItem>> rows = SceneObject::findAllOfType<EventMemberItem>();
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.front()->Data()->userId, standin().userId());
    EXPECT_TRUE(rows.front()->Data()->member->user);
}

// A boss id the catalogue lacks, or an entry without its client block, is told once and shows; it leads nowhere.
TEST_F(ClanWidgets, ABossWithoutItsCatalogueEntryIsToldOnceAndLeadsNowhere) {
    startGame();
    service<ISimpleLibrary<ClanEventTemplate>>()->itemById("bell_warden")->client = nullptr;
    tolerateErrors("dialog/boss/title/ghost_of_the_reef"); // nor has it a picture or a name
    tolerateErrors("Sprites/Bosses/ghost_of_the_reef");
    for (const char* boss : {"ghost_of_the_reef", "bell_warden"}) {
        const auto row = spawnWidget<BossViewItem>("BossViewItem");
        const auto presenter = IoCHelper::instantiate<BossPresenter>();
        presenter->init(row, boss, {}, nullptr);
        presenter->update();
        row->onShowClick();
        runFrames(2);
        expectError(format("boss '{0}' has no", boss));
        EXPECT_EQ(countLogged(format("boss '{0}' has no", boss)), 1) << boss;
    }
    EXPECT_EQ(countLogged("has no template"), 1);
    EXPECT_EQ(countLogged("has no client block"), 1);
    EXPECT_TRUE(showsText("Open the region first")) << "the unknown boss is locked";
}

// Without its client block the quest has no title, description or unit of points; the rest of the window is shown.
TEST_F(ClanWidgets, AClanQuestWithoutItsClientBlockIsToldOnceAndStillClaimed) {
    arrangeAFinishedClanQuest(standin());
    startGame();
    service<ISimpleLibrary<ClanEventTemplate>>()->itemById("quest")->client = nullptr;
    const auto presenter = IoCHelper::instantiate<ClanQuestPresenter>();
    presenter->init();
    waitForInterface();
    service<IClanEventsModel>()->onClanEventsUpdate();
    waitForInterface();
    expectError("clan quest 'quest' has no client block");
    EXPECT_EQ(countLogged("has no client block"), 1);
    const List<Ref<EventMemberItem>> rows = SceneObject::findAllOfType<EventMemberItem>(true);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->object()->findDescendant("_points")->getComponent<Text>()->text(), "26");
    EXPECT_EQ(textAt("ClanQuestWindow/_progressText"), "38 / 50") << "the clan's progress counts without a unit";
    EXPECT_TRUE(canTap("ClanQuestWindow/_claimButton"));
}

// A boss's points are counted as they come, without groups of digits.
TEST_F(ClanWidgets, ABossesPointsReadAsPlainNumbers) {
    startGame();
    const Ref<BossView> boss = spawnWidget<BossView>("BossViewItem");
    boss->setProgress(12500, 30000, 1500);
    boss->setPlayerProgress(1500, false, 0);
    runFrames(2);
    const auto shown = [&](const char* name) {
        return boss->object()->findDescendant(name)->getComponent<Text>()->text();
    };
    EXPECT_EQ(shown("_progressText"), "12500 / 30000 points");
    EXPECT_TRUE(text::contains(shown("_playerProgressText"), "1500 points")) << shown("_playerProgressText");
}

// A count shown with a noun takes the form that its language gives that count: one ship sunk is no plural.
TEST_F(ClanWidgets, ACountWithANounTakesItsLanguagesForm) {
    startGame();
    const Ref<ClanWarMemberItem> row = spawnWidget<ClanWarMemberItem>("ClanWarMemberItem");
    const Ref<BossView> boss = spawnWidget<BossView>("BossViewItem");
    struct Case {
        const char* locale;
        int count;
        const char* ships;
        const char* points;
    };
    for (const Case& each : {Case{"it_IT", 1, "1 affondata", "1 punto"},
                             {"it_IT", 2, "2 affondate", "2 punti"},
                             {"es_ES", 1, "1 hundido", "1 punto"},
                             {"pt_BR", 1, "1 afundado", "1 ponto"},
                             {"fr_FR", 1, "1 coulé", "1 point"},
                             {"fr_FR", 0, "0 coulé", "0 point"},
                             {"fr_FR", 3, "3 coulés", "3 points"},
                             {"en_US", 1, "1 sunk", "1 point"},
                             {"ru_RU", 2, "2 потоплено", "2 очка"},
                             {"ru_RU", 5, "5 потоплено", "5 очков"},
                             {"ru_RU", 21, "21 потоплено", "21 очко"}}) {
        service<ILocalization>()->setLocale(each.locale, false, true);
        const auto info = make<ClanWarMemberInfo>();
        info->points = each.count;
        row->Init(info);
        boss->setPlayerProgress(each.count, false, 0);
        runFrames(1);
        EXPECT_EQ(row->object()->findDescendant("_points")->getComponent<Text>()->text(), each.ships) << each.locale;
        EXPECT_TRUE(text::contains(boss->object()->findDescendant("_playerProgressText")->getComponent<Text>()->text(),
                                   each.points))
            << each.locale << " " << each.points;
    }
    service<ILocalization>()->setLocale("en_US", false, true);
}

TEST_F(ClanWidgets, AClansNameStaysClearOfItsLeagueBadgeOnEveryCard) {
    startGame();
    for (const float width : {544.0f, 760.0f, 900.0f}) {
        for (const char* name : {"Las Gaviotas", "The Brotherhood of the Long and Bitter Tide"}) {
            SCOPED_TRACE(format("{0} at {1}", name, width));
            const Ref<ClanInfoView> card = spawnWidget<ClanInfoView>("ClanInfoView");
            card->rectTransform()->setSize({width, 152});
            card->update("301", name, "shield;navy;anchor;brass", 5, false);
            card->setLeagueInfo("bronze");
            runFrames(2);
            const std::array<Vec3, 4> text =
                card->object()->findDescendant("clanName")->getComponent<RectTransform>()->worldCorners();
            const std::array<Vec3, 4> badge =
                card->object()->findDescendant("_leagueLogoGO")->getComponent<RectTransform>()->worldCorners();
            ASSERT_TRUE(card->object()->findDescendant("_leagueLogoGO")->activeSelf());
            EXPECT_LE(text[2].x, badge[0].x) << "the name runs under the badge";
            EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
            card->object()->destroy();
            runFrames(1);
        }
    }
}

TEST_F(ClanWidgets, AnEmptyStashAndShareSayThereIsNothingYet) {
    startGame();
    const Ref<StashDataView> stash = gui()->loadWindow<StashDataView>();
    stash->show();
    waitForInterface();
    const auto saysNothingYet = [&] {
        return std::ranges::count_if(stash->object()->getComponentsInChildren<Text>(), [](const Ref<Text>& label) {
            return label->object()->activeInHierarchy() && label->text() == "Nothing yet";
        });
    };
    stash->setStashData(0, 0, nullptr);
    runFrames(2);
    saveShot("clan_stash_empty");
    EXPECT_EQ(saysNothingYet(), 2) << "a bare heading stands over each empty amount";
    stash->setStashData(3600, 0, nullptr);
    runFrames(2);
    EXPECT_EQ(saysNothingYet(), 1);
    EXPECT_TRUE(showsText("3 600"));
}

// The window is filled before it starts, as its presenter does: its start must not bring back what the data hid.
TEST_F(ClanWidgets, AWaitingSalaryHidesTheStashTotalAndTheCountdownAndOffersOnlyItsOwnButton) {
    startGame();
    struct Case {
        const char* name;
        std::optional<int> salary;
        StashState state;
        const char* button;
    };
    for (const Case& c :
         {Case{"none", std::nullopt, StashState::normal, nullptr}, Case{"paid", 240, StashState::filled, "claim"},
          Case{"nothing", 0, StashState::empty, "continueBtn"}}) {
        SCOPED_TRACE(c.name);
        const Ref<StashDataView> stash = gui()->loadWindow<StashDataView>();
        int claims = 0;
        stash->onClaimClick += [&] { ++claims; };
        stash->show();
        Ptr<RecompenseHelper> salary;
        if (c.salary) {
            salary = make<RecompenseHelper>();
            salary->clan_points = *c.salary;
        }
        stash->setStashData(1000, 240, salary);
        waitForInterface();
        const auto shown = [&](const char* name) { return stash->object()->findDescendant(name)->activeSelf(); };
        EXPECT_EQ(stash->state(), c.state);
        EXPECT_EQ(shown("timerText"), !c.salary);
        EXPECT_EQ(shown("allReawardGO"), !c.salary);
        for (const char* button : {"claim", "continueBtn"}) {
            EXPECT_EQ(shown(button), c.button && std::string(c.button) == button) << button;
        }
        if (c.state == StashState::empty) {
            tap(stash->object()->findDescendant("continueBtn"));
            runFrames(2);
            EXPECT_EQ(stash->state(), StashState::normal);
            EXPECT_EQ(claims, 1) << "the zero salary is claimed as well";
            EXPECT_TRUE(shown("timerText")) << "the countdown runs again once the zero salary is taken";
        }
        stash->close(true, false);
        waitForInterface();
    }
}

TEST_F(ClanWidgets, AClanShopNoticeCountsTheClanShopsBadgesAsSeen) {
    startGame();
    const Ptr<IGUINotificationAggregator> badges = service<IGUINotificationAggregator>();
    badges->notificationsForType(NotificationType::ClanShop, {"100"});
    ASSERT_EQ(badges->notificationsForType(NotificationType::ClanShop).count(), 1);
    gui()->loadWindow<ClanShopWindow>()->show();
    EXPECT_TRUE(badges->notificationsForType(NotificationType::ClanShop).empty());
}

TEST_F(ClanWidgets, AnEmblemOfOtherThanFourPartsIsHidden) {
    startGame();
    const Ref<ClanIconItem> emblem = spawnWidget<ClanIconItem>("ClanIconItem");
    emblem->updateAvatar("shield;navy;anchor;brass");
    EXPECT_TRUE(emblem->object()->activeSelf());
    for (const char* avatar : {"shield;navy;anchor", ";;;"}) {
        emblem->updateAvatar(avatar);
        EXPECT_FALSE(emblem->object()->activeSelf()) << avatar;
        emblem->object()->setActive(true);
    }
    EXPECT_EQ(spawnWidget<ClanIconItem>("ClanIconItem")->formattedId(), ";;;");
}

TEST_F(ClanWidgets, TheActivityPieNamesItsSharesOpensTheirFiguresAndGivesAnIdleClanOneBlankShare) {
    startGame();
    const Ref<ClanActivityView> view = spawnWidget<ClanActivityView>("ClanActivityView");
    const auto clan = make<GOClanInfo>();
    clan->activities = make<ClanActivities>();
    clan->activities->pie->quest->value = 0.75f;
    clan->activities->pie->quest->info->complete = 7;
    clan->activities->pie->boss->value = 0.25f;
    view->showChart(ClanActivityView::getChart(*clan));
    runFrames(2);
    const Ref<ProfileChart> chart = view->object()->getComponentInChildren<ProfileChart>();
    ASSERT_TRUE(chart && chart->object()->activeInHierarchy());
    ASSERT_EQ(chart->parts().count(), 2) << "a share of nothing is left out";
    EXPECT_TRUE(showsText("Clan quests"));
    EXPECT_TRUE(showsText("Bosses"));
    tap(chart->parts().front()->object()->findDescendant("_outerText"));
    runFrames(2);
    ASSERT_TRUE(chart->detailsCurrent());
    EXPECT_TRUE(showsText("won 7"));

    view->showChart(ClanActivityView::getChart(*make<GOClanInfo>()));
    runFrames(2);
    ASSERT_EQ(chart->parts().count(), 1);
    EXPECT_TRUE(chart->parts().front()->data->dummy);
    EXPECT_FALSE(chart->parts().front()->object()->findDescendant("_outerText")->activeSelf());
    tap(chart->object()->findDescendant("_raycast"));
    EXPECT_FALSE(chart->detailsCurrent()) << "the blank share has no figures";
    view->unFocus();
    EXPECT_FALSE(chart->object()->activeInHierarchy());
}

TEST_F(ClanWidgets, AnotherClansStashNamesItselfOnItsPlateAndColoursItsBonuses) {
    startGame();
    const Ref<EnemyStashView> stash = spawnWidget<EnemyStashView>("EnemyStashView");
    stash->setStashData(500, 29);
    runFrames(2);
    const Ref<Text> title = stash->object()->findDescendant("subName")->getComponent<Text>();
    EXPECT_EQ(title->text(), "Their stash");
    const Ref<RectTransform> plate = stash->object()->findDescendant("headBackRect")->getComponent<RectTransform>();
    EXPECT_GT(plate->size().x, title->preferredWidth()) << "the plate is sized to its title";
    EXPECT_TRUE(stash->object()->findDescendant("backImg")->getComponent<Image>()->sprite());
    int items = 0;
    for (const Ref<RewardItem>& item : stash->object()->getComponentsInChildren<RewardItem>()) {
        if (item->object()->activeInHierarchy()) {
            const Ref<Text> bonus = item->object()->findDescendant("_textAdditional")->getComponent<Text>();
            EXPECT_EQ(bonus->color(), GUIConstant::ColorAction());
            ++items;
        }
    }
    EXPECT_EQ(items, 2);
}

// The medals' ribbons hung down over the leagues' names, the current league's the furthest, as it is drawn larger.
TEST_F(ClanWidgets, TheLeaguesMedalsHangClearOfTheirNames) {
    startGame();
    service<IFeatureEntries>()->open("league");
    ASSERT_TRUE(runUntil([&] { return topWindowName() == "LeagueWindow"; }));
    waitForInterface();
    const List<Ref<RibbonElement>> medals = SceneObject::findOfType<LeagueWindow>()->ribbonElements();
    ASSERT_EQ(medals.count(), 4);
    for (const Ref<RibbonElement>& medal : medals) {
        const Rect picture = RectTransform::of(medal->image->object())->screenRect();
        const Rect name = shownBoxOf(*medal->leagueName);
        EXPECT_GE(picture.min().y, name.max().y) << medal->leagueName->text();
    }
}

TEST_F(ClanWidgets, TheSeasonsEndFitsItsPlateToItsTitle) {
    startGame();
    const Ref<SeasonEndWindow> window = gui()->loadWindow<SeasonEndWindow>();
    window->show();
    waitForInterface();
    const Ref<Text> title = window->object()->findDescendant("_title")->getComponent<Text>();
    const Ref<RectTransform> plate = RectTransform::of(window->object()->findDescendant("TitlePlate"));
    EXPECT_FLOAT_EQ(plate->size().x, title->preferredWidth() + 175);
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

} // namespace
} // namespace tw
