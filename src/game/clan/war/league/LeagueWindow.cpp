/*
 * Shows the player's league as a ribbon of emblems above the division's rows, with a season timer,
 * and holds the separate window for a season's result. initStartLeague fills the ribbon and then
 * leaves the animator's parameters to a routine that runs two frames later. _onAnimation ties the
 * parts together: it is raised when a league change or a reshuffle starts, blocks emblem tooltips
 * and a second reshuffle meanwhile, and is lowered by frameUpdate. The timer's text callback also
 * starts the reshuffle near the season's end, and onReshuffleStart tells the outside about it.
 */
#include "game/clan/war/league/LeagueWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/war/league/DivisionView.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr char kStay[] = "Stay";
constexpr char kLeagueChange[] = "isLeagueChange";
constexpr char kReshuffling[] = "reshuffling";
constexpr char kFastReshuffling[] = "fastReshuffling";
constexpr char kLeaguesFolder[] = "Leagues";
constexpr char kSeasonTimer[] = "clans/league/season_timer";
/// Below this the ribbon stands where the reshuffling leaves it.
constexpr float kReshuffledRibbonY = -300;
constexpr float kCurrentScale = 1.1f;
constexpr Vec2 kCurrentBackground{300, 120};

// Slots are numbered from 1 in the scene, so index 0 is "League 1".
std::string slotName(int index) {
    return format("League {0}", index + 1);
}

/// The cards that one player may give to one request in this league, rarest last.
FormatArgs cardLimits(const std::string& leagueId) {
    const CardRarity& rarities = *ClanGOHelper::playerClanData()->hero_request->rarity;
    FormatArgs limits;
    for (const Ptr<CardDonateInfo>& rarity :
         {rarities.common, rarities.uncommon, rarities.rare, rarities.legendary, rarities.epic}) {
        // A missing rarity still adds a 0, because the text addresses these values by position and
        // a gap would shift the ones after it.
        limits.push_back(rarity ? rarity->limits.get(leagueId, 0) : 0);
    }
    return limits;
}

} // namespace

TW_FIELDS(RibbonElement, image, leagueName, bkg_dis, bkg_en, button, tooltipAnchor);
TW_FIELDS(LeagueWindow, timerTextLabel, infoText, ribbon, leagueRibbonElements, divisionView, animator,
          testStartLeague);
TW_FIELDS(SeasonEndWindow, _headText, headRect, _picture, _rewardText, _rewardPanel, _continueButton);

void LeagueWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Passes a row's tap on as the window's own event; whenDestroyed takes the subscription off
    // again.
    divisionView->onClanWarClick += bind(this, [this](const Ptr<GOClanMeta>& clan) { onClanWarClick(clan); });
}

void LeagueWindow::whenStarted() {
    GUIDialog::whenStarted();
}

void LeagueWindow::whenDestroyed() {
    divisionView->onClanWarClick.removeAll(this);
    GUIDialog::whenDestroyed();
}

void LeagueWindow::whenEnabled() {
    GUIDialog::whenEnabled();
    // Replays a fill that came while the window was inactive. Both values are emptied before the
    // call, because initStartLeague switches the object off and on, and being enabled again must
    // not find them still set.
    if (_defferedCurrentLeague && _defferedChangeLeague) {
        const int current = *std::exchange(_defferedCurrentLeague, std::nullopt);
        const int change = *std::exchange(_defferedChangeLeague, std::nullopt);
        initStartLeague(current, change, _defferedLeagueOrder, false);
    }
}

// The animator's Stay state marks the end of an animation; from then on emblems answer taps and
// the timer may start a reshuffle.
void LeagueWindow::frameUpdate() {
    if (_onAnimation && animator->currentState().isName(kStay)) {
        _onAnimation = false;
    }
}

// Takes the index of the league to start from, negative if there is none, and the direction of a
// change: 0 for none, 1 for up, any other value for down. It may be called on an inactive window,
// which then stores the arguments for whenEnabled.
void LeagueWindow::initStartLeague(int currentLeague, int changeLeague, const List<Ptr<LeagueRibbonInfo>>& leagueOrder,
                                   bool isInit) {
    // Both values are read before the object is switched off and the ribbon is touched, since they
    // describe the state the player was looking at.
    const float ribbonY = ribbon->anchoredPosition().y;
    const bool wasActive = object()->activeSelf();
    timerTextLabel->object()->setActive(true);
    ribbon->object()->setActive(true);
    // The emblems and their slots change out of sight, so that the ribbon's layout and animator take them at once.
    object()->setActive(false);

    // Must be set before the calls below: setLvlChangeState, fillRibbon and setCurrentLeagueParam
    // all read it.
    _currentLeague = currentLeague;
    if (changeLeague != 0) {
        setLvlChangeState(changeLeague == 1);
    }
    // Stops at the shorter of the two lists; slots without a league are hidden below, through the
    // parent that holds the emblem.
    for (std::ptrdiff_t i = 0; i < leagueOrder.count() && i < leagueRibbonElements.count(); ++i) {
        fillRibbon(static_cast<int>(i), leagueOrder[i], leagueOrder);
    }
    for (std::ptrdiff_t i = leagueOrder.count(); i < leagueRibbonElements.count(); ++i) {
        leagueRibbonElements[i]->object()->parent()->setActive(false);
    }
    if (wasActive) {
        object()->setActive(true);
    } else {
        _defferedCurrentLeague = currentLeague;
        _defferedChangeLeague = changeLeague;
        _defferedLeagueOrder = leagueOrder;
    }
    // setLvlChangeState has disabled the animator, so it is enabled again before the routine sets
    // its parameters.
    animator->setEnabled(true);
    // The ribbon's old height tells whether a reshuffle had already moved it: at -350 it is below
    // the limit of -300 and counts as reshuffled, at -100 it does not.
    startRoutine(initAnimatorParams(changeLeague != 0, ribbonY < kReshuffledRibbonY, isInit));
}

