/*
 * Runs the battle HUD and passes the player's input on as events. `init` stores the services and
 * must come before the modes, faders and modification are used, while `shutdown` undoes what
 * `init` changed outside the screen. `toggleUI` picks the mode: it slides the panels and sets the
 * letterbox, whose flag `_checkUnletterbox` also drives the double tap, blocks surrendering and
 * lowers the modification banner. Portraits, rage, tactics and bloom are handed to their own
 * components, and the choices made on them come back here through callbacks.
 */
#include "game/battle/scene/hud/BattleScreen.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/cameras/BattleCameraShaker.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/BloomFlash.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/battle/scene/hud/RageBar.h"
#include "game/battle/scene/tactics/TacticsChoice.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/graphics/audio/BattleArenaMaterialHelper.h"
#include "game/graphics/effects/DofAutofocus.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/graphics/scenery/ModificationEnvironment.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/sequences/SequenceLoader.h"

namespace tw {
namespace {

// Shared by the panel slides and the letterbox bars, so that both parts of a mode switch take the
// same time.
constexpr float kSwitchSeconds = 0.5f;
constexpr float kDoubleTapSeconds = 1;
constexpr float kSurrenderButtonSeconds = 2;
// Names the tween that serves as a timer, so that a new tap can stop the one still running.
constexpr char kSurrenderTimer[] = "hideSurrender";
constexpr float kLetterboxedBannerDrop = 150;
constexpr float kPortraitsSlide = -1000;
constexpr float kRageSlide = -250;
constexpr float kAutobattleSlide = -1500;

// Null when the global canvas is absent, so callers test the result before touching the clip
// plane.
Ref<Camera> interfaceCamera() {
    const Ref<GUICanvasGlobalContainer> container = SceneObjects::GlobalCanvas::instance();
    return container ? container->UICamera : nullptr;
}

} // namespace

TW_ENUM_VALUES(BattleInterface, PreviewEnemy, PreparePlayerPreviewEnemy, PreparePlayerNoPreviewEnemy, Battle,
               BattleComplete, LetterboxMode);

TW_TABLE(BattleScreen) {
    TW_MEMBERS(battleUI, battleArenaMaterialHelperGO, heroesManagerGO, gestureManagerGO, sequenceLoaderGO,
               overallInitiativePanel, rageBar, _tactics, _bloomFlash, _backgroundBtn, isAutofocusDisabled);
    TW_MEMBERS(autobattlePanel, _speedButton, _autobattleSkipButton, autobattlePlayElements, modificationAnimator,
               modificationImage, modificationName, _skipTutorialButton, _turnsCounterRoot, _turnCounterText,
               surrenderAnimator, _surrenderBtn);
    // A template may leave this button out, which is why each use of it is guarded by a null
    // check.
    TW_OPTIONAL(pauseAutobattleButton);
}

// Life cycle

void BattleScreen::whenCreated() {
    GUIScreen::whenCreated();
    // Taken before anything moves the banner; `showModification` measures each position from here.
    _modificationHome = RectTransform::of(modificationAnimator)->anchoredPosition();
    _skipTutorialButton->onClick += bind(this, &BattleScreen::onSkipTutorialButtonClick);
    _backgroundBtn->onClick += bind(this, &BattleScreen::onBackgroundClick);
    _surrenderBtn->onClick += bind(this, &BattleScreen::askToSurrender);
    _speedButton->onClick += bind(this, &BattleScreen::speedUp);
    _autobattleSkipButton->onClick += bind(this, &BattleScreen::autobattleSkip);
    if (pauseAutobattleButton) {
        pauseAutobattleButton->onClick += bind(this, [this] { changeSpeed(0); });
    }
    // The choice is passed on first, then the specials that `showTactics` revealed on the
    // portraits are hidden again.
    _tactics->onTacticSelected += bind(this, [this](int id, bool chosen) {
        onTacticSelected(id, chosen);
        overallInitiativePanel->changeSpecialVisible(false);
    });
}

void BattleScreen::whenStarted() {
    GUIScreen::whenStarted();
    if (isAutofocusDisabled) {
        // An autofocus that is enabled later gets the screen's setting through the event; the
        // direct call below covers one that is already there.
        DofAutofocus::onEnabled() += bind(this, &BattleScreen::applyAutofocus);
        applyAutofocus();
    }
    startRoutine(announceStart());
}

// Listeners get two frames after the start to subscribe and settle before the battle is announced.
Routine BattleScreen::announceStart() {
    co_await nextFrame;
    co_await nextFrame;
    onBattleStart();
}

void BattleScreen::init(Ptr<IResourceManager> resourceManager, Ptr<IGUIAnimation> guiAnimation,
                        Ptr<IParticlePlayer> particlePlayer, Ptr<IGameEffects> gameEffects) {
    _resourceManager = std::move(resourceManager);
    _guiAnimation = std::move(guiAnimation);
    _particlePlayer = std::move(particlePlayer);
    _gameEffects = std::move(gameEffects);

    gestureManagerGO->init(_particlePlayer, service<IEventDispatcher>(), _resourceManager);
    if (const Ref<StatsPanel> statsPanel = SceneObjects::StatsPanel::instance()) {
        statsPanel->hide();
    }
    overallInitiativePanel->init(_resourceManager);
    if (const Ref<Camera> camera = interfaceCamera()) {
        // Swaps in the screen's near plane and keeps the old one for `shutdown`. The optional
        // stays empty if there was no camera, and then nothing is restored.
        _camNearValueTemp = std::exchange(camera->nearClipPlane, NearCamSetting);
    }
    rageBar->object()->setActive(true);
    rageBar->onAnimateComplete += bind(this, &BattleScreen::rageAnimationComplete);
    // Starts the bar empty and without a description, whatever the template shows.
    rageBar->setRageValue(0, {});
    _bloomFlash->init();
    startRoutine(waitForReady());
}

// `setModification` follows `init` directly, so after these two frames `_modification` holds the
// battle's modification, or is still empty if it has none. The environment is set up from it only
// now for that reason.
Routine BattleScreen::waitForReady() {
    co_await nextFrame;
    co_await nextFrame;
    _hasWaitedForReady = true;
    TryReady();
    if (const auto environment = SceneObject::findOfType<ModificationEnvironment>()) {
        environment->setupEnvironment(_modification);
    }
}

// Both conditions must hold: the base screen's own, and the wait begun in `init` or its shortcut
// in `show`.
bool BattleScreen::isReady() const {
    return GUIScreen::isReady() && _hasWaitedForReady;
}

void BattleScreen::show() {
    const Ref<IGUIDialog> window = guiManager->currentWindow();
    if (window && window->name() == "BattlePrepareWindow") {
        // Coming from the preparation window the two-frame wait is skipped. The flag is set before
        // the base `show`, so that a readiness check made from there already sees it.
        _hasWaitedForReady = true;
    }
    GUIScreen::show();
}

void BattleScreen::hide() {
    GUIScreen::hide();
    onBattleClose();
}

void BattleScreen::startBattle() {
    if (const auto cameraShaker = SceneObject::findOfType<BattleCameraShaker>()) {
        cameraShaker->startShake();
    }
}

void BattleScreen::onBattleEnd() {
    // The question goes first, then the button, and the permission last; from then on neither a
    // background tap nor the back button can bring them up again.
    closeSurrenderBox();
    hideSurrenderButton();
    _canShowSurrenderButton = false;
    gestureManagerGO->hideGesture();
    hideCounter();
    if (_timerHint) {
        // The field is emptied before the hint closes, so a later `showSuspendedMessage` looks for
        // a hint afresh instead of reusing the closed one.
        std::exchange(_timerHint, nullptr)->close();
    }
}

// Clears the start and close listeners first, so the teardown below cannot reach them through
// those events. The services may be missing if `init` was never called, hence the check on
// `_gameEffects`.
void BattleScreen::shutdown() {
    onBattleStart.clear();
    onBattleClose.clear();
    if (const Ref<StatsPanel> statsPanel = SceneObjects::StatsPanel::instance()) {
        statsPanel->show();
    }
    if (_gameEffects) {
        // Zero seconds removes the bars at once, as the screen will not be there to see a
        // transition through.
        _gameEffects->unLetterboxing(0);
    }
    if (const Ref<Camera> camera = interfaceCamera(); camera && _camNearValueTemp) {
        camera->nearClipPlane = *_camNearValueTemp;
    }
    rageBar->onAnimateComplete.removeAll(this);
    if (const Ref<ImageEffects> effects = SceneObjects::ImageEffects::instance(); effects && effects->MainCamera) {
        effects->MainCamera->destroyComponent();
    }
    heroesManagerGO->deleteHeroesWithObjects();
    sequenceLoaderGO->removeAllShots();
    overallInitiativePanel->shutdown();
    gestureManagerGO->shutdown();
    // This event belongs to the class and not to one autofocus, so it can outlive the screen and
    // the subscription has to be taken off by hand.
    DofAutofocus::onEnabled().removeAll(this);
    if (const auto environment = SceneObject::findOfType<ModificationEnvironment>()) {
        environment->setDefault();
    }
}

Ref<BattleArenaMaterialHelper> BattleScreen::battleArenaMaterialHelper() const {
    return battleArenaMaterialHelperGO;
}

Ref<HeroesManager> BattleScreen::heroesManager() const {
    return heroesManagerGO;
}

Ref<GestureManagerView> BattleScreen::gestureManager() const {
    return gestureManagerGO;
}

Ref<ISequenceLoader> BattleScreen::sequenceLoader() const {
    return sequenceLoaderGO;
}

Ref<HeroesHealthPanel> BattleScreen::initiativePanel() const {
    return overallInitiativePanel;
}

// Modes and faders

void BattleScreen::toggleUI(BattleInterface type) {
    _log->LogFormat(LogTag, "switching interface to '{0}'", type);
    // Depends on the order of the enumerators: `Battle` and those ranked after it want the
    // autofocus, those before it do not. The value is stored here and read by `applyAutofocus`.
    _isAutofocus = type >= BattleInterface::Battle;
    setBattleUIVisible(type == BattleInterface::Battle);
    // Each mode other than `LetterboxMode` asks for the bars to be lifted, even if they were not
    // down.
    setLetterbox(type == BattleInterface::LetterboxMode);
    if (type == BattleInterface::LetterboxMode) {
        closeSurrenderBox();
    }
}

void BattleScreen::applyAutofocus() {
    if (const auto autofocus = SceneObject::findOfType<DofAutofocus>()) {
        autofocus->setEnabled(_isAutofocus);
    }
}

void BattleScreen::setBattleUIVisible(bool visible) {
    // Repeating a mode must not slide the panels a second time. The flag starts as true, so a
    // first switch to `Battle` moves nothing, while a first switch to another mode slides the
    // panels out.
    if (std::exchange(_isBattleUIShowed, visible) == visible) {
        return;
    }
    // A slide switches its target on, so each moves by its holder: what was hidden stays hidden.
    slide(overallInitiativePanel->object()->parent(), kPortraitsSlide, visible);
    slide(rageBar->object()->parent(), kRageSlide, visible);
    // The panel takes part only while auto-battle is on.
    if (_autobattleActive) {
        slide(autobattlePanel->parent(), kAutobattleSlide, visible);
    }
}

void BattleScreen::slide(ObjectArg target, float offset, bool slideIn) {
    const auto settings = make<SlidingSettings>();
    settings->target = target.get();
    settings->time = kSwitchSeconds;
    settings->offset = offset;
    settings->slideIn = slideIn;
    _guiAnimation->slideObject(settings);
}

void BattleScreen::setLetterbox(bool on) {
    _checkUnletterbox = on;
    if (on) {
        _gameEffects->letterboxing(kSwitchSeconds, true);
    } else {
        _gameEffects->unLetterboxing(kSwitchSeconds);
    }
}

// Watches for the double tap that leaves the letterbox. Unscaled time keeps the limit the same at
// each battle speed and during a pause.
void BattleScreen::frameUpdate() {
    if (!_checkUnletterbox || !Input::pointerDown()) {
        return;
    }
    const std::optional<float> earlier = std::exchange(_lastClickTime, Time::unscaledTime());
    // Taps at 10.0 and 10.8 seconds leave the letterbox. Taps at 10.0 and 11.5 do not, but the
    // second is remembered, so another at 12.0 does.
    if (earlier && *_lastClickTime - *earlier <= kDoubleTapSeconds) {
        _lastClickTime.reset();
        // Cleared before the event is raised, so further taps do nothing until `setLetterbox`
        // turns the check on again.
        _checkUnletterbox = false;
        onUnletterboxing();
    }
}

// The fader must lift even when the action, or anything before it, has taken this screen away.
void BattleScreen::unLetterboxing(Action<> action) {
    // The callback is tied to the effects and captures no `this`. Under the fader the bars go at
    // once, then the fader lifts, and the action runs last; an empty action is skipped.
    _gameEffects->showFader(true, {}, bind(_gameEffects, [effects = _gameEffects, action] {
                                effects->unLetterboxing(0);
                                effects->hideFaders();
                                action.callIfSet();
                            }));
}

void BattleScreen::blinkFader(float time, Action<> onFadeIn) {
    // `onFadeIn` runs while the screen is covered, so whatever it swaps is not seen. Fading back
    // takes the same `time` as fading in.
    _gameEffects->showFader(true, time, bind(_gameEffects, [effects = _gameEffects, time, onFadeIn] {
                                onFadeIn.callIfSet();
                                effects->hideFaders(time);
                            }));
}

// Auto-battle

void BattleScreen::setAutobattleButtonsActive(bool isActive, bool pauseButtonActive) {
    // Remembered apart from the panel's visibility: it decides whether the panel slides with the
    // HUD. `setAutobattleButtonsShowed` on its own leaves it unchanged.
    _autobattleActive = isActive;
    if (pauseAutobattleButton) {
        pauseAutobattleButton->object()->setActive(pauseButtonActive);
    }
    setAutobattleButtonsShowed(isActive);
}

void BattleScreen::setAutobattleButtonsShowed(bool isShowed) {
    autobattlePanel->setActive(isShowed);
}

void BattleScreen::speedUp() {
    // Steps through 1, 1.5 and 2 and wraps to 1. After a pause the index is -1, so the next press
    // gives 0 and resumes at normal speed.
    _currentAutobattleSpeedIndex = (_currentAutobattleSpeedIndex + 1) % static_cast<int>(AutobattleSpeed.size());
    changeSpeed(AutobattleSpeed[_currentAutobattleSpeedIndex]);
}

// A speed of 0 is the pause and resets the index. Another value leaves the index alone, so
// `speedUp` moves it before calling.
void BattleScreen::changeSpeed(float speed) {
    onChangeSpeed(speed);
    if (speed == 0) {
        _currentAutobattleSpeedIndex = -1;
    }
    for (int mark = 0; mark < autobattlePlayElements.count(); ++mark) {
        // Lights one mark per step above normal: none at 1, one at 1.5, two at 2. During a pause
        // the index of -1 turns them all off.
        autobattlePlayElements[mark]->setActive(mark < _currentAutobattleSpeedIndex);
    }
}

void BattleScreen::autobattleSkip() {
    onAutobattleSkip();
}

// Leaving the battle

void BattleScreen::setCanShowSurrenderButton(bool canShowSurrenderButton) {
    _canShowSurrenderButton = canShowSurrenderButton;
}

void BattleScreen::onBackgroundClick() {
    if (maySurrender()) {
        revealSurrenderButton();
    }
}

void BattleScreen::onBackButton() {
    // The back button goes straight to the question, with the button shown beside it. An existing
    // box blocks a second one.
    if (maySurrender() && !_surrenderMsgBox) {
        revealSurrenderButton();
        askToSurrender();
    }
}

void BattleScreen::revealSurrenderButton() {
    surrenderAnimator->setBool("show", true);
    // Restarts the countdown. With taps at 0 and 1.5 seconds the button hides at 3.5; without the
    // stop, the first timer would hide it at 2.
    Tweens::stop(object(), kSurrenderTimer);
    // The tweened value is ignored; the tween only supplies a delay that can be stopped by name.
    Tweens::value(object(), 0.0f, 1.0f, bind(this, [](float) {}),
                  {.name = kSurrenderTimer,
                   .time = kSurrenderButtonSeconds,
                   .onComplete = bind(this, &BattleScreen::hideSurrenderButton)});
}

void BattleScreen::hideSurrenderButton() {
    surrenderAnimator->setBool("show", false);
}

void BattleScreen::askToSurrender() {
    MessageBoxWindow::Params parameters;
    parameters.descriptionLocale = "dialog/message/description/want_surrender";
    parameters.okButtonLocale = "dialog/general/button/yes";
    parameters.cancelButtonLocale = "dialog/general/button/no";
    parameters.buttonType = MessageBoxWindow::ButtonsType::OkCancel;
    _surrenderMsgBox = SimpleWarningWindow::show(parameters, bind(this, [this] { onSurrender(); }));
}

void BattleScreen::closeSurrenderBox() {
    // Taking the box out of the field first makes a repeated call harmless, and a null field means
    // there is nothing to close.
    if (const Ref<IGUIDialog> box = std::exchange(_surrenderMsgBox, nullptr)) {
        box->close(true, false);
    }
}

void BattleScreen::setSkipTutorialButtonVisible(bool visible) {
    _skipTutorialButton->object()->parent()->setActive(visible);
}

void BattleScreen::onSkipTutorialButtonClick() {
    // Hidden before the event goes out, so that the tutorial cannot be skipped twice by a quick
    // second tap.
    setSkipTutorialButtonVisible(false);
    rageBar->object()->setActive(false);
    overallInitiativePanel->object()->setActive(false);
    onSkipTutorial();
}

void BattleScreen::showSuspendedMessage() {
    // Tries the hint already held, then one that exists elsewhere, and loads a new widget only
    // when both are missing.
    if (!_timerHint) {
        _timerHint = TimerHint::getInstance();
    }
    if (!_timerHint) {
        _timerHint = guiLoader->loadWidget<TimerHint>(GUICanvasGlobalContainer::toppingContainer());
    }
    _timerHint->show(TimerHint::Position::Top, 0, TimerHint::SuspendEnd);
}

// What the HUD shows

void BattleScreen::showTurnCounter(int currentCounter, int maxCount) {
    _turnsCounterRoot->setActive(true);
    _turnCounterText->setText(format("{0} / {1}", currentCounter, maxCount));
}

void BattleScreen::hideCounter() {
    _turnsCounterRoot->setActive(false);
}

void BattleScreen::createPortrait(int heroNum, const Ptr<GOHero>& hero, bool factionBuffActive,
                                  const std::string& appendId) {
    // A hero who is already dead gets no portrait, and does not switch the battle UI on either.
    if (!hero->IsLive()) {
        return;
    }
    battleUI->setActive(true);
    const Ptr<GOHeroAbility> special = hero->SpecialAbility();
    const Ref<BattlePortrait> portrait = overallInitiativePanel->addPortrait(
        heroNum, hero->HeroName, hero->BaseMaxHealthFloat(), hero->CurrentHealth(), hero->Side,
        special ? special->AbilityName : std::string(), factionBuffActive, appendId);
    portrait->setEnhancement(hero->EnhanceLevel, hero->Rarity);
    portrait->setLevel(hero->Level);
    portrait->setRarity(hero->Rarity);
    // Only the player's portraits react to a tap. The number is captured by value, so each button
    // reports its own hero.
    if (hero->Side == HeroSide::Player) {
        portrait->onButtonClick += bind(this, [this, heroNum] { onUseAbility(heroNum); });
    }
}

void BattleScreen::removeAllPortraits() {
    overallInitiativePanel->clearPortraits();
}

void BattleScreen::setRageValue(float rageValue, const std::string& rageDescription) {
    rageBar->setRageValue(rageValue, rageDescription);
}

void BattleScreen::rageAnimationComplete(Ref<RageBar> bar) {
    // The particles keep playing on a full bar and are stopped once an animation ends below the
    // maximum.
    if (bar->showParticle && bar->value() < bar->maxValue()) {
        _particlePlayer->stopAllParticles(bar);
    }
}

void BattleScreen::showTactics(const List<Ptr<BattleTacticExtension>>& tacticsData) {
    _tactics->showTactics(tacticsData);
    overallInitiativePanel->changeSpecialVisible(true);
}

void BattleScreen::tacticsTimeout() {
    _tactics->tacticsTimeout();
}

void BattleScreen::showCurrentTactic(const Ptr<BattleTacticExtension>& tacticData, bool isPlayer) {
    _tactics->showCurrentTactic(tacticData, isPlayer);
}

void BattleScreen::setCurrentTactic(bool isPlayer) {
    // The opponent's turn leaves the shown tactic as it is.
    if (isPlayer) {
        hideCurrentTactic(false);
    }
}

void BattleScreen::hideCurrentTactic(bool hideBack) {
    _tactics->hideCurrentTactic(hideBack);
}

void BattleScreen::setModification(const std::string& modification) {
    // An empty name leaves `_modification` unset, which is what later keeps `showModification`
    // silent.
    if (modification.empty()) {
        return;
    }
    // Asked once, right after `init`, so the icons are loaded once for the screen's life.
    const List<Ptr<Sprite>> icons = _resourceManager->getResourceAll<Sprite>(ModifierIconsPath);
    // If no icon has this name, the image keeps its current sprite and the banner still gets its
    // text.
    if (const Ptr<Sprite> icon =
            icons.find([&](const Ptr<Sprite>& sprite) { return sprite->name() == modification; })) {
        modificationImage->setSprite(icon);
    }
    // The banner's name is its only text: the banner itself is a plate with the icon and the name on it.
    modificationName->setText(localization()->localized(format("modification/{0}/name", modification)));
    _modification = modification;
}

// While letterboxed the banner stands lower, clear of the top bar, and it comes back up once the bars are gone.
// Lowering it again at every call would walk it off the screen in a battle with many dodges or ranged hits.
// Poison damage asks for the banner in every battle; one without a modification has no name to show on it.
void BattleScreen::showModification() {
    if (!_modification) {
        return;
    }
    modificationAnimator->setTrigger("show");
    const Vec2 drop{0, _checkUnletterbox ? kLetterboxedBannerDrop : 0};
    // With a home height of -80 the banner stands at -230 while letterboxed and at -80 otherwise.
    RectTransform::of(modificationAnimator)->setAnchoredPosition(_modificationHome - drop);
}

void BattleScreen::heroDamaged(bool isQTESuccess) {
    if (isQTESuccess) {
        _bloomFlash->flash();
    }
}

void BattleScreen::setDefaultBloom() {
    _bloomFlash->setDefaultBloom();
}

TW_TABLE(BattleArenaScreen) {}

void BattleArenaScreen::whenCreated() {
    // The screen must exist when this part is created, as it is looked up only once. If there is
    // none, the part keeps its parent.
    if (const auto screen = SceneObject::findOfType<BattleScreen>()) {
        object()->setParent(screen);
    }
}

} // namespace tw
