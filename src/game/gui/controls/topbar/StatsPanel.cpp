/*
 * Keeps the top bar in step with the player's state. whenStarted subscribes to the events first
 * and then draws everything once, and from there each event redraws its own part: experience,
 * profile or free reward. Visibility has two layers: applyUIMode switches the single parts by the
 * window's mode, while cutscenes and the top panel flag switch the whole bar. The free reward's
 * icon is loaded on first need, and its cooldown may wait for the next screen or the end of a
 * cutscene before it shows.
 */
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/libraries/LevelsSettings.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/data/player/GOUtils.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/Currency.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"

namespace tw {

namespace {

/// What stands for the next level's figure at the highest level: "MAX", in the player's language.
std::string maximumWord() {
    return service<ILocalization>()->localizedOrKey("dialog/general/max");
}

constexpr char kFreeRewardQuest[] = "quest_free_reward";

} // namespace

TW_FIELDS(StatsPanel, _profile, _profileButton, _experienceButton, _avatarView, _rim, _decorAvatar,
          _avatarViewContainer, _nickName, _levelText, playerExpFill, _currencyLayout, _offersLayout, backButton);

void StatsPanel::whenStarted() {
    GUIView::whenStarted();
    NotificationUtils::notifyMeAbout(backButton, {NotificationType::RegionNew, NotificationType::Weekly});
    backButton->onClick += bind(this, &StatsPanel::onBackButton);
    // The profile and the settings window are features of their own, reached through their entries.
    _profileButton->onClick += [] { service<IFeatureEntries>()->open("profile"); };
    _experienceButton->onClick += bind(this, &StatsPanel::showExperienceTooltip);

    // Dispatcher listeners are gathered in _subscriptions, so one Dispose ends them all. Handlers
    // added straight to an object's event are not in it, and whenDestroyed has to remove those by
    // owner.
    const auto listen = [&](const char* eventName, EventHandler handler) {
        _subscriptions.add(service<IEventDispatcher>()->addEventListener(eventName, std::move(handler)));
    };
    listen(GlobalEventsName::SequenceStart, bind(this, &StatsPanel::cutsceneStarted));
    listen(GlobalEventsName::SequencesEnd, bind(this, &StatsPanel::cutsceneEnded));
    listen(GlobalEventsName::ProfileUpdate, bind(this, &StatsPanel::profileUpdated));
    guiManager->onAfterScreenOpened += bind(this, &StatsPanel::checkTopFlagAndAvatarButton);
    // The first screen of a session is adopted without an "opened" event.
    listen(GlobalEventsName::ScreenReady, bind(this, &StatsPanel::checkTopFlagAndAvatarButton));
    _recompenseAccruer->onExperienceChanged += bind(this, &StatsPanel::onPlayerExpUpdated);
    _questsModel->onQuestsChanged += bind(this, &StatsPanel::updateFreeBooster);
    _profileModel->onProfileUpdated += bind(this, &StatsPanel::updateProfile);

    // Experience that is still pending is left out of the first figure: with 1200 in the state and
    // 200 pending, the bar opens at 1000. Before the player's state is inited, nothing is taken
    // off.
    const std::int64_t pending = _playerState->inited() ? _recompenseAccruer->totalPending()->exp : 0;
    setPlayerExp(_playerState->state()->exp - pending);
    updateProfile();
    updateFreeBooster();
    // The first screen may have opened before this frame.
    checkTopFlagAndAvatarButton();
}

void StatsPanel::whenDestroyed() {
    // Mirrors whenStarted: a new subscription there to the manager, the accruer or a model needs
    // its removal here.
    if (isReady()) {
        _subscriptions.Dispose();
        guiManager->onAfterScreenOpened.removeAll(this);
        _recompenseAccruer->onExperienceChanged.removeAll(this);
        _questsModel->onQuestsChanged.removeAll(this);
        _profileModel->onProfileUpdated.removeAll(this);
    }
    GUIView::whenDestroyed();
}

// Tells the part's own switch, as the three getters like it do: it can be true while the whole bar
// is off. shownScreenRects asks for what is really active on the screen instead.
bool StatsPanel::profileVisible() const {
    return _profile->activeSelf();
}

void StatsPanel::setProfileVisible(bool visible) {
    _profile->setActive(visible);
}

bool StatsPanel::globalmapVisible() const {
    return backButton->object()->activeSelf();
}

void StatsPanel::setGlobalmapVisible(bool visible) {
    backButton->object()->setActive(visible);
}

bool StatsPanel::currencyVisible() const {
    return _currencyLayout->object()->activeSelf();
}

void StatsPanel::setCurrencyVisible(bool visible) {
    _currencyLayout->object()->setActive(visible);
}

bool StatsPanel::offersVisible() const {
    return _offersLayout->object()->activeSelf();
}

void StatsPanel::setOffersVisible(bool visible) {
    _offersLayout->object()->setActive(visible);
}

List<Rect> StatsPanel::shownScreenRects() const {
    List<Rect> shown;
    if (!object()->activeInHierarchy()) {
        return shown;
    }
    // The offers' column is mostly empty: only its icons count.
    List<Ref<SceneObject>> parts = {_profile, _currencyLayout->object(), backButton->object()};
    parts.append(_offersLayout->object()->children());
    for (const Ref<SceneObject>& part : parts) {
        // Also drops the icons of a hidden offers' column, since they are inactive in the
        // hierarchy even when their own switch is on.
        if (part->activeInHierarchy()) {
            shown.push_back(RectTransform::of(part)->screenRect());
        }
    }
    return shown;
}

Ref<RectTransform> StatsPanel::currency() const {
    return RectTransform::of(_currencyLayout);
}

// The letterbox turns off all four parts, whatever flags the mode carries. Without it, each part
// follows its own flag.
void StatsPanel::applyUIMode(UIMode mode, bool letterboxed) {
    // Windows also open during start-up, when there is no player to show yet.
    if (!_playerState->inited()) {
        return;
    }
    setProfileVisible(!letterboxed && hasFlags(mode, UIMode::Top_Experience));
    setGlobalmapVisible(!letterboxed && hasFlags(mode, UIMode::Top_ToGlobalMap));
    setCurrencyVisible(!letterboxed && hasFlags(mode, UIMode::Top_Currency));
    // The offers go with the rest of the bar: left standing over a talk, a tap on one opened its window mid-talk, and
    // the lesson's next window then opened over it.
    setOffersVisible(!letterboxed && hasFlags(mode, UIMode::Offers));
    // The bar itself comes on even when no part is shown. The next checkTopFlagAndAvatarButton
    // sets it again by the global flag.
    object()->setActive(true);
}

int StatsPanel::maxLevel() const {
    return service<IGameModel>()->levelsSettings()->maxLevel();
}

// Draws the level and the bar for a total of experience, fractions dropped. If a level runs from
// 1000 to 1500, a total of 1200.7 is shown as 1200, two fifths of the bar. The bar's limits are
// the totals at the level's two ends, not 0 and its length.
void StatsPanel::setPlayerExp(double current) {
    const GOUtils::PlayerLevel reached = GOUtils::calculatePlayerLevel(truncateToLong(current), maxLevel());
    // At the highest level the upper limit stands in for the total, so the bar is full however
    // much more was earned. The tooltip reads this same figure.
    _shownExp = reached.level < maxLevel() ? truncateToLong(current) : reached.nextLvlExp;
    _levelText->setText(toString(reached.level));
    playerExpFill->setMinValue(reached.currentLvlExp);
    playerExpFill->setMaxValue(reached.nextLvlExp);
    playerExpFill->setValue(_shownExp);
}

void StatsPanel::onPlayerExpUpdated(std::int64_t before, std::int64_t after) {
    const Ptr<IGUIAnimation> animation = service<IGUIAnimation>();
    const GOUtils::PlayerLevel reached = GOUtils::calculatePlayerLevel(after, maxLevel());
    const std::int64_t span = reached.nextLvlExp - reached.currentLvlExp;
    // No counting when the bar cannot be seen, at the highest level, or when the level has no
    // length, which would also divide by zero below. The running count is stopped first, or its
    // next step would overwrite the new total with an older one.
    if (!playerExpFill->object()->activeInHierarchy() || reached.level >= maxLevel() || span <= 0) {
        animation->stopAnimationRecursive(playerExpFill);
        setPlayerExp(after);
        return;
    }
    const auto counting = make<NumberAdditionSettings>();
    counting->target = playerExpFill->object();
    // Counts a share from 0 to 1 rather than the experience, since a float cannot hold every large
    // whole number. From 1000 to 1600, a share of 0.5 gives 1300. Each step works out the level
    // afresh, so the label and the limits change midway when a level is passed.
    counting->to = 1;
    counting->time = GUIConstant::animationDuration((after - before) / span);
    counting->onChange = bind(this, [this, before, after](float share) {
        setPlayerExp(before + static_cast<double>(share) * (after - before));
    });
    // A count that still runs is completed first: the bar jumps to that one's final total, and
    // then the new count begins.
    animation->changeNumber(counting);
    playerExpFill->getComponent<Animator>()->setTrigger("ExperienceChanged");
}

// Works from the shown total, so the tooltip agrees with the bar even during a count. With 1200
// shown in a level from 1000 to 1500, it gives 200 of 500. At the highest level a word replaces
// the second number.
void StatsPanel::showExperienceTooltip() {
    const GOUtils::PlayerLevel reached = GOUtils::calculatePlayerLevel(_shownExp, maxLevel());
    const std::string needed =
        reached.level < maxLevel() ? toString(reached.nextLvlExp - reached.currentLvlExp) : maximumWord();
    const FormatArgs injections{reached.level, _shownExp - reached.currentLvlExp, needed};
    Tooltip::show({_profileButton, "profile_experience", {}, injections}, _profileButton);
}

void StatsPanel::updateProfile() {
    if (const Ptr<ProfileBase> profile = _playerState->profile()) {
        // The avatar is set only when there is none yet or its id has changed, so a profile update
        // that brings another name leaves it alone.
        if (!_avatarView->avatarData() || _avatarView->avatarId() != profile->avatar) {
            _avatarView->setAvatarData(AvatarViewData::of(profile->avatar));
        }
        // The label's own ellipsis shortens a long name to its width at every layout.
        _nickName->setText(profile->name);
    }
    showLadderDecor(_decorAvatar, _playerState->id(), _avatarView, _rim);
    // The ribbon only shows the level: the VIP levels open from the quest panel of the navigation, nowhere else.
    if (!_vipStatus) {
        _vipStatus = ProfileViewVIPStatus::load(_avatarViewContainer);
    }
    const Ptr<GOVIPStatus> vip = _playerState->state()->vip_status;
    // Called without a VIP status too, with an empty list, so the view also hears that there is
    // none.
    _vipStatus->update(vip ? List<int>{vip->payments} : List<int>{});
}

void StatsPanel::profileUpdated(const Payload& userId) {
    const std::string id = userId.valueOr<std::string>({});
    // An update that names no user is taken as the player's own. Those of other users are ignored.
    if (id.empty() || id == _playerState->id()) {
        updateProfile();
    }
}

void StatsPanel::checkTopFlagAndAvatarButton() {
    object()->setActive(service<IGameModel>()->getGlobalFlag(GlobalFlags::top_panel));
    const Ref<IGUIScreen> screen = guiManager->currentScreen();
    // With no current screen the profile cannot be opened.
    _profileButton->setInteractable(screen && screen->isProfileButtonAvalible());
    if (_freeBoosterIcon) {
        // A new screen or the end of a cutscene is the moment when a held cooldown may replace the
        // ready look.
        _freeBoosterIcon->setCanCooldown(true);
    }
}

void StatsPanel::cutsceneStarted() {
    object()->setActive(false);
}

void StatsPanel::cutsceneEnded() {
    // The bar returns by the global flag and not simply switched on, so one that was off before
    // the cutscene stays off.
    checkTopFlagAndAvatarButton();
}

// The quest's place decides the icon: among the current ones it is ready, on cooldown it counts
// down, and in neither, or with no quests at all, the icon is hidden. An icon that was never
// loaded is not loaded just to be hidden.
void StatsPanel::updateFreeBooster() {
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    if (quests && quests->current.contains(kFreeRewardQuest)) {
        loadFreeBoosterIconNotExists()->showReady();
    } else if (const auto cooldown = quests ? quests->on_cooldown.get(kFreeRewardQuest) : nullptr) {
        const Ref<FreeBoosterIcon>& icon = loadFreeBoosterIconNotExists();
        // A paid claim shows its countdown at once, whether the quest's move or the claim's answer comes first. Held
        // back for the next screen or cutscene, as another cooldown is, it would leave the ready look, dead to taps,
        // over a window such as the shop, which is neither.
        if (std::exchange(_freeRewardPaid, false)) {
            icon->setCanCooldown(true);
        }
        icon->showCooldown(cooldown->cooldown_duration, cooldown->cooldown_at);
    } else if (_freeBoosterIcon) {
        _freeBoosterIcon->object()->setActive(false);
    }
}

// Loads the icon at the first call and returns the same one afterwards. The handlers are added
// inside the check, so one tap does not claim several times.
const Ref<FreeBoosterIcon>& StatsPanel::loadFreeBoosterIconNotExists() {
    if (!_freeBoosterIcon) {
        _freeBoosterIcon = guiLoader->loadWidget<FreeBoosterIcon>(_offersLayout);
        // A refused claim says why rather than leaving the tap unanswered, and shows the reward as it still stands:
        // the icon that the tap disabled is claimable again.
        _freeBoosterIcon->onClaimClick += bind(this, [this] {
            const Action<const std::string&> notice = MessageBoxWindow::refusalNotice();
            const auto paid = [this](const Ptr<RecompenseHelper>&) {
                _freeRewardPaid = true;
                updateFreeBooster();
            };
            _questsModel->onClaim(kFreeRewardQuest, bind(this, paid),
                                  bind(this, [this, notice](const std::string& error) {
                                      notice(error);
                                      updateFreeBooster();
                                  }));
        });
        _freeBoosterIcon->onCooldownClick += bind(this, [this] {
            Tooltip::Settings settings(_freeBoosterIcon, "free_currency_booster_timer");
            // Read at the tap, so the tooltip starts from the time left that the bar shows.
            settings.duration = _freeBoosterIcon->timeLeft();
            Tooltip::show(std::move(settings), _freeBoosterIcon);
        });
    }
    return _freeBoosterIcon;
}

// The world map is checked first, so there the button opens the settings however many screens are
// stacked. Elsewhere it goes back one screen, and with nothing to go back to it opens the world
// map.
void StatsPanel::onBackButton() {
    const Ref<IGUIScreen> screen = guiManager->currentScreen();
    if (screen && screen->name() == ScreenNames::GlobalMapScreen) {
        service<IFeatureEntries>()->open("settings");
    } else if (guiManager->screenStackSize() > 1) {
        guiManager->openPreviousScreen();
    } else {
        guiManager->openScreen(ScreenNames::GlobalMapScreen);
    }
}

} // namespace tw
