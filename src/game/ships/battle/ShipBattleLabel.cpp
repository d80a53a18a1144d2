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
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/style/GUIConstant.h"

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

TW_FIELDS(ShipBattleLabel, _simpleLabel, _simpleAvatar, _simpleName, _simpleDescription, _fovToDescriptionState,
          _simpleBorder, _matchLabel, _matchButton, _matchFriendAvatar, _matchEnemyAvatar, _matchFriendBorder,
          _profileMatchs, _matchIcon, _progressBar, _progressArrow, _timerRound);

void ShipBattleLabel::showPlayer(const std::string& playerId, const Ref<AvatarView>& avatar, const Ref<Text>& name) {
    const Ptr<IUsersLibrary> users = service<IUsersLibrary>();
    if (const Ptr<GOUserInfo> user = users->users->users_info.get(playerId)) {
        avatar->setAvatarData(AvatarViewData::of(user->avatar));
        if (name) {
            name->setText(user->name);
        }
    }
}

// The players' data may come after the label.
void ShipBattleLabel::showPlayers() {
    if (!_profileSubscription) {
        _profileSubscription = service<IEventDispatcher>()->addEventListener(
            GlobalEventsName::ProfileUpdate, bind(this, &ShipBattleLabel::profileUpdated));
    }
    if (!_simpleId.empty()) {
        showPlayer(_simpleId, _simpleAvatar, _simpleName);
    }
    if (!_friendId.empty()) {
        showPlayer(_friendId, _matchFriendAvatar, nullptr);
        showPlayer(_foeId, _matchEnemyAvatar, nullptr);
    }
}

void ShipBattleLabel::profileUpdated(const Payload& userId) {
    const std::string id = userId.valueOr<std::string>({});
    if (id.empty() || id == _simpleId || id == _friendId || id == _foeId) {
        showPlayers();
    }
}

void ShipBattleLabel::whenDestroyed() {
    if (_profileSubscription) {
        _profileSubscription->Dispose();
    }
    Labels::Label::whenDestroyed();
}

void ShipBattleLabel::initSimpleLbl(const std::string& playerId, bool isEnemy) {
    _simpleId = playerId;
    showPlayers();
    _simpleBorder->setColor(cardColor(playerId, isEnemy));
    _simpleLblActivate = false;
    setSimpleLblActive(true);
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
    _friendId = friendId;
    _foeId = foeId;
    showPlayers();
    _matchFriendBorder->setColor(cardColor(friendId, false));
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
    _progressBar->transform()->setLocalScale(Vec3::one() * kOtherInfoScale);
    Tweens::scaleTo(_progressBar, Vec3::one(),
                    {.time = 1, .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true});
    Tweens::fadeTo(_profileMatchs, 1, {.time = FadeDuration, .ignoreTimeScale = true});
}

void ShipBattleLabel::setTimer(int secondsLeft, int duration) {
    _timerRound->showRemaining(secondsLeft, duration);
}

void ShipBattleLabel::changeZoom(float fieldOfView) {
    const bool shown = fieldOfView <= _fovToDescriptionState;
    if (_descriptionsShown != shown) {
        _descriptionsShown = shown;
        _simpleDescription->setActive(shown);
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
