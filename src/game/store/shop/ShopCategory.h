#pragma once

#include "base/Format.h"
#include "engine/math/Color.h"
#include "game/data/store/ClientOnly.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIView.h"
#include "game/store/shop/StoreScreenModel.h"

namespace tw {

class Button;
class Image;
class Sprite;
class Text;
class TimerRound;
class Transform;

/// One tile of the shop's front page. It opens its category once per activation; the cash-back tile instead shows the
/// stash and claims it.
class ShopCategory : public GUIView, public ILockableView {
    TW_CLASS(ShopCategory, GUIView);

    Event<> onOpenButton;
    Event<> onClaimClick;
    std::optional<FormatArgs> lockTooltipInjections;

    ProductCategory category() const { return _category; }
    void show(ProductCategory shownCategory, const std::string& titleText, const std::string& descriptionText,
              const Ptr<Sprite>& background);
    void initCategoryState(ShopCategoryStatus status);
    void setAdditiveReward(const Ptr<RecompenseHelper>& reward, bool showPrem);
    void setCooldownData(std::int64_t secondsLeft, std::int64_t duration);
    void updateLockText(const std::string& state, const FormatArgs& values);
    void claimEmpty();
    /// Where the claimed cash-back flies from: the claim button, else the tile.
    Ref<Transform> claimTransform() const;
    /// A new list of the cooldown, claim, open and claim-empty buttons, in that order; those the template lacks are
    /// empty.
    List<Ref<Button>> _backgroundButtons() const { return {_coolDownButton, _claimBtn, _openButton, _claimEmpty}; }

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& state, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenStarted() override;
    void whenEnabled() override;

private:
    void tint(Color color);
    void replaceClick(const Ref<Button>& button, Action<> action);

    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Image> _background;
    Ref<SceneObject> _additiveRewards;
    Ref<Text> _rewardPrem;
    Ref<Text> _rewardGold;
    Ref<Button> _openButton;
    Ref<Button> _claimBtn;
    Ref<Button> _claimEmpty;
    Ref<Text> _claimEmptyText;
    Ref<Button> _coolDownButton;
    Ref<TimerRound> _timer;
    Ref<Text> _lockedText;
    Ref<Image> _titleImg;
    Ref<Image> _frameImg;

    ProductCategory _category = ProductCategory::heroes;
    Ptr<LockableContainer> _locker;
    bool _openClicked = false;
    bool _claimClicked = false;
};

} // namespace tw
