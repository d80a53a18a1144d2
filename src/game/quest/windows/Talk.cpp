/*
 * Runs a line of dialogue spoken by a hero, and the offer to skip the tutorial. Talk::show places
 * the hero under the main camera, sets the speech bubble on the speaker's side and starts a tween
 * that types the text. Each frame then checks for a tap and moves the bubble after the hero's
 * head; a tap completes the text or closes the talk, and two quick ones skip everything.
 * SkipTutorialWindow hides the tutorial's pointers and asks the server to record the skip, going
 * on only when it agrees.
 */
#include "game/quest/windows/Talk.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/CameraHelper.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/player/GlobalFlags.h"
#include "game/graphics/particles/TutorialHighlightEffect.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/server/IClientWithUI.h"
#include "game/server/requests/GameRequests.h"

#include <cmath>
#include <limits>

namespace tw {

TW_FIELDS(Talk, textObj, layout, showTextSpeed, leftPosition, rightPosition, leftOffset, rightOffset);
TW_FIELDS(TapToSkip);
TW_FIELDS(SkipTutorialWindow, bannerImage, _okButton, _cancelButton);

namespace {

constexpr char TypingTween[] = "TalkTyping";
constexpr char HeadBone[] = "head";
// Degrees about the vertical axis: a half turn swaps left and right, and a second one, 360 in all,
// restores the text.
constexpr float MirroredY = 180;

} // namespace

// The talk

void Talk::whenCreated() {
    GUIDialog::whenCreated();
    _blurSettings = make<BlurSettings>();
    _blurSettings->farStart = 0.002f;
    _blurSettings->farEnd = 0.14f;
    _blurSettings->farMaxCoC = 0.7f;
}

// The side and the text are stored first, because showTalkHero picks the actor's slot by _isPlayer
// and animateText types from _textToShow. The fixed leftPosition or rightPosition is a fallback:
// updateTalkPosition overrides it when there is a hero with a head to follow, and otherwise leaves
// it alone.
void Talk::show(bool isPlayer, const std::string& animation, const Ptr<GOHero>& hero, const std::string& text) {
    GUIDialog::show(true);
    _isPlayer = isPlayer;
    _textToShow = text;
    showTalkHero(hero, animation);
    const Ref<RectTransform> bubble = RectTransform::of(layout);
    bubble->setAnchoredPosition(isPlayer ? leftPosition : rightPosition);
    layout->setChildAlignment(isPlayer ? Alignment::TopLeft : Alignment::TopRight);
    // The bubble is mirrored for the other side, and its text mirrored back, so that it reads as usual.
    const float turn = isPlayer ? 0 : MirroredY;
    layout->transform()->setLocalEulerAngles({0, turn, 0});
    textObj->transform()->setLocalEulerAngles({0, turn, 0});
    updateTalkPosition();
    animateText();
}

void Talk::showTalkHero(const Ptr<GOHero>& hero, const std::string& animationName) {
    const Ref<Camera> camera = CameraHelper::getMainCamera(false);
    if (!camera) {
        _log->LogError(LogTag, "There are no main camera (showTalkHero)");
        return;
    }
    // The slot belongs to the camera's hierarchy, so the hero stands in the camera's view and not
    // inside this window. Without a slot or a hero the talk goes on with the bubble alone.
    const Ref<SceneObject> slot = camera->object()->findDescendant(_isPlayer ? PlayerActor : OtherActor);
    if (!slot || !hero) {
        return;
    }
    _currentHero = service<IHeroesFactory>()->createHero(hero);
    if (!_currentHero) {
        return;
    }
    _currentHero->object()->setParent(slot, false);
    // The pose is reset after the change of parent, so that the slot alone decides where the hero
    // stands, how it is turned and how large it is.
    _currentHero->transform()->setLocalPosition({});
    _currentHero->transform()->setLocalEulerAngles({});
    _currentHero->transform()->setLocalScale({1, 1, 1});
    _currentHero->playAnimation(animationName, HeroController::HeroType::Talk);
    const Ref<SceneObject> head = _currentHero->object()->findDescendant(HeadBone);
    _heroHead = head ? head->transform() : nullptr;
}

void Talk::updateTalkPosition() {
    // The nearest canvas, whose rectangle the bubble's place is measured in; found each frame, as it may be
    // re-parented.
    const Ref<Canvas> canvas = object()->getComponentInParent<Canvas>();
    if (!_currentHero || !_heroHead || !canvas) {
        return;
    }
    const Ref<Camera> camera = CameraHelper::getMainCamera(false);
    if (!camera) {
        _log->LogError(LogTag, "There are no main camera (updateTalkPosition)");
        return;
    }
    // The viewport gives the head's place as a share of the view, which is scaled by the canvas
    // size and then shifted. With the head at (0.25, 0.5), a canvas of 1920 by 1080 and an offset
    // of (100, -50), the bubble goes to (580, 490).
    const Vec3 viewport = camera->worldToViewportPoint(_heroHead->position());
    const Vec2 size = RectTransform::of(canvas)->size();
    const Vec2 offset = _isPlayer ? leftOffset : rightOffset;
    RectTransform::of(layout)->setAnchoredPosition({offset.x + viewport.x * size.x, offset.y + viewport.y * size.y});
}

void Talk::animateText() {
    // A speed of practically zero means no typing: the whole text appears at once, and the
    // division by the speed below is avoided.
    if (std::abs(showTextSpeed) < std::numeric_limits<float>::epsilon()) {
        showText(text::length(_textToShow));
        return;
    }
    const int length = text::length(_textToShow);
    showText(0);
    // The speed is in characters per second: 40 characters at 20 take 2 seconds, also while game
    // time is slowed or paused. The tween's value is cut to whole characters, so 3.9 shows 3.
    // isTyping and handleTap find this tween by the same object and name.
    Tweens::value(object(), 0, static_cast<float>(length),
                  bind(this, [this](float shown) { showText(static_cast<int>(shown)); }),
                  {.name = TypingTween, .time = static_cast<float>(length) / showTextSpeed, .ignoreTimeScale = true});
}

void Talk::showText(int characters) {
    textObj->setText(text::substring(_textToShow, 0, characters));
}

bool Talk::isTyping() const {
    return Tweens::isRunning(object(), TypingTween);
}

void Talk::frameUpdate() {
    if (isShowed() && (Input::pointerDown() || Input::anyKeyDown())) {
        handleTap();
    }
    // The tap above may have closed the talk already; the check for a missing hero in
    // updateTalkPosition covers that.
    updateTalkPosition();
}

void Talk::handleTap() {
    const float now = Time::unscaledTime();
    // The time of the last tap lives in the shared buffer, not in this window, so a tap that
    // closed one talk and a quick one on the next still make a pair. Unscaled time keeps the
    // interval the same when the game is paused.
    const std::optional<float> last = _globalBuffer->getDataOfType<float>(GlobalBufferType::LastTimeTalkSkipClick);
    if (last && std::abs(now - *last) < DoubleTapSeconds) {
        // The exchange lets onSkippedAll fire once per window, even if more quick taps arrive
        // before it is gone.
        if (!std::exchange(_skippedAll, true)) {
            onSkippedAll();
        }
        close(true, false);
        return;
    }
    _globalBuffer->setDataOfType(GlobalBufferType::LastTimeTalkSkipClick, now);
    // A single tap during typing stops the tween first, so that it cannot shorten the text again,
    // and then shows the full line. When nothing is being typed, the tap closes the talk.
    if (isTyping() && !_isAnimateStopped) {
        Tweens::stop(object(), TypingTween);
        showText(text::length(_textToShow));
        onSkipped();
        _isAnimateStopped = true;
    } else {
        close();
    }
}

void Talk::closeImpl() {
    GUIDialog::closeImpl();
    // The hero hangs under the camera and would outlive the window, so it is destroyed here.
    // Clearing both references stops updateTalkPosition from following it.
    if (_currentHero) {
        _currentHero->object()->destroy();
    }
    _currentHero = nullptr;
    _heroHead = nullptr;
}

// The caption of the letterbox

void TapToSkip::whenEnabled() {
    GUIView::whenEnabled();
    if (const Ref<Animator> animator = getComponent<Animator>()) {
        animator->play(AppearState);
    }
}

// The offer to skip the tutorial

void SkipTutorialWindow::whenCreated() {
    GUIDialog::whenCreated();
    _okButton->onClick += bind(this, &SkipTutorialWindow::askToSkip);
    _cancelButton->onClick += bind(this, &GUIDialog::cancelHandle);
}

// The button stays disabled while the request is under way, so a second click cannot send it
// twice. Success leads to okHandle, and a refusal enables the button again for another try.
void SkipTutorialWindow::askToSkip() {
    // The server ends the running lesson as it marks the skip; the answer's diff carries that.
    _okButton->setInteractable(false);
    const auto skipped = bind(this, [this](const std::string&, const Json&) { okHandle(); });
    const auto refused = bind(this, [this](const std::string&) { _okButton->setInteractable(true); });
    service<IClientWithUI>()->sendWithUIBlock(SMFlagSet(enumName(GlobalFlags::tutorial_skipped), 1), skipped, refused);
}

void SkipTutorialWindow::whenStarted() {
    GUIDialog::whenStarted();
    bannerImage->setSprite(service<IResourceManager>()->getResource<Sprite>(BannerPath));
    // The search covers the scene, not just this window, so that no hand, arrow or highlight of
    // the lesson keeps pointing while the offer is up.
    for (const Ref<TutorialHand>& hand : SceneObject::findAllOfType<TutorialHand>()) {
        hand->hide();
    }
    for (const Ref<TutorialArrow>& arrow : SceneObject::findAllOfType<TutorialArrow>()) {
        arrow->hide();
    }
    for (const Ref<TutorialHighlightEffect>& highlight : SceneObject::findAllOfType<TutorialHighlightEffect>()) {
        highlight->object()->setActive(false);
    }
}

} // namespace tw
