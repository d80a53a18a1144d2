/*
 * Runs the clan screens inside a started game and checks what the player would read, see and be
 * able to tap. A test starts the game, loads a window or spawns a widget, fills it directly or
 * through its presenter, lets frames run, then reads texts, colours and active flags back from the
 * scene objects. Changes to the player's profile are made before startGame(), while changes to the
 * catalogue and to services come after it, since those services are fetched from the running game.
 * Behaviour with several variants is driven by tables of cases, looped over inside one test or
 * handed to a parameterised suite built on the same fixture.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/events/ClanEventTemplate.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/war/BossListPresenter.h"
#include "game/clan/war/ClanQuestPresenter.h"
#include "game/clan/war/bosses/BossPresenter.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/league/ClanWarStartWindow.h"
#include "game/clan/war/league/LeagueWindow.h"
#include "game/clan/war/quest/ClanQuestWindow.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/clan/war/windows/ClanWarEndWindow.h"
#include "game/clan/war/windows/ClanWarStatWindow.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/clan/windows/ClanActivityView.h"
#include "game/clan/windows/ClanShopWindow.h"
#include "game/clan/windows/ClanWindow.h"
#include "game/clan/windows/EnemyStashView.h"
#include "game/clan/windows/invites/ClanInvitesWindow.h"
#include "game/clan/windows/log/ClanLogWindow.h"
#include "game/clan/windows/members/MemberView.h"
#include "game/clan/windows/members/RequestView.h"
#include "game/clan/windows/stash/ClanStashWindow.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/LockableButton.h"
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
#include <set>

namespace tw {
namespace {

// Shared base of all the suites here. The constructor picks the profile that ScreenTest begins
// with; a test that needs another rank, crew or event edits that profile before it calls
// startGame().
class ClanWidgets : public ScreenTest {
protected:
    ClanWidgets() : ScreenTest("veteran") {}

    // Puts a widget under the canvas container for windows and returns the component T of its root
    // object. T has to be a component that the root carries: the same "BossViewItem" is asked for
    // as BossView in some tests and as BossViewItem in others. The game must be running first.
    template <class T>
    Ref<T> spawnWidget(const std::string& name) {
        return spawn("{use: GUI/Widgets/" + name + "}", GUICanvasGlobalContainer::windowsContainer())
            ->getComponent<T>();
    }
};

// Drives the start window by slider position and compares both the stored seconds and the label
// made from them.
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
    // The slider runs linearly over 6600 seconds above a floor of 600, so 0.5 gives 600 + 3300 =
    // 3900, read as 1h 5m. The third case pins the half second being dropped, not carried up to
    // 2647; its 2646 seconds are 44 minutes and 6 seconds, and the label leaves the 6 out. At 7200
    // the zero minutes are left out as well.
    for (const auto& test : cases) {
        window->startSliderChange(test.slider);
        EXPECT_EQ(window->currentTime(), test.seconds) << test.slider;
        EXPECT_EQ(textAt("ClanWarStartWindow/startTime"), test.reads) << test.slider;
    }
}

// A young clan's protection ends with its first declaration: the leader is asked, and only his OK declares.
TEST_F(ClanWidgets, AProtectedClanDeclaresOnlyOverTheWarning) {
    startGame();
    const Ref<ClanWarStartWindow> window = gui()->loadWindow<ClanWarStartWindow>();
    // The last argument is what differs from the preparation test above: true marks the clan as
    // protected and brings up the question before the declaration.
    window->init(ClanGOHelper::playerClanData()->war, 3600, 1900, 4850, 1640, true);
    window->show();
    waitForInterface();
    List<int> declared;
    window->onClanWarStart += [&](int seconds) { declared.push_back(seconds); };
    // Taps the attack button and checks that the question is up while nothing has been declared.
    // It runs once before the cancel and once before the OK, so its last check also proves that
    // the cancelled attempt left nothing behind. The lambda returns void because ASSERT_EQ needs
    // that.
    const auto declare = [&] {
        tap("ClanWarStartWindow/_attackButton_affordable");
        waitForInterface();
        ASSERT_EQ(topWindowName(), "MessageBoxWindow");
        EXPECT_TRUE(showsText("Declaring war ends your young clan's protection. Sail anyway?"));
        EXPECT_TRUE(declared.empty());
    };
    declare();
    tap("MessageBoxWindow/cancelButton");
    waitForInterface();
    EXPECT_EQ(topWindowName(), "ClanWarStartWindow");
    EXPECT_TRUE(declared.empty());

    declare();
    // Read before the OK, because the start window is no longer on top afterwards. The event has
    // to carry this same number of seconds.
    const int chosen = window->currentTime();
    tap("MessageBoxWindow/okButton");
    waitForInterface();
    // Comparing whole lists checks the count too: one declaration, with the chosen time, and none
    // from the cancelled round.
    EXPECT_EQ(declared, List<int>{chosen});
    EXPECT_NE(topWindowName(), "ClanWarStartWindow");
}

// What changed hands in a war reads as won or lost; what did not change hands reads as a bare 0.
TEST_F(ClanWidgets, AWarsResultSignsWhatItWonOrLost) {
    startGame();
    // Only the id and the emblem are set; the other fields of the clan keep their defaults.
    const auto clan = [](const char* id, const char* avatar) {
        const auto info = make<GOClanInfo>();
        info->id = id;
        info->avatar = avatar;
        return info;
    };
    // The points and the rating are given without a sign. The window takes the sign from the won
    // flag, so 23 points with won false must read "-23".
    struct Case {
        bool won;
        int points;
        int rating;
        // The texts of the visible reward items. A set ignores their order, and equal texts would
        // count once, so the two texts of a case must differ.
        std::set<std::string> shown;
    };
    // The first case also pins the grouping of thousands, 1500 as "+1 500". The other two put the
    // zero once on the rating and once on the points, to show that neither a win nor a loss gives
    // it a sign.
    for (const Case& test :
         {Case{true, 1500, 17, {"+1 500", "+17"}}, Case{false, 23, 0, {"-23", "0"}}, Case{true, 0, 9, {"0", "+9"}}}) {
        SCOPED_TRACE(test.won ? "won" : "lost");
        const Ref<ClanWarEndWindow> window = gui()->loadWindow<ClanWarEndWindow>();
        window->show();
        const auto reward = make<RecompenseHelper>();
        reward->clan_points = test.points;
        reward->clan_rating = test.rating;
        window->setData(true, clan("302", "shield;navy;anchor;brass"), clan("304", "pennant;kelp;skull;bone"), test.won,
                        reward, 5, 4);
        waitForInterface();
        std::set<std::string> shown;
        // Items that are switched off are skipped, as they may still hold a text that the player
        // does not see.
        for (const Ref<RewardItem>& item : window->object()->getComponentsInChildren<RewardItem>()) {
            if (item->object()->activeInHierarchy()) {
                shown.insert(item->text());
            }
        }
        EXPECT_EQ(shown, test.shown);
        // The window is closed and the interface settles before the next case loads its own.
        window->close(true, false);
        waitForInterface();
    }
}

// Pins two things that a change of rounding call or colour formula would alter without other
// signs: ties in the percent, and the colour at the start and the middle of the range.
TEST_F(ClanWidgets, AShareShowsItsPercentRoundedToEvenAndItsColourAlongTheRange) {
    startGame();
    const Ref<ClanStashItem> item = spawnWidget<ClanStashItem>("ClanStashItem");
    item->setStashData(0, 1, 0.4f, 1, 1000);
    runFrames(2);
    const Ref<Text> percent = item->object()->findDescendant("percent")->getComponent<Text>();
    // The four uneven shares sit on a half percent: 12.5 goes to 12, 35.5 to 36, 36.5 to 36 and
    // 34.5 to 34, in each case the even neighbour. Plain rounding up would give 13, 37 and 35 for
    // three of them. 0.4 is the case without a tie.
    for (const auto& [share, shown] : std::vector<std::pair<float, const char*>>{
             {0.125f, "12%"}, {0.355f, "36%"}, {0.365f, "36%"}, {0.345f, "34%"}, {0.4f, "40%"}}) {
        item->setSliderValues(share);
        EXPECT_EQ(percent->text(), shown) << share;
    }
    const Ref<Image> fill = item->object()->findDescendant("_fill")->getComponent<Image>();
    item->setSliderValues(0);
    // Red is 2 at a share of 0, above the usual top of 1, so the colour must be stored without
    // clamping. At one half both red and green are 1.
    EXPECT_EQ(fill->color(), Color(2, 0, 0, 1));
    item->setSliderValues(0.5f);
    EXPECT_EQ(fill->color(), Color(1, 1, 0, 1));
}

// The player's own data is answered at once, and in a crew of one that is the whole answer: it comes while the
// statistics are being opened.
TEST_F(ClanWidgets, TheBossStatisticsOfACrewOfOneCarryThePlayersData) {
    // Leaves the player as the one member of the clan, with the leader's rank, so no other
    // member's data has to be waited for.
    standin().editPlayer({{"=clan.members", {{standin().userId(), {{"rank", "clan_leader"}}}}}});
    startGame();
    const auto row = spawnWidget<BossView>("BossViewItem");
    IoCHelper::instantiate<BossPresenter>()->init(row, "bell_warden", {}, nullptr);
    // The answer may arrive while the window is still opening. The rows are therefore looked at
    // after the interface has settled, not right after this call.
    row->onStat();
    waitForInterface();
    ASSERT_EQ(topWindowName(), "BossStatWindow");
    const List<Ref<EventMemberItem>> rows = SceneObject::findAllOfType<EventMemberItem>();
    // One row, neither missing nor doubled. The assertion also guards the front() calls below from
    // an empty list.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.front()->Data()->userId, standin().userId());
    // The member's own user data must be attached too, not just the id.
    EXPECT_TRUE(rows.front()->Data()->member->user);
}

// A boss id the catalogue lacks, or an entry without its client block, is told once and shows; it leads nowhere.
TEST_F(ClanWidgets, ABossWithoutItsCatalogueEntryIsToldOnceAndLeadsNowhere) {
    startGame();
    // Takes the client block from an entry that does exist. The two bosses in the loop thus cover
    // two separate gaps: no entry at all, and an entry without its block.
    service<ISimpleLibrary<ClanEventTemplate>>()->itemById("bell_warden")->client = nullptr;
    tolerateErrors("dialog/boss/title/ghost_of_the_reef"); // nor has it a picture or a name
    tolerateErrors("Sprites/Bosses/ghost_of_the_reef");
    for (const char* boss : {"ghost_of_the_reef", "bell_warden"}) {
        const auto row = spawnWidget<BossViewItem>("BossViewItem");
        const auto presenter = IoCHelper::instantiate<BossPresenter>();
        presenter->init(row, boss, {}, nullptr);
        // init(), update() and the tap each give the presenter an occasion to notice the gap,
        // which is what makes the count of one below meaningful.
        presenter->update();
        row->onShowClick();
        runFrames(2);
        // The start of the message is the same for both gaps, so one check serves both bosses. The
        // exact endings are counted after the loop.
        expectError(format("boss '{0}' has no", boss));
        EXPECT_EQ(countLogged(format("boss '{0}' has no", boss)), 1) << boss;
    }
    // One of each over the whole run: the unknown boss lacks its template, the known one its
    // client block.
    EXPECT_EQ(countLogged("has no template"), 1);
    EXPECT_EQ(countLogged("has no client block"), 1);
    EXPECT_TRUE(showsText("Open the region first")) << "the unknown boss is locked";
}

// Without its client block the quest has no title, description or unit of points; the rest of the window is shown.
TEST_F(ClanWidgets, AClanQuestWithoutItsClientBlockIsToldOnceAndStillClaimed) {
    arrangeAFinishedClanQuest(standin());
    startGame();
    // Done after the start, when the library is available, and before the presenter is made, so
    // that its first filling already meets the gap.
    service<ISimpleLibrary<ClanEventTemplate>>()->itemById("quest")->client = nullptr;
    const auto presenter = IoCHelper::instantiate<ClanQuestPresenter>();
    presenter->init();
    waitForInterface();
    // Sends a further update through before the log is counted. A message repeated on each refresh
    // would raise the count above 1.
    service<IClanEventsModel>()->onClanEventsUpdate();
    waitForInterface();
    expectError("clan quest 'quest' has no client block");
    EXPECT_EQ(countLogged("has no client block"), 1);
    const List<Ref<EventMemberItem>> rows = SceneObject::findAllOfType<EventMemberItem>(true);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->object()->findDescendant("_points")->getComponent<Text>()->text(), "26");
    EXPECT_EQ(textAt("ClanQuestWindow/_progressText"), "38 / 50") << "the clan's progress counts without a unit";
    // The missing texts must not cost the player the reward: the finished quest can still be
    // claimed.
    EXPECT_TRUE(canTap("ClanQuestWindow/_claimButton"));
}

// The stage bars take the other members' points first and the player's behind them; a bar not yet full shows what its
// stage adds to the reward, a full one its mark.
struct QuestBar {
    // In points, on the slider's own scale of 100 or 200, unlike the next field, which is a
    // fraction of the bar from 0 to 1.
    float main;
    float filled;       // with the player's part
    const char* reward; // null for a full bar
};

// One split of the quest's points between the player and the others, with what each bar must show
// for it.
struct QuestBars {
    const char* name;
    int others;
    int mine;
    // One entry for each bar in stage order. The test reads entries 0 and 1, so a case has to
    // supply both.
    std::vector<QuestBar> bars;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// instead of its raw bytes; it has to stay in the same namespace as QuestBars.
void PrintTo(const QuestBars& quest, std::ostream* out) {
    *out << quest.name;
}

class ClanQuestBars : public ClanWidgets, public testing::WithParamInterface<QuestBars> {};

TEST_P(ClanQuestBars, FillWithTheOthersPointsFirstAndThePlayersBehind) {
    const QuestBars& test = GetParam();
    // The quest's value is the sum of both parts, and the data block splits it by user id. With
    // 200 and 50 the value is 250, of which the player's diff is 50.
    standin().editPlayer({{"clan.events",
                           {{"q1",
                             {{"id", "q1"},
                              {"ident", "quest"},
                              {"value", test.others + test.mine},
                              {"status", "open"},
                              {"started_at", "2026-01-05 06:00:00"},
                              {"ended_at", "2026-01-07 06:00:00"},
                              {"data",
                               {{standin().userId(), {{"diff", test.mine}, {"count", 1}}},
                                {"2004", {{"diff", test.others}, {"count", 1}}}}}}}}}});
    startGame();
    // Goals 0, 100 and 300: two bars, of 100 and of 200 points; the second stage adds 60 to the reward.
    service<ISimpleLibrary<ClanEventTemplate>>()->itemById("quest")->ranges = {
        {Json(0), Json(0), Json(0), Json(0)},
        {Json(100), Json(0), Json(40), Json(80)},
        {Json(300), Json(0), Json(100), Json(200)}};
    // The presenter is made only after the goals are replaced, so the bars are built from the
    // three ranges above and not from the catalogue's own.
    IoCHelper::instantiate<ClanQuestPresenter>()->init();
    waitForInterface();
    // Only bars in use are counted. Three goals enclose two stages, hence two bars. The loop pairs
    // them with the expected values by position, so it relies on the list being in stage order.
    const List<Ref<ClanQuestProgressPart>> bars = SceneObject::findAllOfType<ClanQuestProgressPart>().filter(
        [](const Ref<ClanQuestProgressPart>& bar) { return bar->object()->activeInHierarchy(); });
    ASSERT_EQ(bars.count(), 2);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const QuestBar& expected = test.bars[index];
        const Ref<SceneObject> bar = bars[index]->object();
        const Ref<Slider> slider = bar->findDescendant("slider")->getComponent<Slider>();
        // Each bar counts from its own stage's start: 100 - 0 for the first and 300 - 100 for the
        // second.
        EXPECT_FLOAT_EQ(slider->maxValue(), index == 0 ? 100 : 200);
        // With 200 points from the others, the first bar takes 100 and leaves 100 for the second.
        // When the player is alone this stays at 0 on both bars.
        EXPECT_FLOAT_EQ(slider->value(), expected.main);
        // Both parts together, as a fraction: of 250 points the first bar is filled by 100, and
        // the second gets the remaining 150 of 200, which is 0.75. How the points are shared out
        // does not change it, so both cases expect the same.
        EXPECT_FLOAT_EQ(bar->findDescendant("additionalProgress")->getComponent<Image>()->fillAmount(),
                        expected.filled);
        // The mark and the reward text exclude each other; a null reward in the table stands for
        // the mark.
        EXPECT_EQ(bar->findDescendant("check")->activeSelf(), expected.reward == nullptr);
        EXPECT_EQ(bar->findDescendant("rewardText")->activeSelf(), expected.reward != nullptr);
        if (expected.reward) {
            EXPECT_EQ(bar->findDescendant("rewardText")->getComponent<Text>()->text(), expected.reward);
        }
    }
}

// The second bar's "60" is the step between the stages, 100 - 40, not the stage's full 100. The
// name of each case becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ClanQuestBars,
                         testing::Values(QuestBars{"Shared", 200, 50, {{100, 1, nullptr}, {100, 0.75f, "60"}}},
                                         QuestBars{"ThePlayersAlone", 0, 250, {{0, 1, nullptr}, {0, 0.75f, "60"}}}),
                         [](const testing::TestParamInfo<QuestBars>& info) { return std::string(info.param.name); });

// A boss's points are counted as they come, without groups of digits.
TEST_F(ClanWidgets, ABossesPointsReadAsPlainNumbers) {
    startGame();
    const Ref<BossView> boss = spawnWidget<BossView>("BossViewItem");
    boss->setProgress(12500, 30000, 1500);
    boss->setPlayerProgress(1500, false, 0);
    runFrames(2);
    // Looks the label up at each call, so the text is the one on show after the frames have run.
    const auto shown = [&](const char* name) {
        return boss->object()->findDescendant(name)->getComponent<Text>()->text();
    };
    EXPECT_EQ(shown("_progressText"), "12500 / 30000 points");
    // Only part of the player's line is compared, so other words around the points do not matter
    // here.
    EXPECT_TRUE(text::contains(shown("_playerProgressText"), "1500 points")) << shown("_playerProgressText");
}

// A count shown with a noun takes the form that its language gives that count: one ship sunk is no plural.
TEST_F(ClanWidgets, ACountWithANounTakesItsLanguagesForm) {
    // Checks two widgets with separate nouns, ships on a war member's row and points on a boss's
    // row, against the plural rules of several languages.
    startGame();
    const Ref<ClanWarMemberItem> row = spawnWidget<ClanWarMemberItem>("ClanWarMemberItem");
    const Ref<BossView> boss = spawnWidget<BossView>("BossViewItem");
    struct Case {
        const char* locale;
        int count;
        const char* ships;
        const char* points;
    };
    // The counts are picked where the rules part. French uses the singular for 0 as well as 1.
    // Russian has one form for 2, another for 5, and returns to the form of 1 at 21, so a plain
    // test for "equal to 1" would fail on the 0 and the 21.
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
        // The language is switched before the two widgets are filled, so that their texts are
        // composed under it. Both widgets are reused for all the cases.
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
    // The last case leaves the service in Russian, so English is put back.
    service<ILocalization>()->setLocale("en_US", false, true);
}

TEST_F(ClanWidgets, AClansNameStaysClearOfItsLeagueBadgeOnEveryCard) {
    startGame();
    // A narrow, a middle and a wide card, each with a short name and with one long enough to press
    // against the badge.
    for (const float width : {544.0f, 760.0f, 900.0f}) {
        for (const char* name : {"Las Gaviotas", "The Brotherhood of the Long and Bitter Tide"}) {
            SCOPED_TRACE(format("{0} at {1}", name, width));
            const Ref<ClanInfoView> card = spawnWidget<ClanInfoView>("ClanInfoView");
            // The size is set before the texts, so that the layout which runs in the following
            // frames already works with the width under test.
            card->rectTransform()->setSize({width, 152});
            card->update("301", name, "shield;navy;anchor;brass", 5, false);
            card->setLeagueInfo("bronze");
            runFrames(2);
            const std::array<Vec3, 4> text =
                card->object()->findDescendant("clanName")->getComponent<RectTransform>()->worldCorners();
            const std::array<Vec3, 4> badge =
                card->object()->findDescendant("_leagueLogoGO")->getComponent<RectTransform>()->worldCorners();
            // A hidden badge would make the comparison below meaningless, so the test stops here
            // if it is off.
            ASSERT_TRUE(card->object()->findDescendant("_leagueLogoGO")->activeSelf());
            // Corner 2 supplies the name's right edge and corner 0 the badge's left edge. Equal
            // values pass: the two may touch but not overlap.
            EXPECT_LE(text[2].x, badge[0].x) << "the name runs under the badge";
            EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
            // overflowingLabels() is not told which card to look at, so the old card is destroyed
            // and a frame runs before the next one is spawned.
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
    // Counts the visible labels with exactly this text; hidden ones are passed over. It is a
    // lambda so that it can be asked again after the data changes.
    const auto saysNothingYet = [&] {
        return std::ranges::count_if(stash->object()->getComponentsInChildren<Text>(), [](const Ref<Text>& label) {
            return label->object()->activeInHierarchy() && label->text() == "Nothing yet";
        });
    };
    stash->setStashData(0, 0, nullptr);
    runFrames(2);
    saveShot("clan_stash_empty");
    EXPECT_EQ(saysNothingYet(), 2) << "a bare heading stands over each empty amount";
    // Only the first amount is filled now, so one of the two notes goes and the other stays. The
    // new amount reads "3 600", with its thousands set apart.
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
        // Three states, not two: no value means that no salary is waiting, while 0 is a salary
        // that waits and is worth nothing. Testing the optional itself tells these apart, as one
        // that holds 0 still counts as true.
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
        // Stays null in the "none" case. A zero salary is passed as a real object with 0 points,
        // so the window has to tell it from null.
        Ptr<RecompenseHelper> salary;
        if (c.salary) {
            salary = make<RecompenseHelper>();
            salary->clan_points = *c.salary;
        }
        stash->setStashData(1000, 240, salary);
        waitForInterface();
        const auto shown = [&](const char* name) { return stash->object()->findDescendant(name)->activeSelf(); };
        EXPECT_EQ(stash->state(), c.state);
        // The countdown and the total are on show just when no salary waits, whatever that salary
        // is worth.
        EXPECT_EQ(shown("timerText"), !c.salary);
        EXPECT_EQ(shown("allReawardGO"), !c.salary);
        for (const char* button : {"claim", "continueBtn"}) {
            // At most one of the two buttons is on. The null check comes first because the "none"
            // case names no button, and a std::string must not be built from null.
            EXPECT_EQ(shown(button), c.button && std::string(c.button) == button) << button;
        }
        // A salary of nothing is dismissed with the continue button instead of claimed with the
        // other. The tap must still raise the claim event once, and it brings the window back to
        // its normal state without new data.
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
    // With a second argument the call files a badge under the type; with the type alone it reads
    // back what is filed. The assertion that follows makes sure there is a badge to clear.
    badges->notificationsForType(NotificationType::ClanShop, {"100"});
    ASSERT_EQ(badges->notificationsForType(NotificationType::ClanShop).count(), 1);
    gui()->loadWindow<ClanShopWindow>()->show();
    // Checked straight after show() with no frame in between, so the badges have to be cleared by
    // the opening itself.
    EXPECT_TRUE(badges->notificationsForType(NotificationType::ClanShop).empty());
}

TEST_F(ClanWidgets, AnEmblemOfOtherThanFourPartsIsHidden) {
    startGame();
    const Ref<ClanIconItem> emblem = spawnWidget<ClanIconItem>("ClanIconItem");
    emblem->updateAvatar("shield;navy;anchor;brass");
    EXPECT_TRUE(emblem->object()->activeSelf());
    // The first string has three parts. The second splits at its semicolons into four empty ones,
    // so the number of parts is not enough to keep an emblem visible.
    for (const char* avatar : {"shield;navy;anchor", ";;;"}) {
        emblem->updateAvatar(avatar);
        EXPECT_FALSE(emblem->object()->activeSelf()) << avatar;
        // Switched on again by hand, otherwise the next string would find the emblem already
        // hidden and its check would prove nothing.
        emblem->object()->setActive(true);
    }
    // An emblem that was never given an avatar has four empty parts, which is the same string that
    // is hidden above.
    EXPECT_EQ(spawnWidget<ClanIconItem>("ClanIconItem")->formattedId(), ";;;");
}

TEST_F(ClanWidgets, TheActivityPieNamesItsSharesOpensTheirFiguresAndGivesAnIdleClanOneBlankShare) {
    startGame();
    const Ref<ClanActivityView> view = spawnWidget<ClanActivityView>("ClanActivityView");
    const auto clan = make<GOClanInfo>();
    clan->activities = make<ClanActivities>();
    // The shares add up to 1. Whatever else the pie holds keeps its default and must not appear as
    // a part.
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
    // The first part is the quests' share: its figures show the 7 completed quests set above.
    tap(chart->parts().front()->object()->findDescendant("_outerText"));
    runFrames(2);
    ASSERT_TRUE(chart->detailsCurrent());
    EXPECT_TRUE(showsText("won 7"));

    // This clan has no activities object at all, so getChart() has to manage without one. The same
    // view and chart are reused, which also checks that the two earlier parts are gone.
    view->showChart(ClanActivityView::getChart(*make<GOClanInfo>()));
    runFrames(2);
    ASSERT_EQ(chart->parts().count(), 1);
    // The single part is marked as a dummy, and its outer caption is hidden since there is nothing
    // to name.
    EXPECT_TRUE(chart->parts().front()->data->dummy);
    EXPECT_FALSE(chart->parts().front()->object()->findDescendant("_outerText")->activeSelf());
    tap(chart->object()->findDescendant("_raycast"));
    EXPECT_FALSE(chart->detailsCurrent()) << "the blank share has no figures";
    // Losing the focus hides the whole chart, not just an open set of figures.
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
    // Strictly wider than the text, so the title keeps some margin on its plate.
    EXPECT_GT(plate->size().x, title->preferredWidth()) << "the plate is sized to its title";
    EXPECT_TRUE(stash->object()->findDescendant("backImg")->getComponent<Image>()->sprite());
    // Counted so that the colour check cannot pass merely because no item was visible. The two
    // amounts given to setStashData() make two items.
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
    // Opened through the feature entry, as opposed to loading the window directly, so the window
    // that comes up has been filled on the usual way in. It may take a while to appear, hence the
    // wait for its name.
    service<IFeatureEntries>()->open("league");
    ASSERT_TRUE(runUntil([&] { return topWindowName() == "LeagueWindow"; }));
    waitForInterface();
    const List<Ref<RibbonElement>> medals = SceneObject::findOfType<LeagueWindow>()->ribbonElements();
    ASSERT_EQ(medals.count(), 4);
    for (const Ref<RibbonElement>& medal : medals) {
        // Both boxes are taken on the screen, which makes medals drawn at different scales
        // comparable; the current league's is larger than the rest.
        const Rect picture = RectTransform::of(medal->image->object())->screenRect();
        const Rect name = shownBoxOf(*medal->leagueName);
        // The picture's lowest y must not be under the name's highest y, so the medal stands above
        // the name and may at most touch it.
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
    // The plate follows the width that the title asks for plus a fixed 175, so a longer title
    // widens the plate by the same amount.
    EXPECT_FLOAT_EQ(plate->size().x, title->preferredWidth() + 175);
    EXPECT_TRUE(overflowingLabels().empty()) << text::join(overflowingLabels(), "\n");
}

// The lines a player meets first: results and rating moves under the rating filter that the clan window opens the log
// on, and the stash filter's payouts, each moving its own figure.
TEST_F(ClanWidgets, ALogLineTellsItsResultAndOnlyTheWayItsRatingMoved) {
    startGame();
    struct Case {
        ClanLogType type;
        int range;
        int change; // of the rating, or of the stash under the stash filter
        ClanLogFilter filter;
        const char* title;
        const char* up; // shown, with this text; null when hidden
        const char* down;
        bool rating;
    };
    // The first two lines differ in range: 0 reads as a failure and 3 as mark 3 reached. A change
    // of -7 appears under "down" as a plain 7, the label itself giving the direction. The season's
    // line keeps its 12 to itself under the event filter, and names the place only under the stash
    // filter. Only the event and boss lines show the clan's rating.
    for (const Case& test : {
             Case{ClanLogType::event, 0, 0, ClanLogFilter::clan_event_log, "Reef Hunt: not this time", nullptr, nullptr,
                  true},
             Case{ClanLogType::event, 3, 5, ClanLogFilter::clan_event_log, "Reef Hunt: mark 3 reached", "5", nullptr,
                  true},
             Case{ClanLogType::boss, 1, -7, ClanLogFilter::clan_event_log, "Reef Hunt was slain", nullptr, "7", true},
             Case{ClanLogType::season_finish, 0, 12, ClanLogFilter::clan_event_log, "The season ended", nullptr,
                  nullptr, false},
             Case{ClanLogType::season_finish, 0, 0, ClanLogFilter::clan_stash_log, "The season ended in place 2",
                  nullptr, nullptr, false},
             Case{ClanLogType::salary, 0, 300, ClanLogFilter::clan_stash_log, "The stash paid out", "300", nullptr,
                  false},
         }) {
        SCOPED_TRACE(test.title);
        // Every field that a title might use is filled for all the cases, also where it must stay
        // unseen: the rating is always 4850 and the place always 2. The change goes into one field
        // only, chosen by the filter, and the other keeps its default.
        const auto line = make<GOClanLog>();
        line->type = test.type;
        line->eventName = "Reef Hunt";
        line->range = test.range;
        (test.filter == ClanLogFilter::clan_stash_log ? line->stash_change : line->rating_change) = test.change;
        line->clanRating = 4850;
        line->place = 2;
        line->logFilter = test.filter;
        const Ref<ClanLogElement> row = spawnWidget<ClanLogElement>("ClanLogRow");
        runFrames(1);
        row->Init(line);
        const auto label = [&](const char* name) { return row->object()->findDescendant(name)->getComponent<Text>(); };
        EXPECT_EQ(label("eventName")->text(), test.title);
        for (const auto& [name, shown] : {std::pair{"up", test.up}, std::pair{"down", test.down}}) {
            // The active flag is settled before the text is read, because a hidden label has no
            // text worth comparing.
            ASSERT_EQ(label(name)->object()->activeSelf(), shown != nullptr) << name;
            if (shown) {
                EXPECT_EQ(label(name)->text(), shown) << name;
            }
        }
        EXPECT_EQ(label("clanRating")->object()->activeSelf(), test.rating);
        if (test.rating) {
            EXPECT_EQ(label("clanRating")->text(), "4 850");
        }
        row->object()->destroy();
    }
}

// The server names a changed player with the merge command of its diff; the row of that player is found all the same.
TEST_F(ClanWidgets, AChangedProfileRefreshesOnlyItsOwnRow) {
    startGame();
    const Ref<ClanWindow> window = gui()->loadWindow<ClanWindow>();
    window->show();
    waitForInterface();
    // Two members, so that the second can show that the update leaves other rows alone.
    List<Ptr<GOClanMember>> members;
    for (const auto& [id, name] : {std::pair{"2006", "Quiet Anwen"}, std::pair{"2008", "Kelpie"}}) {
        const auto member = make<GOClanMember>();
        member->user = make<GOUserInfoWrapper>();
        member->user->id = id;
        member->user->data = make<GOUserInfo>();
        member->user->data->name = name;
        member->memberInfo = make<GOClanMemberInfo>();
        members.push_back(member);
    }
    window->setMemberDataSource(members);
    runFrames(2);
    // Finds the row by user id among the active ones and returns the nickname it shows. Without
    // such a row it returns a text naming the id, so a failed comparison says which row was
    // missing.
    const auto nameOf = [&](const std::string& id) {
        const auto row = SceneObject::findAllOfType<MemberElement>().find([&](const Ref<MemberElement>& each) {
            return each->object()->activeInHierarchy() && each->userId() == id;
        });
        return row ? row->object()->findDescendant("_nickName")->getComponent<Text>()->text() : "no row of " + id;
    };
    ASSERT_EQ(nameOf("2008"), "Kelpie");
    // The key is "=2008", not "2008". The prefix has to be taken off before the id is compared
    // with the rows, otherwise no row matches and the old name stays. The payload holds the name
    // alone.
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::UserProfileChange,
                                                         Json::parse(R"({"=2008": {"name": "Sea Kelpie"}})"));
    runFrames(2);
    EXPECT_EQ(nameOf("2008"), "Sea Kelpie");
    // The other member's row must keep its name.
    EXPECT_EQ(nameOf("2006"), "Quiet Anwen");
}

// Only a leader or his first assistant may start a boss; a finished boss below its goal earns the clan nothing.
struct BossCase {
    const char* name;
    const char* rank;
    std::optional<int> finishedAt; // the clan's points, when the boss is over
    // Whether the start button is shown. It and the next field are both false once the boss is
    // over.
    bool activate;
    bool wait;
    // The text of the one visible reward item of the clan.
    const char* stageReward;
    bool failed;
    Color (*back)(); // read once the engine runs
};

void PrintTo(const BossCase& boss, std::ostream* out) {
    *out << boss.name;
}

class BossStates : public ClanWidgets, public testing::WithParamInterface<BossCase> {};

// Builds the profile for one rank and one state of the boss, lets the list make its rows, then
// checks the buttons, the reward, the failure note and the frame's colour of that boss's row.
TEST_P(BossStates, ShowWhoMayStartAndWhatTheClanEarned) {
    const BossCase& test = GetParam();
    // Changes just the rank inside the player's own entry and leaves the rest of the clan's data
    // as it is.
    standin().editPlayer({{"clan.members." + standin().userId() + ".rank", test.rank}});
    // No value means that no finished event is added, so the boss can still be started. With a
    // value, the player is the sole contributor and his diff equals the clan's total.
    if (test.finishedAt) {
        standin().editPlayer({{"clan.events_finished",
                               {{"b1",
                                 {{"id", "b1"},
                                  {"ident", "bell_warden"},
                                  {"value", *test.finishedAt},
                                  {"status", "open"},
                                  {"started_at", "2026-01-04 12:00:00"},
                                  {"ended_at", "2026-01-05 12:00:00"},
                                  {"data", {{standin().userId(), {{"diff", *test.finishedAt}, {"count", 3}}}}}}}}}});
    }
    startGame();
    // Through the list, which fills each row as it makes it, before the row's own texts are applied.
    IoCHelper::instantiate<BossListPresenter>();
    waitForInterface();
    // The list names each row's object after its boss id, which is how the right row is found
    // among several.
    const Ref<BossViewItem> row = SceneObject::findAllOfType<BossViewItem>().find(
        [](const Ref<BossViewItem>& each) { return each->object()->name() == "bell_warden"; });
    ASSERT_TRUE(row);
    saveShot(std::string("boss_row_") + test.name);
    const auto part = [&](const char* name) { return row->object()->findDescendant(name); };
    EXPECT_EQ(part("_activateButton")->activeSelf(), test.activate);
    EXPECT_EQ(part("_waitForActivate")->activeSelf(), test.wait);
    if (test.activate) {
        EXPECT_EQ(part("_activateButton")->findDescendant("_label")->getComponent<Text>()->text(), "START: 1 DAY");
    }
    // Rewards that are switched off are filtered out; exactly one has to remain.
    const List<Ref<RewardItem>> rewards =
        part("_clanReward")->getComponentsInChildren<RewardItem>().filter([](const Ref<RewardItem>& item) {
            return item->object()->activeInHierarchy();
        });
    ASSERT_EQ(rewards.count(), 1);
    EXPECT_EQ(rewards.front()->text(), test.stageReward);
    EXPECT_EQ(part("_failDescription1")->activeSelf(), test.failed);
    // The colour is asked for only now through the function pointer, with the game already
    // running.
    EXPECT_EQ(part("_frameImage")->getComponent<Image>()->color(), test.back());
}

// 300 points fall short of the goal: the reward reads 0, the failure note is on and the frame
// takes the warning colour. 600 points reach it, and the full 450 is shown with the action colour.
// The two unfinished cases show 450 as what can still be won, and differ only in who sees the
// start button and who sees the waiting note.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossStates,
    testing::Values(
        BossCase{"AvailableToTheLeader", "clan_leader", {}, true, false, "450", false, &Color::white},
        BossCase{"AvailableToAnOfficer", "clan_officer", {}, false, true, "450", false, &Color::white},
        BossCase{"FinishedBelowItsGoal", "clan_member", 300, false, false, "0", true, &GUIConstant::ColorWarning},
        BossCase{"FinishedAtItsGoal", "clan_member", 600, false, false, "450", false, &GUIConstant::ColorAction}),
    [](const testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

// A full clan may still turn a request or an invitation down; a war stops both, except that a full clan's invitation
// says it is full.
struct RowLock {
    const char* name;
    bool full;
    bool ownWar;
    bool theirWar;
    // Must not be null, as expectLocks() reads its first character. The same holds for the next
    // field.
    const char* accept; // the lock's reason, empty when open
    const char* deny;
};

void PrintTo(const RowLock& lock, std::ostream* out) {
    *out << lock.name;
}

// Common ground for the two suites of rows, requests to the player's clan and invitations from
// another one. It sets up the wars, builds the other clan and compares a pair of buttons with the
// current case.
class ClanRowLocks : public ClanWidgets, public testing::WithParamInterface<RowLock> {
protected:
    void arrange() {
        startGame();
        // The war is put into the running game's clan object, which is why it comes after
        // startGame(). It has to be there before a row is filled, since the row works out its
        // locks from it.
        if (GetParam().ownWar) {
            const auto war = make<GOClanWar>();
            war->status = ClanWarStatus::battle;
            ClanGOHelper::playerClan()->wars["war_1"] = war;
        }
    }

    // The clan on the other side of the row. Its war is a plain flag, while the player's own war
    // is a GOClanWar entry in battle status.
    static Ptr<GOClanInfo> theirClan(int size) {
        const auto clan = make<GOClanInfo>();
        clan->id = "303";
        clan->name = "Las Gaviotas";
        clan->region = "ES";
        clan->size = size;
        clan->on_war = GetParam().theirWar;
        return clan;
    }

    static void expectLocks(const LockableButton& accept, const LockableButton& deny) {
        EXPECT_EQ(accept.lockedReason(), GetParam().accept);
        // The first character of an empty string is its terminating 0, so a locked button is
        // expected exactly when the reason has text. Checking both halves catches a button that is
        // locked without a reason, or open with one.
        EXPECT_EQ(accept.isLocked(), *GetParam().accept != 0);
        EXPECT_EQ(deny.lockedReason(), GetParam().deny);
        EXPECT_EQ(deny.isLocked(), *GetParam().deny != 0);
    }
};

using RequestRowLocks = ClanRowLocks;
using InviteRowLocks = ClanRowLocks;

// RequestRowLocks and InviteRowLocks are two names for one fixture class. GoogleTest keys a
// parameterised suite by the name written here, so each keeps its own test body and its own table.
TEST_P(RequestRowLocks, LockWhatTheClanCannotDecide) {
    arrange();
    const auto request = make<GOClanRequest>();
    // Being full reaches this row as a flag on the request, not through a clan's size; the
    // applicant's own clan always has the size 1.
    request->isLock = GetParam().full;
    request->user = make<GOUserInfoWrapper>();
    request->user->id = "2007";
    request->user->data = make<GOUserInfo>();
    request->user->data->name = "Mad Dog Oriel";
    request->user->data->clan = theirClan(1);
    request->requestInfo = make<GOClanRequestInfo>();
    request->requestInfo->id = "12";
    request->requestInfo->type = RequestType::clan_join;
    const Ref<RequestElement> row = spawnWidget<RequestElement>("ClanRequestRow");
    runFrames(1);
    row->Init(request);
    const Ref<SceneObject> menu = row->object()->findDescendant("context");
    expectLocks(*menu->findDescendant("accept")->getComponent<LockableButton>(),
                *menu->findDescendant("deny")->getComponent<LockableButton>());
}

// A full clan locks the accept button alone. A war on either side locks both buttons, with the
// same reason.
INSTANTIATE_TEST_SUITE_P(Cases, RequestRowLocks,
                         testing::Values(RowLock{"RoomAtPeace", false, false, false, "", ""},
                                         RowLock{"Full", true, false, false, "request_accept_lock", ""},
                                         RowLock{"OwnClanAtWar", false, true, false, "clan_in_war", "clan_in_war"},
                                         RowLock{"TheirClanAtWar", false, false, true, "clan_in_war", "clan_in_war"}),
                         [](const testing::TestParamInfo<RowLock>& info) { return std::string(info.param.name); });

TEST_P(InviteRowLocks, LockWhatThePlayerCannotAnswer) {
    arrange();
    const auto meta = make<GOClanMeta>();
    // Here it is the inviting clan that may be full, so the case is made through its size, set to
    // the very limit.
    meta->clanInfo = theirClan(GetParam().full ? ClanGOHelper::maxClanSize() : 1);
    const Ref<ClanInvitesElement> row = spawnWidget<ClanInvitesElement>("ClanInviteRow");
    runFrames(1);
    row->SetData(meta);
    const Ref<SceneObject> menu = row->object()->findDescendant("context");
    expectLocks(*menu->findDescendant("access")->getComponent<LockableButton>(),
                *menu->findDescendant("deny")->getComponent<LockableButton>());
}

// In the last case both conditions hold. Being full wins: accept names the full clan, not the war,
// and deny stays open although the war alone, one line above it, locks both.
INSTANTIATE_TEST_SUITE_P(Cases, InviteRowLocks,
                         testing::Values(RowLock{"Room", false, false, false, "", ""},
                                         RowLock{"Full", true, false, false, "accept_invite_unable_full_clan", ""},
                                         RowLock{"AtWar", false, false, true, "clan_in_war", "clan_in_war"},
                                         RowLock{"FullAtWar", true, false, true, "accept_invite_unable_full_clan", ""}),
                         [](const testing::TestParamInfo<RowLock>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tw
