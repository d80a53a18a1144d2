#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/data/heroes/GearData.h"

namespace tw {

class Animator;
class Button;
class GearStats;
class Image;
class Sprite;
class Text;
struct GearWrapper;

/// One piece of gear, gem, skill book or paint. "GUI/Widgets/GearItemSmall" is the light version, for hero cards.
class GearItem : public Component {
    TW_CLASS(GearItem, Component);

    static constexpr Color CraftColor = Color::rgb(0xFFDE00);
    static constexpr Color EquipColor = Color::rgb(0x48F700);

    /// The animator's parameters. `Pulse` and `Flying` stay on, the others are triggers.
    enum class Animation { Added, Pulse, Flying, Appeared, Crafted, Refresh };

    /// From "GUI/Widgets/GearItem".
    static Ref<GearItem> create(ObjectArg parent);

    Action<> onClick;

    /// With `specialCraft` it is in colour even when not at hand.
    void update(const Ptr<GearWrapper>& wrapper, bool inGearWindow, bool specialCraft, bool refreshAnimations);
    bool IsSameAs(const Ptr<GearWrapper>& wrapper) const;
    /// A gem's or a book's place with nothing at hand to put in it. It takes no tap, unless its owner has somewhere
    /// to lead the player from there.
    bool isOutOfReach() const;
    void setLeadsWhenOutOfReach(bool leads) { _leadsWhenOutOfReach = leads; }

    const Ptr<GearWrapper>& wrapper() const { return _wrapper; }
    std::string inventoryId() const;
    GOInventoryType type() const;
    int tier() const;
    /// The light version may have neither.
    const Ref<Button>& button() const { return _button; }
    const Ref<Animator>& animator() const { return _animator; }

    void setCanCraftNow(bool canCraft);
    void showNormal() { showFrame(false); }
    void showSelected() { showFrame(true); }
    void showCount(int count, int required);
    void setName(const std::string& name);
    void showTooltip();

    /// Adds what the animations show, and starts the animator.
    void initAnimation();
    void play(Animation animation);
    void stopPulse();

    void SetVisibility(bool visible);
    /// Switches the status mark off for good.
    void inActiveCraftable();
    void SetCraftableImageVisibility(bool visible);

protected:
    void whenCreated() override;
    void whenDisabled() override { applyStatus(); }

private:
    void showPicture(bool specialCraft);
    void showTier();
    void showStats();
    void showFrame(bool selected);
    void applyStatus();
    void restartAnimator();

    Ref<Image> _background;
    Ptr<Sprite> _defaultBackground;
    Ptr<Sprite> _normalBackground;
    Ptr<Sprite> _selectedBackground;
    Ref<SceneObject> _selectedMarker;
    Ref<Image> _itemImage;
    Ref<Image> _itemOverlay;
    Ref<Image> _craftableImage;
    Ref<Text> _nameText;
    Ref<Text> _tierText;
    Ref<Text> _countText;
    Ref<SceneObject> _canCraft;
    Ref<GearStats> _stats;
    Ref<Button> _button;
    Ref<Animator> _animator;
    bool _isLightVersion = false;
    bool _isInactiveStatus = false;

    Ptr<GearWrapper> _wrapper;
    bool _inGearWindow = false;
    bool _leadsWhenOutOfReach = false;
    bool _isStrongInactive = false;
};
TW_ENUM(GearItem::Animation);

/// Only an item's picture, or a mark for none ("GUI/Widgets/GearItemLight").
class GearItemLight : public Component {
    TW_CLASS(GearItemLight, Component);

    void init(const std::string& itemId);

private:
    Ref<Image> _itemImage;
    Ref<SceneObject> _background;
    Ref<SceneObject> _plus;
    Ref<SceneObject> _empty;
};

} // namespace tw
