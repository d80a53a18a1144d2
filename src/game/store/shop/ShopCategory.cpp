/*
 * Dresses one shop tile and turns its button presses into the two events its owner listens to. A
 * status first picks which button or label shows; the reward, cooldown and lock calls then change
 * parts of that picture. The claim-empty button, its text and the tint are shared by these calls,
 * so the last one made decides what the player sees. Opening and claiming are each guarded by a
 * flag that lets one press through until it is reset.
 */
#include "game/store/shop/ShopCategory.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(ShopCategory) {
    TW_MEMBERS(_title, _description, _background, _openButton, _claimEmpty, _claimEmptyText, _lockedText);
    // These may be missing from a template, so each use below tests for null first. The members in
    // the list above are used without a test.
    TW_OPTIONAL(_additiveRewards, _rewardPrem, _rewardGold, _claimBtn, _coolDownButton, _timer, _titleImg, _frameImg);
}

void ShopCategory::whenStarted() {
    GUIView::whenStarted();
    // std::exchange hands back the old flag, so the first press raises onOpenButton and a quick
    // second one finds true and does nothing.
    replaceClick(_openButton, [this] {
        if (!std::exchange(_openClicked, true)) {
            onOpenButton();
        }
    });
}

void ShopCategory::whenEnabled() {
    GUIView::whenEnabled();
    // Arms the open button again each time the tile is enabled; without this a tile shown a second
    // time would ignore its button.
    _openClicked = false;
}

// Drops the handlers this tile has put on the button before adding the new one, so repeated calls
// never stack up several reactions to one press. An empty action just clears the button, and a
// null button is ignored.
void ShopCategory::replaceClick(const Ref<Button>& button, Action<> action) {
    if (!button) {
        return;
    }
    button->onClick.removeAll(this);
    if (action) {
        button->onClick += bind(this, action);
    }
}

void ShopCategory::show(ProductCategory shownCategory, const std::string& titleText, const std::string& descriptionText,
                        const Ptr<Sprite>& background) {
    _category = shownCategory;
    object()->setName(enumName(shownCategory));
    _title->setText(titleText);
    _description->setText(descriptionText);
    _background->setSprite(background);
    object()->setActive(true);
}

// Each part is compared with a single status, so at most one of the five is visible afterwards.
// Only visibility changes here; click handlers stay as they were.
void ShopCategory::initCategoryState(ShopCategoryStatus status) {
    _openButton->object()->setActive(status == ShopCategoryStatus::Open);
    if (_claimBtn) {
        _claimBtn->object()->setActive(status == ShopCategoryStatus::Available);
    }
    _lockedText->object()->setActive(status == ShopCategoryStatus::Locked);
    if (_coolDownButton) {
        _coolDownButton->object()->setActive(status == ShopCategoryStatus::Cooldown);
    }
    _claimEmpty->object()->setActive(status == ShopCategoryStatus::BuffActive);
}

void ShopCategory::setAdditiveReward(const Ptr<RecompenseHelper>& reward, bool showPrem) {
    if (_additiveRewards) {
        _additiveRewards->setActive(true);
    }
    // A new reward may be claimed once, whatever happened to the one before.
    _claimClicked = false;
    // A null reward counts as 0 premium and 0 gold. With showPrem false that hides the premium
    // row, shows the gold row with zero, and ends in claimEmpty().
    const int premium = reward ? reward->premium : 0;
    const int gold = reward ? reward->gold : 0;
    if (_rewardPrem) {
        _rewardPrem->setText(GUIUtils::formatNumber(premium));
        _rewardPrem->object()->parent()->setActive(showPrem || premium > 0);
    }
    if (_rewardGold && gold >= 0) {
        _rewardGold->setText(GUIUtils::formatNumber(gold));
        _rewardGold->object()->parent()->setActive(true);
    }
    const bool hasReward = gold != 0 || premium != 0;
    if (hasReward) {
        replaceClick(_claimBtn, [this] {
            if (!std::exchange(_claimClicked, true)) {
                onClaimClick();
            }
        });
    } else {
        claimEmpty();
    }
    tint(hasReward ? GUIConstant::ColorAction() : GUIConstant::ColorInfo());
}

void ShopCategory::claimEmpty() {
    _claimEmptyText->setText(localization()->localized("claim", _claimEmptyText));
    _claimEmpty->object()->setActive(true);
    replaceClick(_claimEmpty, [this] { Tooltip::show("cashback_empty", _claimEmpty->object()); });
}

Ref<Transform> ShopCategory::claimTransform() const {
    return _claimBtn ? _claimBtn->transform() : transform();
}

// With 0 seconds or less the cooldown button and the timer are hidden and no tooltip handler is
// set.
void ShopCategory::setCooldownData(std::int64_t secondsLeft, std::int64_t duration) {
    const bool running = secondsLeft > 0;
    if (_coolDownButton) {
        _coolDownButton->object()->setActive(running);
    }
    if (_timer) {
        _timer->object()->setActive(running);
        if (running) {
            _timer->showRemaining(secondsLeft, duration);
            // The handler uses _timer, so it is bound only inside the check that the timer exists.
            replaceClick(_coolDownButton, [this] { _timer->showTooltip(); });
        }
    }
    tint(GUIConstant::ColorInfo());
    _claimEmpty->object()->setActive(false);
}

void ShopCategory::lockMe(const std::string& state, LockReason) {
    // The locker is made at the first lock and kept for later ones, so locker() gives null for a
    // tile that was never locked.
    if (!_locker) {
        _locker = make<LockableContainer>();
        _locker->init({});
    }
    _locker->lockMe(object(), nullptr, {}, {_background});
    tint(GUIConstant::ColorPaltry());
    _claimEmptyText->setText(localization()->localized(state, _claimEmptyText));
    _openButton->object()->setActive(false);
    _claimEmpty->object()->setActive(true);
    std::string tooltip;
    if (_category == ProductCategory::prem_subscription) {
        tooltip = "prem_subscription_lock";
    } else if (_category == ProductCategory::cash_back) {
        tooltip = "cashback_unavailable";
    }
    // claimEmpty() may have left its own tooltip on this button. Clearing it first means that a
    // locked category without a tooltip text shows nothing when pressed.
    replaceClick(_claimEmpty, nullptr);
    if (!tooltip.empty()) {
        replaceClick(_claimEmpty, [this, tooltip] {
            // The injections are read at the press, not at the lock, so the owner may fill them in
            // after lockMe().
            Tooltip::show({_claimEmpty->object(), tooltip, {}, lockTooltipInjections.value_or(FormatArgs())},
                          _claimEmpty->object());
        });
    }
}

void ShopCategory::updateLockText(const std::string& state, const FormatArgs& values) {
    _lockedText->object()->setActive(true);
    _lockedText->setText(formatList(localization()->localized(state, _lockedText), values));
}

void ShopCategory::unlockMe() {
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

void ShopCategory::tint(Color color) {
    if (_titleImg) {
        _titleImg->setColor(color);
    }
    if (_frameImg) {
        _frameImg->setColor(color);
    }
}

} // namespace tw
