/*
 * Draws one site's window from values that setters push in, and hands fight and claim clicks to
 * the presenter. The statistics panel and the taunt panel share the flag `_subWindowShown`, which
 * governs the currency part of the UI mode, the statistics button and one of the two holds on the
 * message button. Ownership, kept in `_isOwner`, governs the other hold and is what the troops
 * view asks for. The taunt panel takes the building and message ids when it is first opened, so
 * both must be set by then.
 */
#include "game/map/sites/windows/PVPBuildingWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/LocPath.h"
#include "game/data/profile/ProfileBase.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/Disabler.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/UIMode.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/sites/PvPBuildingPresenter.h"
#include "game/map/windows/MapWindowsLook.h"
#include "game/map/windows/TroopsView.h"

namespace tw {

// Lists the widget references, which no line below assigns. `_messageSubWindow`,
// `_messageDisabler` and `_locker` stay out, since the window makes them itself on first use.
TW_FIELDS(PVPBuildingWindow, _buildingName, _lockedMarker, _owner, _ownerTitle, _ownerProfile, _ownBuildingText,
          _troops, _progress, _progressFill, _progressBarText, _inProgressLabel, _rewardsText, _rewardPanel,
          _fightButton, _fightLabel, _claimButton, _lockedButton, _closedButton, _messageButton, _showStatButton,
          _hideStatButton, _infoSubWindow, _topContainer, _attacks, _captures);

void PVPBuildingWindow::whenCreated() {
    GameplayWindow::whenCreated();
    connectButtons();
    // A callback rather than a value: it reads `_isOwner` when asked, so a later change of holder
    // needs no new wiring.
    _troops->areOwnHeroes = bind(this, [this] { return _isOwner; });
    _infoSubWindow->setActive(false);
    GUIUtils::setBackWindowSpec(_infoSubWindow->getComponent<Image>(), WindowSpecialized::Pvp);
    changeFightButtonTitle(BattleTypeCapture::battle);
    updateSubWindowButtons();
}

void PVPBuildingWindow::connectButtons() {
    _fightButton->onClick += bind(this, [this] { presenter->onAttackHandler(); });
    _claimButton->onClick += bind(this, [this] { presenter->onClaimRewardHandler(); });
    _lockedButton->onClick += bind(this, [this] { Tooltip::show("pvp_building_busy", _lockedButton); });
    _closedButton->onClick += bind(this, [this] { Tooltip::show("pvp_building_closed", _closedButton); });
    _messageButton->onClick += bind(this, &PVPBuildingWindow::showMessageSubWindow);
    _showStatButton->onClick += bind(this, [this] { toggleSubWindow(_infoSubWindow, true); });
    _hideStatButton->onClick += bind(this, [this] { toggleSubWindow(_infoSubWindow, false); });
}

void PVPBuildingWindow::whenDestroyed() {
    // The presenter goes first, before the base class takes down its own part of the window.
    if (presenter) {
        presenter->shutdown();
    }
    GameplayWindow::whenDestroyed();
}

UIMode PVPBuildingWindow::uiMode() const {
    // Reads the flag at each call, so whoever changes `_subWindowShown` must also announce the new
    // mode, as toggleSubWindow() does.
    return _subWindowShown ? UIMode::Background_Labels : UIMode::Background_Labels | UIMode::Top_Currency;
}

void PVPBuildingWindow::setTitle(const std::string& titleBuildingId) {
    _buildingName->setText(localization()->localized(LocPath::RegionObjects::PvpBuildingName(titleBuildingId)));
}

void PVPBuildingWindow::updateName(bool isOwner, bool isLocked) {
    // Both conditions count: a site that is held but locked still gets the plain name.
    setName(isOwner && !isLocked ? "PVPBuildingWindowActive" : "PVPBuildingWindow");
}

// `profile` may be null or carry id 0, and both mean that there is no rival. With `isOwner` true
// it is ignored, so the own-site line and a rival's card do not show together.
void PVPBuildingWindow::setOwnerProfile(bool isOwner, bool hasReward, const std::string& messageId,
                                        const Ptr<ProfileId>& profile) {
    const Color color = MapWindowsLook::siteColor(isOwner, hasReward);
    // "Held by" heads a rival's card only: the holder reads their own line instead, and a site nobody holds yet has
    // no card to show.
    const bool hasRival = !isOwner && profile && profile->id != 0;
    // The slider's own image is optional and is tinted if present, while the fill is required.
    if (const Ref<Image> back = _progress->getComponent<Image>()) {
        back->setColor(color);
    }
    _progressFill->setColor(color);
    _ownBuildingText->setColor(color);
    _ownBuildingText->object()->setActive(isOwner);
    _ownerTitle->setActive(hasRival);
    _ownerProfile->object()->setActive(hasRival);
    if (hasRival) {
        ProfileViewExtension::update(_ownerProfile, std::to_string(profile->id));
    }
    _messageId = messageId;
    _isOwner = isOwner;
    // Touches the ownership hold alone. If a sub-window is open, its hold stays until that closes.
    messageButtonDisabler()->toggle(OwnerWatch, isOwner);
}

// Call this after setOwnerProfile(), which writes `_isOwner` afresh. False clears ownership, and a
// later true does not bring it back: it keeps whatever value is there.
void PVPBuildingWindow::setOwnerProfileVisible(bool visible) {
    _owner->setActive(visible);
    // A closed site is nobody's: its taunt cannot be chosen until the site opens again.
    _isOwner = _isOwner && visible;
    messageButtonDisabler()->toggle(OwnerWatch, _isOwner);
}

void PVPBuildingWindow::setTroopList(const List<Ptr<GOHero>>& heroes) {
    // Entries must not be null, because their names are read for the log before the view gets the
    // list.
    const List<std::string> names = heroes.map([](const Ptr<GOHero>& hero) { return hero->HeroName; });
    service<ILog>()->LogFormat(LogTag, "updating troops list to: {0}", text::join(names, ", "));
    // Cards that joined an appearance group for the last troops must not wait for it.
    if (!heroes.empty()) {
        if (const Ref<AnimatorController> animators = getComponent<AnimatorController>()) {
            animators->removeGroup(HeroPortraitGroup);
        }
    }
    _troops->setHeroes(heroes);
}

void PVPBuildingWindow::setRewards(const Ptr<RecompenseHelper>& rewards,
                                   const Ptr<RecompenseHelper>& rewardsAdditional) {
    // The heading follows the main reward alone: with that one empty it is hidden, even if
    // `rewardsAdditional` holds something.
    _rewardsText->setActive(!RecompenseHelperInfo::getInfo(rewards).isEmpty);
    _rewardPanel->setRewards(rewards, rewardsAdditional, {}, true);
}

void PVPBuildingWindow::setTopList(const List<Ptr<ProfileBase>>& top) {
    // Clearing first makes each call replace the former list instead of adding to it, and an empty
    // `top` leaves no cards.
    SceneUtils::destroyChildren(_topContainer, true);
    for (const Ptr<ProfileBase>& profile : top) {
        const Ref<ProfileView> card = ProfileView::load(_topContainer);
        card->init(
            TopProfileSize,
            [](const Ref<LayoutElement>& layout) {
                layout->setPreferredWidth(TopProfileSize);
                layout->setPreferredHeight(TopProfileSize);
            },
            false);
        ProfileViewExtension::update(card, std::to_string(profile->id));
    }
}

// The two counters are rows of the template, so there is no hidden row to copy.
void PVPBuildingWindow::setAttackStatistics(int captures, int attacks) {
    // Both counts are plain ints, so a caller that swaps them still compiles: captures come first
    // in the signature, though attacks are written first here.
    _attacks->setText(format(localization()->localized(_attacks, "attacks"), attacks));
    _captures->setText(format(localization()->localized(_captures, "captures"), captures));
}

// Maximum and value share one unit, seconds. On a slider that starts at 0, a maximum of 3600 with
// a value of 900 fills a quarter.
void PVPBuildingWindow::setProgressMax(int seconds) {
    _progress->setMaxValue(static_cast<float>(seconds));
}

void PVPBuildingWindow::setProgressValue(int seconds) {
    _progress->setValue(static_cast<float>(seconds));
}

void PVPBuildingWindow::setProgressBarText(const std::string& text) {
    _progressBarText->setText(text);
}

void PVPBuildingWindow::setProgressVisibility(bool visible) {
    _progress->object()->setActive(visible);
}

void PVPBuildingWindow::setProgressTextVisibility(bool visible) {
    _inProgressLabel->setActive(visible);
}

// Any type other than `capture` gets the battle caption.
void PVPBuildingWindow::changeFightButtonTitle(BattleTypeCapture type) {
    localization()->translate(type == BattleTypeCapture::capture ? "capture" : "battle", _fightLabel);
}

void PVPBuildingWindow::setAttackButtonVisibility(bool visible) {
    _fightButton->object()->setActive(visible);
}

void PVPBuildingWindow::setClaimButtonVisibility(bool visible) {
    _claimButton->object()->setActive(visible);
}

void PVPBuildingWindow::setClosedButtonVisibility(bool visible) {
    _closedButton->object()->setActive(visible);
}

void PVPBuildingWindow::setLockedButtonVisibility(bool visible) {
    _lockedButton->object()->setActive(visible);
}

void PVPBuildingWindow::setShowStatButtonVisibility(bool visible) {
    // Stored rather than applied directly, because an open sub-window hides the button too. The
    // stored wish brings it back on closing.
    _hasStatistics = visible;
    updateSubWindowButtons();
}

Vec3 PVPBuildingWindow::claimButtonPosition() const {
    return _claimButton->transform()->position();
}

// Sub-windows

bool PVPBuildingWindow::infoSubWindowVisible() const {
    return _infoSubWindow->activeSelf();
}

void PVPBuildingWindow::updateCurrencyVisible() {
    // Looks at the statistics panel only, not at the taunt panel. Without a top bar on the scene
    // nothing happens.
    if (const Ref<StatsPanel> topBar = SceneObjects::StatsPanel::instance()) {
        topBar->setCurrencyVisible(!infoSubWindowVisible());
    }
}

void PVPBuildingWindow::showMessageSubWindow() {
    // Loaded at the first opening and kept, so the two handlers below are attached once and do not
    // pile up.
    if (!_messageSubWindow) {
        _messageSubWindow = guiLoader->loadPanel<TauntMessageSubWindow>(_infoSubWindow->parent());
        _messageSubWindow->initBuilding(_buildingId, _messageId);
        _messageSubWindow->onSelected += bind(this, &PVPBuildingWindow::pauseMessageButton);
        // Hiding goes through toggleSubWindow() so that the flag, the buttons and the UI mode
        // follow the panel.
        _messageSubWindow->onHide += bind(this, [this] { toggleSubWindow(_messageSubWindow->object(), false); });
    }
    toggleSubWindow(_messageSubWindow->object(), true);
}

void PVPBuildingWindow::pauseMessageButton() {
    // Blocks the button itself for 10000 ms, ten seconds, and leaves both holds of the disabler as
    // they are.
    _messageButton->setInteractable(false);
    service<IScheduler>()->schedule(MessageSubWindowTimeout,
                                    bind(this, [this] { _messageButton->setInteractable(true); }));
}

void PVPBuildingWindow::toggleSubWindow(const Ref<SceneObject>& subWindow, bool shown) {
    // The flag must change before the event goes out: the event runs at once, and uiMode() answers
    // from this flag. One flag serves both panels because an open one hides or holds the buttons
    // that would open the other.
    _subWindowShown = shown;
    subWindow->setActive(shown);
    updateSubWindowButtons();
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::InterfaceUIModeChanged);
    TryReady();
}