void LeagueWindow::fillRibbon(int index, const Ptr<LeagueRibbonInfo>& info,
                              const List<Ptr<LeagueRibbonInfo>>& leagueOrder) {
    const RibbonElement& element = *leagueRibbonElements[index];
    setCurrentLeagueParam(index, index == _currentLeague);
    // The ribbon is filled again on each update, and an old handler would open a second tooltip
    // with outdated numbers.
    element.button->onClick.clear();
    element.image->setSprite(GUIUtils::getBundledSprite(kLeaguesFolder, info->imgName));
    element.image->setAlpha(1);
    element.leagueName->setText(
        service<ILocalization>()->localizedOrKey(format("dialog/hover/league/{0}/name", info->id)));

    std::string key;
    FormatArgs values;
    if (!info->isActive) {
        element.image->setAlpha(alphaLocked);
        // Only the league right above the current one says how many clans are still needed: with
        // 50 clans to a division and 42 in the highest league, the values are 8 and 50. Leagues
        // further up get a text without numbers.
        if (index == _currentLeague + 1) {
            key = "league_lock";
            values = {info->clansInDivision - info->clansInMaxLeague, info->clansInDivision};
        } else {
            key = "league_farlock";
        }
        // The first league is described as unlocked even when it is not active, overriding the key
        // chosen just above.
        if (index == 0) {
            key = "league_unlock";
        }
    } else if (info->divisionCount != 0) {
        // Under "league/": a league and a currency may share a name ("gold").
        key = "league/" + info->id;
        // The order is fixed by the text's placeholders: divisions first, clans per division
        // second, then the five card limits.
        values = {info->divisionCount, info->clansInDivision};
        const FormatArgs limits = cardLimits(info->id);
        values.insert(values.end(), limits.begin(), limits.end());
    } else {
        // An active league that has no divisions yet has no numbers to show.
        key = "league_unlock";
    }
    (void)leagueOrder;
    const Tooltip::Settings settings(element.tooltipAnchor, key, {}, values);
    const std::string title = format("dialog/hover/league/{0}/name", info->id);
    // The tooltip hangs on the window, not on the ribbon, which moves and fades while it animates; it stands by the
    // emblem's anchor all the same. Whatever the state says, its title names the league.
    element.button->onClick += bind(this, [this, settings, title] {
        // The settings were captured during the fill, so a tap shows the numbers of that fill. The
        // tooltip is remembered so that a starting reshuffle can close it.
        if (!_onAnimation) {
            _leagueToolTip = Tooltip::show(settings, object());
            _leagueToolTip->updateTitle(title);
        }
    });
}

// The frames are skipped so that the parameters reach the animator after the window has been
// switched on again with its new emblems. A first fill without a change or a reshuffle leaves the
// reshuffling parameters as they are.
Routine LeagueWindow::initAnimatorParams(bool isLeagueChange, bool isInReshuffling, bool isInit) {
    co_await nextFrame;
    co_await nextFrame;
    animator->setBool(kLeagueChange, isLeagueChange);
    if (isLeagueChange) {
        // Goes through setReshufflingState and so raises onReshuffleStart, whereas the branch
        // below sets the animator directly: there the reshuffle is already under way and is not
        // announced again.
        setReshufflingState(true);
    } else if (isInReshuffling) {
        animator->setBool(kReshuffling, false);
        animator->setTrigger(kFastReshuffling);
    } else if (!isInit) {
        animator->setBool(kReshuffling, false);
        animator->resetTrigger(kFastReshuffling);
    }
}

// Names the slots that take part in the change: with the current index 2 and a move up, slot 2
// becomes "Current" and slot 3 "Next". The animator is off meanwhile, and the numbered names
// return in setReshufflingState.
void LeagueWindow::setLvlChangeState(bool isUp) {
    animator->setEnabled(false);
    localization()->translate(isUp ? "up" : "down", infoText);
    _onAnimation = true;
    // Names from an earlier change are reset first, so that no two slots are called "Current" or
    // "Next".
    changeRibbonGONames();
    const auto slot = [this](int index) { return leagueRibbonElements[index]->object()->parent(); };
    if (_currentLeague >= 0) {
        slot(_currentLeague)->setName("Current");
        // At either end of the ribbon there is no neighbour, and no slot is named "Next".
        const int next = _currentLeague + (isUp ? 1 : -1);
        if (next >= 0 && next < leagueRibbonElements.count()) {
            slot(next)->setName("Next");
        }
    } else if (!leagueRibbonElements.empty()) {
        // Without a current league the player enters the ribbon at its first slot.
        slot(0)->setName("Next");
    }
}

