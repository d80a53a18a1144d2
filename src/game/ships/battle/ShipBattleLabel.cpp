/*
 * Shows a card for a single player and a match card for two paired players, each filled by its
 * init method and faded in or out by its own switch. The flags `_simpleLblActivate` and
 * `_matchLblActivate` hold the wanted state, and the callbacks at the end of a fade read them.
 * Match data that arrives while the label is inactive waits in `_dataForNextEnabled` until
 * `whenEnabled`. Every frame the camera's field of view decides whether the descriptions show, and
 * the track scrolls while the match card is wanted. `lateUpdate` then shifts the match card back
 * onto the screen.
 */
#include "game/ships/battle/ShipBattleLabel.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <algorithm>

namespace tw {
namespace {

// The progress icon starts at this scale and shrinks to 1.
constexpr float kOtherInfoScale = 1.5f;
/// A move of the card smaller than this, in the label's units, is not worth a new layout.
constexpr float kCardStillness = 0.5f;
/// Chevron tiles a second that the track of a pairing scrolls by, from the attacker to the defender.
constexpr float kTrackTilesPerSecond = 1.25f;

// The enemy test comes first, so an enemy gets the warning colour whatever the id; otherwise the
// local player's own card differs from those of others.
Color cardColor(const std::string& playerId, bool isEnemy) {
    if (isEnemy) {
        return GUIConstant::ColorWarningAdditional;
    }
    return playerId == service<IPlayerState>()->id() ? GUIConstant::ColorAction() : GUIConstant::ColorInfo();
}

} // namespace

TW_FIELDS(ShipBattleLabel, _simpleLabel, _simpleProfile, _simpleDescription, _fovToDescriptionState, _simpleBorder,
          _simpleBorderStar, _matchLabel, _matchButton, _matchProfileFriend, _matchProfileEnemy,
          _matchProfileFriendDescription, _matchProfileEnemyDescription, _matchFriendBorder, _matchFriendBorderStar,
          _profileMatchs, _matchIcon, _progressBar, _progressBarImage, _progressIcon, _timerRound);

void ShipBattleLabel::fillCard(const Ref<ProfileView>& card, const std::string& playerId,
                               void (ShipBattleLabel::*onFailed)()) {
    card->isStatusSync = true;
    ProfileViewExtension::update(card, playerId, {}, true);
    // Removed before it is added, so that a card filled again still has one handler and shakes
    // once a click.
    card->onProfileClickFailed -= bind(this, onFailed);
    card->onProfileClickFailed += bind(this, onFailed);
}

void ShipBattleLabel::initSimpleLbl(const std::string& playerId, bool isEnemy) {
    fillCard(_simpleProfile, playerId, &ShipBattleLabel::shakeSimpleAvatar);
    const Color color = cardColor(playerId, isEnemy);
    _simpleBorder->setColor(color);
    _simpleBorderStar->setColor(color);
    _simpleProfile->updateCustomBorder(color);
    // Cleared so that `setSimpleLblActive` does not return early: each new player fades in, even
    // if the card was already shown.
    _simpleLblActivate = false;
    setSimpleLblActive(true);
}

// A failed click shakes the card while its description is switched off, as it is when the camera
// is zoomed out.
void ShipBattleLabel::shakeCard(const Ref<ProfileView>& card, const Ref<SceneObject>& description) {
    if (!description->activeSelf()) {
        GUIUtils::shakeLock(card->object());
    }
}

void ShipBattleLabel::shakeSimpleAvatar() {
    shakeCard(_simpleProfile, _simpleDescription);
}

void ShipBattleLabel::shakeFriendAvatar() {
    shakeCard(_matchProfileFriend, _matchProfileFriendDescription);
}

void ShipBattleLabel::shakeEnemyAvatar() {
    shakeCard(_matchProfileEnemy, _matchProfileEnemyDescription);
}

void ShipBattleLabel::setSimpleLblActive(bool shown) {
    if (shown == _simpleLblActivate) {
        return;
    }
    // Set before the fade starts, because the callback reads the member when it ends: a card
    // wanted again by then stays switched on.
    _simpleLblActivate = shown;
    // A part that has faded out is switched off, so that it costs nothing while hidden.
    fade(_simpleLabel, shown, FadeDuration, bind(this, [this] { _simpleLabel->setActive(_simpleLblActivate); }));
}

void ShipBattleLabel::fade(const Ref<SceneObject>& part, bool in, float time, Action<> onComplete) {
    const auto fading = make<FaderSettings>();
    fading->target = part;
    fading->isFadeIn = in;
    fading->time = time;
    fading->onComplete = std::move(onComplete);
    _guiAnimation->fadeObject(fading);
}

void ShipBattleLabel::initMatchLbl(const std::string& friendId, const std::string& foeId, const std::string& attackerId,
                                   Action<> onClick) {
    if (!object()->activeInHierarchy()) {
        // A later call replaces what was kept, so the label wakes with the latest pairing.
        _dataForNextEnabled = DataForUpdate{friendId, foeId, attackerId, std::move(onClick)};
        return;
    }
    // Data kept from an earlier call must not overwrite this pairing at the next enabling.
    _dataForNextEnabled.reset();
    fillCard(_matchProfileFriend, friendId, &ShipBattleLabel::shakeFriendAvatar);
    _matchProfileEnemy->isBattleMatchIcon = true;
    fillCard(_matchProfileEnemy, foeId, &ShipBattleLabel::shakeEnemyAvatar);
    _matchProfileEnemy->updateCustomBorder(GUIConstant::ColorWarningAdditional);
    const Color friendColor = cardColor(friendId, false);
    _matchFriendBorder->setColor(friendColor);
    _matchFriendBorderStar->setColor(friendColor);
    // The arrow points from the attacker to the defender.
    _progressBar->transform()->setLocalEulerAngles({0, 0, friendId == attackerId ? 0.0f : 180.0f});
    // The label is reused for new pairings, so the old action goes first; an empty `onClick`
    // leaves the button without one.
    _matchButton->onClick.clear();
    if (onClick) {
        _matchButton->onClick += onClick;
    }
}

void ShipBattleLabel::whenEnabled() {
    Labels::Label::whenEnabled();
    // The kept data is taken out before it is applied, so each pairing is filled in once.
    if (std::optional<DataForUpdate> kept = std::exchange(_dataForNextEnabled, std::nullopt)) {
        initMatchLbl(kept->friendId, kept->foeId, kept->attackerId, std::move(kept->onClick));
    }
}

// Showing ignores `fadeTime` and does nothing when the card is already wanted, so the opening
// animation does not restart. When hiding, a negative time counts as 0.
void ShipBattleLabel::chageMatchLblActive(bool shown, float fadeTime) {
    if (shown) {
        if (!_matchLblActivate) {
            showMatchLbl();
        }
        return;
    }
    _matchLblActivate = false;
    fade(_matchLabel, false, std::max(fadeTime, 0.0f),
         bind(this, [this] { _matchLabel->setActive(_matchLblActivate); }));
}

// Opens in steps: the card appears at once with its profiles hidden, the match icon grows from
// nothing, and its end calls `showOtherMatchInfo`, which brings in the profiles. The tweens ignore
// the time scale, so they also run while the game is slowed or paused.
void ShipBattleLabel::showMatchLbl() {
    _matchLblActivate = true;
    fade(_matchLabel, true, 0);
    fade(_profileMatchs, false, 0);
    _matchIcon->transform()->setLocalScale(Vec3());
    Tweens::scaleTo(_matchIcon, Vec3::one(),
                    {.time = ScaleDuration,
                     .ease = EaseCurveType::easeOutBack,
                     .ignoreTimeScale = true,
                     .onComplete = bind(this, &ShipBattleLabel::showOtherMatchInfo)});
}

void ShipBattleLabel::showOtherMatchInfo() {
    _progressIcon->transform()->setLocalScale(Vec3::one() * kOtherInfoScale);
    Tweens::scaleTo(_progressIcon, Vec3::one(),
                    {.time = 1, .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true});
    fade(_profileMatchs, true, FadeDuration);
}

// The descriptions and the timer can reach past the card's own rectangle, so those that are active
// widen the area to be kept on screen.
Rect ShipBattleLabel::cardOnScreen() const {
    Rect drawn = RectTransform::of(_matchLabel)->screenRect();
    for (const Ref<SceneObject>& part :
         {_matchProfileFriendDescription, _matchProfileEnemyDescription, _timerRound->object()}) {
        if (part->activeInHierarchy()) {
            drawn = drawn.united(RectTransform::of(part)->screenRect());
        }
    }
    return drawn;
}

void ShipBattleLabel::lateUpdate() {
    Labels::Label::lateUpdate();
    // In every frame, since the card grows with its names.
    keepCardOnScreen();
}

// Only the card moves, by as much as it reaches past an edge; the label stays over its battle point.
void ShipBattleLabel::keepCardOnScreen() {
    const Ref<RectTransform> card = RectTransform::of(_matchLabel);
    if (!_cardHome) {
        // Taken once, before the card is first moved, so that shifts are measured from the same
        // home and do not add up.
        _cardHome = card->anchoredPosition();
    }
    if (!_matchLabel->activeInHierarchy()) {
        return;
    }
    // Measured only once the label or its card has changed: an idle sea costs the comparison.
    const CardView view{anchoredPosition(), RectTransform::of(object()->parent())->size(), card->rect().size(),
                        card->localScale()};
    // Stores the new view and compares it with the last. The card's own position is not part of
    // it, so moving the card does not cause another measurement.
    if (std::exchange(_lastCardView, view) == view) {
        return;
    }
    const Vec2 placed = card->anchoredPosition();
    const Rect box = card->screenRect();
    const Vec2 units = card->rect().size() * card->localScale().xy();
    // An empty card has nothing to place, and a zero size would be divided by below.
    if (box.empty() || units.x <= 0 || units.y <= 0) {
        return;
    }
    // The last argument is the screen size of one unit: a card 200 units wide at scale 0.5 takes
    // 100 units, and drawn 150 wide it gives 1.5.
    const Vec2 wanted = GUIUtils::homeOnScreen(*_cardHome, placed, cardOnScreen(), box.size() / units);
    if ((wanted - placed).length() > kCardStillness) {
        card->setAnchoredPosition(wanted);
    }
}

void ShipBattleLabel::setTimer(int secondsLeft, int duration) {
    _timerRound->showRemaining(secondsLeft, duration);
}

// A narrow field of view means the camera is close, so descriptions show at or below the limit.
// They are switched when the state changes, not every frame.
void ShipBattleLabel::changeZoom(float fieldOfView) {
    const DescriptionState state =
        fieldOfView <= _fovToDescriptionState ? DescriptionState::min : DescriptionState::max;
    if (std::exchange(_descriptionState, state) == state) {
        return;
    }
    const bool shown = state == DescriptionState::min;
    for (const Ref<SceneObject>& description :
         {_simpleDescription, _matchProfileFriendDescription, _matchProfileEnemyDescription}) {
        description->setActive(shown);
    }
}

void ShipBattleLabel::frameUpdate() {
    if (const Ref<Camera> camera = Camera::main()) {
        changeZoom(camera->fieldOfView);
    }
    if (!_matchLblActivate) {
        return;
    }
    scrollTrack();
}

// The tiles keep their own shape whatever the track's length, and the offset stays within one tile.
void ShipBattleLabel::scrollTrack() {
    const Ptr<Texture>& tile = _progressBarImage->texture();
    const Vec2 size = _progressBarImage->rectTransform()->size();
    if (!tile || size.y <= 0) {
        return;
    }
    Rect uv = _progressBarImage->uvRect();
    // A track of 200 by 20 with a tile of 64 by 32 gives 200 / 20 * 32 / 64 = 5 tiles, each drawn
    // 40 by 20.
    uv.width = size.x / size.y * float(tile->height()) / float(tile->width());
    // The offset falls, which moves the picture towards the track's positive x. At -1.01 it
    // becomes -0.01, a jump of one whole tile that does not show on a repeating texture.
    uv.x = std::fmod(uv.x - kTrackTilesPerSecond * Time::unscaledDeltaTime(), 1.0f);
    _progressBarImage->setUvRect(uv);
}

} // namespace tw
