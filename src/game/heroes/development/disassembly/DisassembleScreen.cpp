/*
 * Runs the disassembly screen: it joins the card window, the hero selector, two stand points and
 * the model. A tap in the selector only previews a hero on the stand, while confirming stores the
 * hero in `_leftHero` or `_rightHero`; once both are set, the model is asked for the price.
 * `_isLeft` tells the selector's handlers which side they serve, so it has to be set before the
 * selector is filled. Paying goes through an optional warning to the server, and only a success
 * starts the effects and the two timed routines that end them and empty the left side.
 */
#include "game/heroes/development/disassembly/DisassembleScreen.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IGameModel.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/heroes/development/disassembly/IDisassembleModel.h"
#include "game/heroes/development/disassembly/views/DisassembleSelectorWindow.h"
#include "game/heroes/development/disassembly/views/DisassembleWindow.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"

namespace tw {
namespace {

constexpr double kMillisecond = 0.001;
// Positions in `_standPoints`, which must therefore list the left stand first and hold at least
// two.
constexpr int kLeft = 0;
constexpr int kRight = 1;

} // namespace

TW_FIELDS(LocalDisassembleStorage, seenDisassembleDialog);
TW_FIELDS(DisassembleScreen, _standPoints, _cameraAnim, _heroEffects, _addSceneSounds, _soundFolder, _soundName,
          _freezingHeroDisable, _freezingEffectDisable);

DisassembleScreen::DisassembleScreen() = default;
DisassembleScreen::~DisassembleScreen() = default;

void DisassembleScreen::open() {
    service<IGUIManager>()->openScreen<DisassembleScreen>();
}

void DisassembleScreen::whenStarted() {
    GUIScreen::whenStarted();
    _disassembleWindow = guiManager->loadWindow<DisassembleWindow>();
    _disassembleWindow->onCloseButton += bind(this, [this] { guiManager->openPreviousScreen(); });
    _disassembleWindow->onSelectorOpen += bind(this, &DisassembleScreen::openSelector);
    _disassembleWindow->onDisassemble += bind(this, &DisassembleScreen::requestDisassembly);
    _disassembleWindow->show();
    // Has to follow the loading of the window, since without one the check does nothing.
    checkLeftLock();

    _model->onHeroUpdated += bind(this, &DisassembleScreen::heroUpdated);
    _model->OnDevourcePrepare += bind(this, &DisassembleScreen::showPrice);
    _addSceneSounds->onSoundGroup();
    // With nothing stored yet, the count stays at 0 and the warnings start from the first.
    if (const auto storage = service<IGameModel>()->localLoad<LocalDisassembleStorage>(LocalDisassembleDataFile)) {
        _seenWarningCount = storage->seenDisassembleDialog;
    }
}

void DisassembleScreen::whenDestroyed() {
    _model->onHeroUpdated -= bind(this, &DisassembleScreen::heroUpdated);
    _model->OnDevourcePrepare -= bind(this, &DisassembleScreen::showPrice);
    // The dialogs may outlive the screen by a frame; none of their events may reach it then.
    if (_disassembleWindow) {
        // Removing by owner also takes off the lambda on the close button, which could not be
        // named again for `-=`.
        for (detail::EventBase* event : std::initializer_list<detail::EventBase*>{&_disassembleWindow->onCloseButton,
                                                                                  &_disassembleWindow->onSelectorOpen,
                                                                                  &_disassembleWindow->onDisassemble}) {
            event->removeAll(this);
        }
    }
    // The selector exists only if the player opened it at least once.
    if (_disassembleSelector) {
        for (detail::EventBase* event : std::initializer_list<detail::EventBase*>{
                 &_disassembleSelector->onSelectHero, &_disassembleSelector->onPrepareHero,
                 &_disassembleSelector->onHeroSelectCancel, &_disassembleSelector->onClosing}) {
            event->removeAll(this);
        }
    }
    const auto storage = make<LocalDisassembleStorage>();
    storage->seenDisassembleDialog = _seenWarningCount;
    service<IGameModel>()->localSave(storage, LocalDisassembleDataFile);
    GUIScreen::whenDestroyed();
}

// Choosing the two heroes

List<Ptr<PlayerHero>> DisassembleScreen::candidates(bool isLeft) const {
    // A hero cannot be poured into itself, so whoever stands on the opposite side is left out of
    // this side's list.
    const Ptr<PlayerHero>& other = isLeft ? _rightHero : _leftHero;
    List<Ptr<PlayerHero>> heroes = isLeft ? _model->takefromDisassebleCard() : _model->taketoDisassebleCard();
    if (other) {
        heroes.removeIf([&](const Ptr<PlayerHero>& hero) { return hero->id == other->id; });
    }
    return heroes;
}

// Locks the left side when no victim is left to choose. It never unlocks, so calling it again is
// harmless.
void DisassembleScreen::checkLeftLock() {
    if (_disassembleWindow && candidates(true).empty()) {
        _disassembleWindow->lockLeft();
    }
}

// The selector is loaded on the first call and reused after that. Its handlers are bound only in
// the loading branch; binding them on each opening would make one tap run them several times.
void DisassembleScreen::openSelector(bool isLeft) {
    if (!_disassembleSelector) {
        _disassembleSelector = guiManager->loadWindow<DisassembleSelectorWindow>();
        _disassembleSelector->onSelectHero += bind(this, &DisassembleScreen::chooseHero);
        _disassembleSelector->onPrepareHero += bind(this, [this](const Ptr<PlayerHero>& hero) { placeHero(hero); });
        _disassembleSelector->onHeroSelectCancel += bind(this, &DisassembleScreen::cancelSelection);
        _disassembleSelector->onClosing += bind(this, &DisassembleScreen::selectorClosed);
    } else {
        _disassembleSelector->object()->setActive(true);
    }
    // The handlers for choosing, previewing and cancelling read this flag, so it has to name the
    // new side before the selector can raise anything.
    _isLeft = isLeft;
    _disassembleSelector->init(candidates(isLeft), isLeft, isLeft ? _leftHero : _rightHero);
    _disassembleSelector->show();
}

// Makes the selector's choice final for the current side. The hero may be null when the selector
// was confirmed with nothing chosen; the stand is then cleared and no price is asked for.
void DisassembleScreen::chooseHero(const Ptr<PlayerHero>& hero) {
    _disassembleWindow->initCard(hero, _isLeft, _model->canDisassemble(), _model->minCountDisassemble());
    (_isLeft ? _leftHero : _rightHero) = hero;
    placeHero(hero);
    if (_leftHero && _rightHero) {
        // The receiver goes first, and the receiver is the right hero. Swapping the two would ask
        // for the price of the opposite disassembly.
        _model->getPrepareCard(_rightHero->id, _leftHero->id);
    }
}

void DisassembleScreen::placeHero(const Ptr<PlayerHero>& hero) {
    placeHero(hero, _isLeft);
}

// Puts the hero's idle model on the stand of the given side, or hides and clears the stand for a
// null hero. It leaves `_leftHero` and `_rightHero` alone, which is what lets the selector use it
// for previews.
void DisassembleScreen::placeHero(const Ptr<PlayerHero>& hero, bool isLeft) {
    const Ref<GUICharacterStandPoint> point = _standPoints[isLeft ? kLeft : kRight];
    if (hero && hero->goHero) {
        point->togglePreview(true);
        point->replaceHero(hero->goHero, HeroController::HeroType::Idle);
        if (const Ref<HeroController> model = point->hero()) {
            _addSceneSounds->loadHeroIdleGroup(model);
        }
    } else {
        point->togglePreview(false);
        point->clear();
    }
    // Comes last, when the former model has been replaced or cleared and its assets may have
    // fallen out of use.
    platform->unloadUnusedAssets();
}

// Undoes a preview by putting the confirmed hero back on the stand. A side with no confirmed hero
// is cleared by `selectorClosed` instead.
void DisassembleScreen::cancelSelection() {
    if (const Ptr<PlayerHero>& hero = _isLeft ? _leftHero : _rightHero) {
        placeHero(hero);
    }
}

void DisassembleScreen::selectorClosed() {
    if (!(_isLeft ? _leftHero : _rightHero)) {
        placeHero(nullptr);
    }
}

// Disassembly

void DisassembleScreen::showPrice(const Ptr<GODevouredPrepareInfo>& info) {
    if (_disassembleWindow) {
        _disassembleWindow->prepareDevouredCard(info);
    }
}

// Both heroes must be set. Their ids are kept in fields because the order may be sent later, from
// the warning's OK button, which passes no heroes along.
void DisassembleScreen::requestDisassembly(const Ptr<PlayerHero>& victim, const Ptr<PlayerHero>& receiver) {
    _leftHeroId = victim->id;
    _rightHeroId = receiver->id;
    // With a limit of 3, counts 0, 1 and 2 still show the warning and the fourth request goes
    // straight to the server. A warning counts once it is shown, even if the player then cancels.
    if (_seenWarningCount >= _model->minWarningCount()) {
        disassemble();
        return;
    }
    const std::string nameKey = format("hero/hero/{0}_grade_1/name", victim->id);
    MessageBoxWindow::Params params;
    params.buttonType = MessageBoxWindow::ButtonsType::OkCancelClose;
    params.okButtonLocale.clear();
    // A name with no translation falls back to its key, so the warning has something to print.
    params.pathinjections = {FormatArg(service<ILocalization>()->tryLocalize(nameKey).value_or(nameKey))};
    params.onOK = bind(this, &DisassembleScreen::disassemble);
    SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::DisassembleHero, params);
    ++_seenWarningCount;
}