void PVPBuildingWindow::updateSubWindowButtons() {
    // With statistics available and a sub-window shown the result is false, so the button returns
    // only when the panel closes.
    _showStatButton->object()->setActive(_hasStatistics && !_subWindowShown);
    messageButtonDisabler()->toggle(WindowWatch, !_subWindowShown);
}

Ref<Disabler> PVPBuildingWindow::messageButtonDisabler() {
    if (!_messageDisabler) {
        // Both holds are registered together, so whichever caller comes first, the other finds its
        // id known.
        _messageDisabler = Disabler::init(_messageButton->object(), {OwnerWatch, WindowWatch});
    }
    return _messageDisabler;
}

// Locking

void PVPBuildingWindow::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        // The button that closes the statistics panel is not in this list, so the locker is not
        // given it.
        const List<Ref<Button>> buttons{_messageButton, _showStatButton, _fightButton,
                                        _claimButton,   _lockedButton,   _closedButton};
        _locker = make<LockableContainer>()->init(
            {_lockedMarker}, buttons.map([](const Ref<Button>& button) { return button->object(); }));
    }
    _locker->lockMe(this, _lockedButton->object()->parent(), lockedText, {}, reason);
    MapWindowsLook::widenLockButton(*_locker);
}

void PVPBuildingWindow::unlockMe() {
    // `_locker` is still null if lockMe() has never run, hence the call through the extension.
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

} // namespace tw
