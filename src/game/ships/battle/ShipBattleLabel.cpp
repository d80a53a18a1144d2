#include "game/ships/battle/ShipBattleLabel.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr float kOtherInfoScale = 1.5f;
/// Units a second that the arrow of a pairing runs from the attacker to the defender, and how far.
constexpr float kArrowSpeed = 60;
constexpr float kArrowRun = 60;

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
          _profileMatchs, _matchIcon, _progressBar, _progressArrow, _progressIcon, _timerRound);

void ShipBattleLabel::fillCard(const Ref<ProfileView>& card, const std::string& playerId,
                               void (ShipBattleLabel::*onFailed)()) {
    card->isStatusSync = true;
    ProfileViewExtension::update(card, playerId, {}, true);
    card->onProfileClickFailed -= bind(this, onFailed);
    card->onProfileClickFailed += bind(this, onFailed);
}

void ShipBattleLabel::initSimpleLbl(const std::string& playerId, bool isEnemy) {
    fillCard(_simpleProfile, playerId, &ShipBattleLabel::shakeSimpleAvatar);
    const Color color = cardColor(playerId, isEnemy);
    _simpleBorder->setColor(color);
    _simpleBorderStar->setColor(color);
    _simpleProfile->updateCustomBorder(color);
    _simpleLblActivate = false;
    setSimpleLblActive(true);
}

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
    _simpleLblActivate = shown;
    if (shown) {
        _simpleLabel->setActive(true);
    }
    Tweens::fadeTo(_simpleLabel, shown ? 1.0f : 0.0f,
                   {.time = FadeDuration, .ignoreTimeScale = true, .onComplete = bind(this, [this, shown] {
                                                                       _simpleLabel->setActive(shown);
                                                                   })});
}

void ShipBattleLabel::initMatchLbl(const std::string& friendId, const std::string& foeId, const std::string& attackerId,
                                   Action<> onClick) {
    if (!object()->activeInHierarchy()) {
        _dataForNextEnabled = DataForUpdate{friendId, foeId, attackerId, std::move(onClick)};
        return;
    }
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
    _matchButton->onClick.clear();
    if (onClick) {
        _matchButton->onClick += onClick;
    }
}

void ShipBattleLabel::whenEnabled() {
    Labels::Label::whenEnabled();
    if (std::optional<DataForUpdate> kept = std::exchange(_dataForNextEnabled, std::nullopt)) {
        initMatchLbl(kept->friendId, kept->foeId, kept->attackerId, std::move(kept->onClick));
    }
}

void ShipBattleLabel::chageMatchLblActive(bool shown, float fadeTime) {
    if (shown) {
        if (!_matchLblActivate) {
            showMatchLbl();
        }
        return;
    }
    _matchLblActivate = false;
    if (fadeTime <= 0) {
        _matchLabel->setActive(false);
        return;
    }
    Tweens::fadeTo(_matchLabel, 0,
                   {.time = fadeTime, .ignoreTimeScale = true, .onComplete = bind(this, [this] {
                                                                   _matchLabel->setActive(_matchLblActivate);
                                                               })});
}

void ShipBattleLabel::showMatchLbl() {
    _matchLblActivate = true;
    _matchLabel->setActive(true);
    Tweens::fadeTo(_matchLabel, 1, {.time = 0, .ignoreTimeScale = true});
    Tweens::fadeTo(_profileMatchs, 0, {.time = 0, .ignoreTimeScale = true});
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
    Tweens::fadeTo(_profileMatchs, 1, {.time = FadeDuration, .ignoreTimeScale = true});
}

void ShipBattleLabel::setTimer(int secondsLeft, int duration) {
    _timerRound->showRemaining(secondsLeft, duration);
}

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
    _arrowPhase = std::fmod(_arrowPhase + kArrowSpeed * Time::unscaledDeltaTime(), kArrowRun);
    _progressArrow->transform().as<RectTransform>()->setAnchoredPosition({_arrowPhase - kArrowRun / 2, 0});
}

} // namespace tw