// Reached directly or from the warning's OK button. The window is marked as paying before the
// order goes out, and `disassembled` lifts the mark on success and refusal alike.
void DisassembleScreen::disassemble() {
    _disassembleWindow->setPaying(true);
    _model->setDevour(_rightHeroId, _leftHeroId, bind(this, &DisassembleScreen::disassembled));
}

/// The effects play and the left side empties only once the server has done it; a refusal keeps the victim.
void DisassembleScreen::disassembled(bool succeeded) {
    if (_disassembleWindow) {
        _disassembleWindow->setPaying(false);
    }
    if (!succeeded) {
        return;
    }
    _cameraAnim->setTrigger("Disassemble");
    AudioHelper::playSound(_soundFolder, _soundName);
    _heroEffects->setActive(true);
    checkLeftLock();
    // Both routines start in the same call and run side by side, so neither delay adds to the
    // other.
    startRoutine(emptyLeftLater());
    startRoutine(endEffectsLater());
}

Routine DisassembleScreen::emptyLeftLater() {
    // The delay is in milliseconds and the wait in seconds: the default 1000 becomes 1 second.
    const auto heroLeaves = make<WaitSeconds>(_freezingHeroDisable * kMillisecond);
    co_await heroLeaves;
    _disassembleWindow->initCard(nullptr, true, _model->canDisassemble(), _model->minCountDisassemble());
    _isLeft = true;
    _leftHero = nullptr;
    placeHero(nullptr, true);
    checkLeftLock();
}

/// Counted from the order's success like the hero's leaving, so a scene may end its effects before the hero goes.
Routine DisassembleScreen::endEffectsLater() {
    const auto effectsEnd = make<WaitSeconds>(_freezingEffectDisable * kMillisecond);
    co_await effectsEnd;
    _heroEffects->setActive(false);
}

// Matches the update to a side by the id of the earlier record, and passes both records to the
// window so that it can update that side's card.
void DisassembleScreen::heroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    if (!_disassembleWindow) {
        return;
    }
    if (_leftHero && _leftHero->id == before->id) {
        _disassembleWindow->updateCard(before, after, true);
    }
    if (_rightHero && _rightHero->id == before->id) {
        // The receiver stays on the screen after a disassembly, so the field moves on to the new
        // record; `openSelector` hands it over as the selected hero.
        _rightHero = after;
        _disassembleWindow->updateCard(before, after, false);
    }
}

} // namespace tw
