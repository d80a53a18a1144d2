/*
 * Writes the values it is given into labels, images, reward panels and timers, and turns button
 * clicks into events, deciding nothing about the boss itself. The setters do not build on one
 * another and can be called again as the event moves on. Progress is the one that lands late:
 * setProgress only starts a coroutine, and the bar and its text change a frame after the call.
 * Between calls the view keeps the locker, the model of the enemy cards, their shared menu, the
 * row's wording and a flag for the waiting label. The row form adds one button, whose visibility
 * follows from two of the others.
 */
#include "game/clan/war/bosses/BossView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitSettings.h"

namespace tw {
namespace {

constexpr char kBossesFolder[] = "Bosses";
constexpr char kCount[] = "dialog/event/count";
constexpr char kPlayerPoints[] = "dialog/boss/statistic/progress_points";
constexpr char kRowPlayerPoints[] = "dialog/boss/statistic/row_progress";
constexpr char kRaidState[] = "raid";

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

std::string pointsText(int points) {
    return format("{0} {1}", points, service<ILocalization>()->countWord(BossView::BossPointsLoc, points));
}

// Both reward panels go through here, so they are limited to clan points and show an amount of 0
// as well, where an empty panel would leave its caption without a figure. The action, if given,
// styles the item.
void showClanPoints(const Ref<RewardPanel>& panel, int amount, const RewardPanel::ItemAction& itemAction = {}) {
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = amount;
    panel->showZero = true;
    panel->showZeroForType = Recompense::clan_points;
    panel->showedTypes = {Recompense::clan_points};
    panel->setRewards(reward, itemAction);
}

} // namespace

TW_TABLE(BossView) {
    TW_MEMBERS(_battleName, _clanRewardText, _clanReward, _clanShareRewardText, _clanShareReward);
    TW_MEMBERS(_fightButton, _activateButton, _claimButton, _continueButton, _progressContainer, _progressText);
    TW_MEMBERS(_playerProgressText, _progress, _progressFill, _progressAdditional, _timerText, _waitForActivate);
    TW_MEMBERS(_activateText, _bossImage, _backImage, _frameImage, _cooldownTimer);
    // The code below tests each of these before use, since a row and the window need not both have
    // them. A field moved up to the required members can drop its test, and one moved down here
    // needs one.
    TW_OPTIONAL(_statButton, _enemiesList, _regionName, _lockedImage, _failDescription1, _failDescription2,
                _titleBackRect, _titleBack);
}
TW_FIELDS(BossViewItem, showButton);
TW_TABLE(BossViewWindow) {}

void BossView::whenCreated() {
    _fightButton->onClick += bind(this, [this] { onAttack(); });
    _activateButton->onClick += bind(this, [this] { onActivate(); });
    _claimButton->onClick += bind(this, [this] { onClaim(); });
    _continueButton->onClick += bind(this, [this] { onClaim(); });
    if (_statButton) {
        _statButton->onClick += bind(this, [this] { onStat(); });
    }
    // setWaitForActivateVisible may be called before this method runs. Its flag then keeps the
    // label as the caller set it; hiding it here unconditionally would undo that call.
    if (!_isWaitSet) {
        _waitForActivate->object()->setActive(false);
    }
    _cooldownTimer->showBack(GUIConstant::ColorCooldown());
    if (_enemiesList) {
        _enemiesList->onSetData = bind(this, &BossView::fillEnemy);
    }
}

void BossView::setRewards(bool clanRewardVisible, bool clanShareRewardVisible, bool isShowFailDescription,
                          int clanReward, int playerReward) {
    // Both panels are emptied first, so that a reward shown by an earlier call does not linger
    // when its flag is now false. The captions and the fail descriptions are switched either way.
    _clanReward->clear();
    _clanShareReward->clear();
    if (clanRewardVisible) {
        showClanPoints(_clanReward, clanReward);
    }
    if (clanShareRewardVisible) {
        showClanPoints(_clanShareReward, playerReward,
                       [](const Ref<RewardItem>& item) { item->setAdditionalTextColor(GUIConstant::ColorAction()); });
    }
    _clanRewardText->setActive(clanRewardVisible);
    _clanShareRewardText->setActive(clanShareRewardVisible);
    for (const Ref<SceneObject>& description : {_failDescription1, _failDescription2}) {
        if (description) {
            description->setActive(isShowFailDescription);
        }
    }
}

// The boss's cards: the two hidden waves and the boss.
void BossView::setEnemies(const List<Ptr<GOHero>>& enemies) {
    if (!_enemiesList) {
        return;
    }
    // A boss without enemies hides the whole list and keeps whatever model it had. Otherwise each
    // call builds a new model, so cards of a former boss are not mixed with the new ones.
    _enemiesList->object()->setActive(!enemies.empty());
    if (enemies.empty()) {
        return;
    }
    _enemies = make<ItemsListViewModel<Ptr<GOHero>>>();
    _enemies->replace(enemies);
    _enemiesList->setViewModel(_enemies);
}

void BossView::fillEnemy(const Payload& hero, const Ref<SceneObject>& item) {
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    item->setActive(true);
    HeroPortraitInitializingExtension::initFromCast(card, hero.object<GOHero>(), HeroPortraitSize::Medium);
    // The menu is loaded from whichever card is filled first and then appended to each card, that
    // first one included. Loading it per card would make as many menus as there are enemies.
    if (!_heroInfoMenu) {
        _heroInfoMenu = HeroPortraitInfoMenu::load(card);
    }
    HeroPortraitInfoMenu::append(card, _heroInfoMenu);
}

void BossView::updateButtons(bool fightButton, bool activateButton, bool claimButton, bool continueButton) {
    _fightButton->object()->setActive(fightButton);
    _activateButton->object()->setActive(activateButton);
    _claimButton->object()->setActive(claimButton);
    _continueButton->object()->setActive(continueButton);
}

// The clan's total already contains the player's points, so they are taken out of the first part
// and put back as the second. With 80 of 100 points, 30 of them the player's, the parts are 50 and
// 30. With 120 of 100 the total is capped first, giving 70 and 30, so the two never pass the
// maximum. A player with 150 of 150 points against 100 gets 0 and 100.
std::pair<int, int> BossView::progressParts(int current, int max, int player) {
    const int shown = std::max(std::min(current, max) - player, 0);
    return {shown, std::min(player, max - shown)};
}

void BossView::setProgress(int current, int max, int player) {
    service<IHomeThreadHelper>()->executeCoroutine(showProgress(current, max, player));
}

// One frame later, once the bar has its width.
Routine BossView::showProgress(int current, int max, int player) {
    co_await nextFrame;
    // The slider is tested after the wait rather than before it, because it may have gone during
    // that frame.
    if (!_progress) {
        co_return;
    }
    const auto [shown, part] = progressParts(current, max, player);
    // The range is set before the value, so that the value is placed on the new scale. It is at
    // least 1, which keeps a maximum of 0 from making an empty range; the bar then stands at 0.
    _progress->setMaxValue(static_cast<float>(std::max(max, 1)));
    _progress->setValue(static_cast<float>(shown));
    // The player's part is an image filled under the bar up to the end of that part: it shows past the bar's own fill
    // as the overlay continuing it would, and needs no width of its own.
    _progressAdditional->setFillAmount(max > 0 ? static_cast<float>(shown + part) / static_cast<float>(max) : 0);
    // The text gives the real total, not the capped one: 120 points of 100 fill the bar exactly
    // but still read as 120. The word for points is counted by the maximum, which stands next to
    // it.
    _progressText->setText(format(localized(kCount), current, pointsText(max)));
}

// The row's wording of the player's points is a text of its own under its key, rather than the label's text in the
// template, so that it follows the locale like every other text.
void BossView::setPlayerProgress(int value, bool withTemplate, int) {
    if (_playerProgressTemplate.empty()) {
        _playerProgressTemplate = localized(kRowPlayerPoints);
    }
    // Rows and the window word the same figure differently. Both patterns take one argument, the
    // number already joined with its counted word, so neither should add a word for points itself.
    const std::string pattern = withTemplate ? _playerProgressTemplate : localized(kPlayerPoints);
    _playerProgressText->setText(format(pattern, pointsText(value)));
}

// The bar lies inside its container, so it comes and goes with it.
void BossView::progressVisible(bool isGeneralProgressVisible, bool isPlayerProgressVisible) {
    _progressContainer->setActive(isGeneralProgressVisible);
    _playerProgressText->object()->setActive(isPlayerProgressVisible);
}

void BossView::setTimer(std::int64_t duration) {
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    if (duration <= 0) {
        // The timer is removed before its label is hidden; left running, it would go on updating a
        // label that no longer has a time to show.
        timers->tryRemoveTimer(_timerText);
        _timerText->object()->setActive(false);
        return;
    }
    _timerText->object()->setActive(true);
    const auto show = [](TimeSpan left) { return TimeFormatter::formatTimeLong(left); };
    timers->createUpdateTimer(GUITimerSettings::fromDuration(_timerText, duration).apply(show));
}

void BossView::setWaitForActivateVisible(bool isVisible) {
    _waitForActivate->object()->setActive(isVisible);
    _isWaitSet = true;
}

// A raid lasts whole days or hours, and reads as just that: the largest unit counted up by one read a raid of one day
// as two. The caption is the label's own state, so that the row's texts, which may be applied after its presenter has
// filled it, keep the duration rather than put the plain caption back.
void BossView::setRaidDuration(int duration) {
    Ref<GUILocalized> texts = _activateText->getComponentInParent<GUILocalized>(true);
    if (!texts) {
        // The caption is looked up through the nearest table among the label's parents. A label
        // without one gets its own, so the lookup below has something to work on.
        texts = _activateText->object()->addComponent<GUILocalized>();
    }
    // The pattern is taken afresh from the table on each call and not from the label, whose text
    // already holds a duration after the first call and has no placeholder left to fill.
    const std::string caption = texts->translate(kRaidState, _activateText)->text();
    _activateText->setText(service<ILocalization>()->upperCase(
        format(caption, TimeFormatter::formatTimeVerbose(std::int64_t{duration}, false))));
}

void BossView::setBoss(const std::string& bossName, const std::string& regionName, bool) {
    // When no picture is found under the boss's name, the image keeps the sprite it has rather
    // than being blanked.
    if (const Ptr<Sprite> picture = GUIUtils::getBundledSprite(kBossesFolder, bossName)) {
        _bossImage->setSprite(picture);
    }
    _battleName->setText(service<ILocalization>()->localizedOrKey("dialog/boss/title", bossName));
    // The plate is fitted to the label, so the title has to be set first; in the other order it
    // would get the width of the former text.
    if (_titleBackRect) {
        GUIUtils::updateTitleSize(_titleBackRect, _battleName, 0);
    }
    if (_regionName) {
        _regionName->setText(
            service<ILocalization>()->localizedOrKey(format("dialog/region_info/sc_{0}/name", regionName)));
    }
}

// The bar's own image is its dark groove here; in the fill's colour it would hide how far the bar has come.
void BossView::setProgressColor(Color color, Color colorAdditional) {
    _progressFill->setColor(color);
    _progressAdditional->setColor(colorAdditional);
}

void BossView::setBackColor(Color color) {
    _frameImage->setColor(color);
    if (_titleBack) {
        GUIUtils::updateTitleColor(_titleBack, color);
    }
}

void BossView::setCooldownTimer(std::int64_t cooldownRemainTime, std::int64_t cooldownDuration) {
    // The total length decides, not the time left: 0 seconds left of 3600 still goes to the timer,
    // while a length of 0 means there is no cooldown and hides it. This also keeps a zero length
    // away from the timer's share of time left.
    if (cooldownDuration == 0) {
        _cooldownTimer->hide();
        return;
    }
    _cooldownTimer->object()->setAsLastSibling();
    _cooldownTimer->showRemaining(cooldownRemainTime, cooldownDuration);
}

void BossView::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        _locker = make<LockableContainer>();
    }
    // The two reasons look different. A temporary lock shows the lock image, if the view has one,
    // and leaves the pictures alone; an unmet requirement shows no extra object but dulls the boss
    // and its background. The list is built anew on each call, so changing the reason does not
    // carry over the former image.
    LockableContainer::Objects shownWhileLocked;
    if (reason == LockReason::Temporary && _lockedImage) {
        shownWhileLocked.push_back(_lockedImage);
    }
    _locker->init(shownWhileLocked);
    _timerText->setColor(GUIConstant::ColorPaltry());
    List<Ref<Image>> dulled;
    if (reason == LockReason::Requirement) {
        dulled = {_bossImage, _backImage};
    }
    _locker->lockMe(object(), _fightButton->object()->parent(), service<ILocalization>()->localizedOrKey(lockedText),
                    dulled, reason);
    // During a temporary lock a click on the locker explains the wait through the cooldown timer's
    // tooltip. The timer may be hidden although the lock is on, and then the click does nothing.
    if (reason == LockReason::Temporary) {
        _locker->onButtonClicked(bind(this, [this] {
            if (_cooldownTimer->object()->activeInHierarchy()) {
                _cooldownTimer->showTooltip();
            }
        }));
    }
}

void BossView::unlockMe() {
    // Unlocking a view that was never locked is allowed and does nothing, as the locker is made by
    // the first lockMe.
    if (_locker) {
        _locker->unlockMe();
    }
}

void BossViewItem::whenCreated() {
    // The base wires the shared buttons, so leaving this call out would leave a row that reacts
    // only to its map button.
    BossView::whenCreated();
    showButton->onClick += bind(this, [this] { onShowClick(); });
}

// The map button needs no flag of its own: it is there while the boss can be fought or started.
// With only claim or continue set, both of those are false and it disappears.
void BossViewItem::updateButtons(bool fightButton, bool activateButton, bool claimButton, bool continueButton) {
    BossView::updateButtons(fightButton, activateButton, claimButton, continueButton);
    showButton->object()->setActive(fightButton || activateButton);
}

} // namespace tw