void LeagueWindow::changeRibbonGONames() {
    for (std::ptrdiff_t i = 0; i < leagueRibbonElements.count(); ++i) {
        leagueRibbonElements[i]->object()->parent()->setName(slotName(static_cast<int>(i)));
    }
}

// leagueId is the slot's index here, not a league's id. With no current league the slot keeps its
// present look.
void LeagueWindow::setCurrentLeagueParam(int leagueId, bool isCurrentLeague) {
    if (_currentLeague < 0) {
        return;
    }
    const RibbonElement& element = *leagueRibbonElements[leagueId];
    element.image->transform()->setLocalScale(Vec3::one() * (isCurrentLeague ? kCurrentScale : 1.0f));
    element.bkg_dis->setAlpha(isCurrentLeague ? 0.0f : 1.0f);
    element.bkg_en->setAlpha(isCurrentLeague ? 1.0f : 0.0f);
    element.bkg_en->transform().as<RectTransform>()->setSizeDelta(kCurrentBackground);
}

// The fast form follows a change of league, the slow one is started by the timer. Trigger and flag
// are set as opposites, so a leftover of one form cannot start together with the other.
void LeagueWindow::setReshufflingState(bool isFastReshuffling) {
    changeRibbonGONames();
    animator->setEnabled(true);
    if (isFastReshuffling) {
        animator->setTrigger(kFastReshuffling);
        animator->setBool(kReshuffling, false);
    } else {
        animator->resetTrigger(kFastReshuffling);
        animator->setBool(kReshuffling, true);
    }
    localization()->translate("shuffling", infoText);
    // Raised here so that the next timer update does not start the same reshuffle again.
    _onAnimation = true;
    // New tooltips are blocked from now on, but one already open would stay over the moving
    // ribbon.
    if (_leagueToolTip) {
        _leagueToolTip->close();
    }
    onReshuffleStart();
}

// Called by the timer for each new text, and starts the reshuffle as a side effect. With a
// reshuffling_time of 300, the first update with 300 seconds or fewer left triggers it, unless an
// animation is running.
std::string LeagueWindow::timerText(TimeSpan left) {
    if (left.totalSeconds() <= ClanGOHelper::playerClanData()->league->reshuffling_time && !_onAnimation) {
        setReshufflingState(false);
    }
    return format(service<ILocalization>()->localizedOrKey(kSeasonTimer), TimeFormatter::formatTimeShortTimer(left));
}

// A stop time of zero or less means no season to count: the timer is removed as well as the label
// hidden, so that its callback can no longer start a reshuffle.
void LeagueWindow::setTimer(std::int64_t stopTime) {
    if (stopTime <= 0) {
        service<IGUITimer>()->tryRemoveTimer(timerTextLabel);
        timerTextLabel->object()->setActive(false);
        return;
    }
    timerTextLabel->object()->setActive(true);
    service<IGUITimer>()->createUpdateTimer(
        GUITimerSettings::fromStop(timerTextLabel, stopTime).apply(bind(this, &LeagueWindow::timerText)));
}

void LeagueWindow::testStartLeague() {
    // Without the timer, timerText cannot start a reshuffle during the trial animation.
    service<IGUITimer>()->tryRemoveTimer(timerTextLabel);
    initStartLeague(1, 1, service<ILeagueModel>()->leagueOrder(), false);
}

void LeagueWindow::setLadderDataSource(const List<Ptr<GOClanMeta>>& clans) {
    divisionView->SetupPoolItem(clans);
}

void LeagueWindow::clearLadderDataSource() {
    divisionView->clearDataSources();
}

void SeasonEndWindow::whenCreated() {
    GUIDialog::whenCreated();
    _continueButton->onClick.clear();
    _continueButton->onClick += bind(this, [this] { close(); });
    const Ptr<Sprite> picture = GUIUtils::getBundledSprite("Leagues", PictureName);
    _picture->setSprite(picture);
    // Without a sprite the picture's object is hidden, so no empty image is drawn.
    _picture->object()->setActive(static_cast<bool>(picture));
}

void SeasonEndWindow::whenStarted() {
    GUIDialog::whenStarted();
    // headRect may be absent, and the title then keeps its own size.
    if (headRect) {
        GUIUtils::updateTitleSize(headRect, _headText, 0);
    }
}

// The label's present text is the pattern that the place is written into. Call it once per window:
// a second call would find the first place already filled in instead of the placeholder.
void SeasonEndWindow::init(int place, const Ptr<RecompenseHelper>& reward) {
    _rewardPanel->setRewards(reward);
    _rewardText->setText(format(_rewardText->text(), place));
}

} // namespace tw
