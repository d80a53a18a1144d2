#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class HeroPortrait;
class LayoutElement;
class MercEndHeroItem;
class MercEndHolderItem;
class ProfileView;
class Text;
struct MercEndHeroGO;
struct MercEndPersonGO;

/// What each of the player's heroes earned as a mercenary in the event that ended, and from whom, with the reward to
/// claim and the commission that the market kept.
class MercEndHeroWindow : public GUIDialog {
    TW_CLASS(MercEndHeroWindow, GUIDialog);

public:
    Event<> onClaimClick;
    Event<> onContinueClick;

    void setRewardNum(int reward);
    void setComissionNum(float percent);
    void initHeroList(const List<Ptr<MercEndHeroGO>>& heroes, bool haveClaim);
    const List<Ref<MercEndHeroItem>>& items() const { return _items; }

protected:
    void whenCreated() override;

private:
    Ref<MercEndHeroItem> _itemTemplate;
    Ref<Text> _comission;
    Ref<Text> _claimNum;
    Ref<Button> _claimButton;
    Ref<Button> _continueButton;

    List<Ref<MercEndHeroItem>> _items;
};

/// One hero's earnings; it unfolds into the players who hired it.
class MercEndHeroItem : public Component {
    TW_CLASS(MercEndHeroItem, Component);

public:
    static constexpr float HolderHeight = 180;
    static constexpr float Space = 20;

    void initItem(const Ptr<MercEndHeroGO>& data);
    /// Unfolds or folds the list of hirers.
    void openContext();
    bool isUnfolded() const { return _unfolded; }
    float minHeight() const;
    int holderCount() const;

protected:
    void whenCreated() override;

private:
    Ref<LayoutElement> _layoutElement;
    Ref<Text> _name;
    Ref<HeroPortrait> _card;
    Ref<Text> _fights;
    Ref<Text> _gold;
    Ref<Button> _unfold;
    Ref<SceneObject> _arrow;
    Ref<SceneObject> _holders;
    Ref<MercEndHolderItem> _holderTemplate;

    bool _unfolded = false;
    List<Ref<MercEndHolderItem>> _holderItems;
    Ptr<MercEndHeroGO> _data;
};

/// One player who hired the hero: their card, the battles fought and the gold paid.
class MercEndHolderItem : public Component {
    TW_CLASS(MercEndHolderItem, Component);

public:
    void initItem(const Ptr<MercEndPersonGO>& person);

private:
    Ref<SceneObject> _profileContainer;
    Ref<Text> _fights;
    Ref<Text> _gold;

    Ref<ProfileView> _profile;
};

} // namespace tw
