/*
 * Finds or loads the splash screen and runs its hints, bar and help button. Start-up code gets it
 * through show(); whenStarted() then mutes sounds, pauses a cutscene and starts the hints, and
 * whenDestroyed() undoes this if the start was reached. Hints move from _hints to _hintsShown as
 * they appear, and the lists swap when the first runs out.
 */
#include "game/startup/SplashScreen.h"

#include "game/startup/SplashCover.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/progress/SimpleProgressBar.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/platform/HelpshiftInitialization.h"

namespace tw {
namespace {

constexpr char kHelpButtonFlag[] = "localsave/flag_helpButtonShown";
constexpr char kPlatformWord[] = "android";
constexpr float kWideAspect = 2;
/// Above the splash screen, below message boxes.
constexpr int kLoweredHelpOrder = 95;

/// A key may name a platform after its prefix and a slash.
bool isForThisPlatform(std::string_view key) {
    // With the folder "dialog/loading_hint/", the key "dialog/loading_hint/3" passes by its digit
    // and "dialog/loading_hint/android/1" by the platform word, while "dialog/loading_hint/ios/1"
    // is refused. A key outside the folder, or with nothing after the slash, counts as a hint for
    // every platform; the size check also keeps front() off an empty view.
    const std::string folder = std::string(SplashScreen::HintLocalizationsKey) + '/';
    if (!key.starts_with(folder) || key.size() == folder.size()) {
        return true;
    }
    key.remove_prefix(folder.size());
    return text::isDigit(static_cast<unsigned char>(key.front())) || key.starts_with(kPlatformWord);
}

} // namespace

TW_FIELDS(SplashScreen, _canvas, back, progressBar, progressBarLabel, downloadedSize, helpButtonCanvas, _helpButton,
          _lines, _hintTextContainer, _hintText, wideBack, wideBackWidth);

Ref<SplashScreen> SplashScreen::current() {
    return SceneObject::findOfType<SplashScreen>();
}

Ref<SplashScreen> SplashScreen::show() {
    if (const Ref<SplashScreen> shown = current()) {
        return shown;
    }
    const Ref<Canvas> parent = GUICanvasGlobalContainer::globalCanvas();
    return service<IGUILoader>()->load("SplashScreen", "GUI", parent)->getComponent<SplashScreen>();
}

void SplashScreen::whenCreated() {
    // updateHints() takes an inactive container as the sign that no hint timer runs, so it has to
    // start out hidden.
    _hintTextContainer->setActive(false);
    helpButtonCanvas->object()->setActive(false);
    _helpButton->onClick += bind(this, &SplashScreen::showHelp);
}

void SplashScreen::whenStarted() {
    _started = true;
    _loadingPace.emplace();
    // Listens before ShotPaused goes out, so that a previous state reported in the course of that
    // event is not missed.
    _bus->addEventListener(GlobalEventsName::PreviousShotPausedState, bind(this, &SplashScreen::onPrevShotPaused));
    AudioHelper::fireAudioEvent(AudioHelper::MuteSounds, AudioHelper::AudioEventType::General);
    _bus->executeEvent(GlobalEventsName::ShotPaused);
    _bus->executeEvent(GlobalEventsName::GestureHide);
    // A change of locale updates the texts first: answering both notices would change the hint twice at once, and
    // could bring back the one that was showing.
    _localization->onUpdated += bind(this, &SplashScreen::updateHints);
    GUIUtils::sort(_canvas, GUIConstant::Sorting::SplashScreen);
    updateHints();
    showLines();
    // A screen of 2400 by 1080 has an aspect of 2.22 and takes the wide picture; one of 1920 by
    // 1080, at 1.78, keeps the normal one.
    if (Screen::aspect() > kWideAspect) {
        back->setSprite(wideBack);
        back->rectTransform()->setSizeOnAxis(0, static_cast<float>(wideBackWidth));
    }
    // Navy fills only what the sea leaves bare; under the sea it would cost a software rasteriser a layer a picture,
    // while loading goes on behind it.
    if (back->rectTransform()->sizeDelta().x >= Canvas::kReferenceHeight * Screen::aspect()) {
        const Ref<Image> navy = getComponent<Image>();
        navy->setColor(navy->color().withAlpha(0));
    }
}

void SplashScreen::whenDestroyed() {
    // A screen that goes before it has started has muted, paused and subscribed nothing, so there
    // is nothing to undo.
    if (!_started) {
        return;
    }
    _loadingPace.reset();
    _bus->removeEventListener(GlobalEventsName::PreviousShotPausedState, bind(this, &SplashScreen::onPrevShotPaused));
    AudioHelper::fireAudioEvent(AudioHelper::UnmuteSounds, AudioHelper::AudioEventType::General);
    _bus->executeEvent(GlobalEventsName::GestureShow);
    // A cutscene that was paused before this screen came stays paused; playing it here would
    // override whoever paused it.
    if (!_prevShotPaused) {
        _bus->executeEvent(GlobalEventsName::ShotPlayed);
    }
    _localization->onUpdated.removeAll(this);
    service<ITimer>()->remove(std::exchange(_hintTimer, nullptr));
}

void SplashScreen::showLines(const Component* leaving) {
    // Looks at the covers afresh instead of keeping a tally, so with two windows open the lines
    // stay hidden when one leaves and return when the second does.
    const bool covered = SceneObject::findAllOfType<SplashCover>().any(
        [&](const Ref<SplashCover>& cover) { return cover.get() != leaving && cover->isActiveAndEnabled(); });
    _lines->setActive(!covered);
}

void SplashScreen::Destroy() {
    object()->destroy();
}

void SplashScreen::setProgress(float progress) {
    progressBar->setSecondValue(progress);
}

void SplashScreen::setLabel(std::string_view key) {
    progressBarLabel->setText(_localization->localizedOrKey(key));
}

void SplashScreen::onPrevShotPaused(const Payload& data) {
    // A payload without a value counts as not paused, so whenDestroyed() then sends ShotPlayed.
    _prevShotPaused = data.valueOr(false);
}

List<std::string> SplashScreen::hintFilter(const StringMap<std::string>& hintLocales) {
    List<std::string> hints;
    for (const auto& [key, hint] : hintLocales) {
        if (isForThisPlatform(key)) {
            hints.push_back(hint);
        }
    }
    return hints;
}

void SplashScreen::updateHints() {
    _hints = hintFilter(_localization->localesByPath(HintLocalizationsKey));
    const List<std::string> shown = std::exchange(_hintsShown, {});
    // Keeps the hint on display out of the next draw if the new list still has it: with A, B and C
    // and B showing, the next one comes from A and C. After a change of locale the old text is
    // normally not found, and the new list is used whole.
    if (!shown.empty() && _hints.remove(shown.back())) {
        _hintsShown.push_back(shown.back());
    }
    setLabel("loading/empty");
    if (_hintTextContainer->activeSelf()) {
        // The timer already runs, so this changes the hint at once without making a second timer.
        onHintTimer(_hintTimer);
    } else {
        // Shown before the timer is made, because onHintTimer() hides the container when there are
        // no hints; the other order could leave it showing empty.
        _hintTextContainer->setActive(true);
        _hintTimer = service<ITimer>()->createExecute(HintChangeMilliseconds, bind(this, &SplashScreen::onHintTimer));
    }
}

void SplashScreen::onHintTimer(const Ptr<ITimerTask>& task) {
    // All hints have had their turn, so the shown ones become the supply for the next round. If
    // both lists are empty, the timer and the container go.
    if (_hints.empty()) {
        std::swap(_hints, _hintsShown);
    }
    if (_hints.empty()) {
        service<ITimer>()->remove(task);
        _hintTextContainer->setActive(false);
        return;
    }
    _hintsShown.push_back(_hints.removeAt(service<IPlatformRandomizer>()->randomIndex(_hints.count())));
    // _hintsShown keeps the raw text, which updateHints() looks up in the fresh list; only the
    // displayed copy has its keys injected.
    _hintText->setText(StringInjectExtension::injectAllKeys(_hintsShown.back()));
}

void SplashScreen::showHelpButtonWithDelay() {
    const auto reveal = [this] { helpButtonCanvas->object()->setActive(true); };
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    if (storage->fileExists(kHelpButtonFlag)) {
        reveal();
    } else {
        service<IScheduler>()->schedule(HelpButtonFirstShowDuration, bind(this, reveal));
        // Written when the delay begins, not when the button appears, so a later call reveals the
        // button at once.
        storage->writeText(kHelpButtonFlag, "");
    }
}

void SplashScreen::lowerHelpButton() {
    helpButtonCanvas->setSortingOrder(kLoweredHelpOrder);
}

void SplashScreen::showHelp() {
    // Clicks during an open conversation do nothing, which keeps onHelpEnded() subscribed once. If
    // no support desk is found the flag stays clear, and the button can be used again.
    if (_isHelpOpen) {
        return;
    }
    // Without the support desk's object nobody would say that the conversation has ended.
    if (const auto supportDesk = SceneObject::findOfType<HelpshiftInitialization>()) {
        supportDesk->onSessionEnd += bind(this, &SplashScreen::onHelpEnded);
        _isHelpOpen = true;
    }
    HelpshiftHelper::showConversation();
}

void SplashScreen::onHelpEnded() {
    if (const auto supportDesk = SceneObject::findOfType<HelpshiftInitialization>()) {
        // showHelp() subscribes anew for each conversation, so the old subscription has to go
        // here.
        supportDesk->onSessionEnd.removeAll(this);
    }
    _isHelpOpen = false;
}

} // namespace tw
