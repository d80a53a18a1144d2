#pragma once

#include "game/gui/core/views/GUIDialog.h"
#include "game/heroes/development/gear/GearTabSettings.h"

namespace tw {

class GearInventorySubWindow;
class GearItem;
class GearStats;
class GearTreeSubWindow;
class IGearModel;
class ItemsListView;
class PayElement;
class Text;
struct PlayerHero;

/// Where gear, gems and skill books are looked at, crafted and equipped: one item, and beside it the inventory or
/// the item's recipe. Load it, then call `show` with an item or one of the `showInventory`.
class GearWindow : public GUIDialog {
    TW_CLASS(GearWindow, GUIDialog);

    static constexpr char LogTag[] = "GearWindow";

    GearWindow();
    ~GearWindow() override;

    UIMode uiMode() const override;

    /// The hero whose slot is served, if any.
    void init(const Ptr<PlayerHero>& playerHero);
    void setInventoryMode(GearMode mode);

    using GUIDialog::show;
    /// With `changeSlot` the window serves the wrapper's slot from now on.
    void show(const Ptr<GearWrapper>& wrapper, bool changeSlot);
    void showInventory(GOInventoryType gearType, int slot, GearMode gearMode);
    /// Tabs of which the player owns nothing are left out.
    void showInventory(const List<GearTabSettings>& gearTabs);

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void closeImpl() override;

private:
    bool fromHeroSlot() const { return _heroGearSlot != GearWrapper::NoSlot; }
    bool showsPlainGear() const;
    bool hasNextTier() const;
    bool fitsHeroSlot() const;

    void showDescription();
    void showSuitableHeroes();
    void showStatus();
    void showRemoval();
    void showCraftButton(bool canCraft, const Ptr<RecompenseHelper>& price);
    void refreshShownItem();

    void showSide(ObjectArg subWindow);
    void updateInventory(int slot, const Ptr<GearWrapper>& selected);
    void showTab(GearTabSettings::Tabs tab);
    void pickItem(const Ptr<GearWrapper>& wrapper);

    void addGear();
    void takeOff();
    void destroyGear();
    void craft();
    void finishCraft(const Ptr<GearWrapper>& crafted);
    void cancelCraft(bool couldWear);
    void openGemCraft();
    void closeGemCraft();

    Ref<RectTransform> _frame;
    float _wideWidth = 0;
    float _narrowWidth = 0; // with nothing beside the item
    Ref<Text> _title;
    Ref<SceneObject> _itemPanel;
    Ref<GearInventorySubWindow> _inventory;
    Ref<GearTreeSubWindow> _tree;
    Ref<GearItem> _item;
    Ref<GearStats> _stats;
    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    Ref<SceneObject> _heroesTitle;
    Ref<SceneObject> _heroes;
    Ref<ItemsListView> _heroesList;
    Ref<SceneObject> _actions;
    Ref<Button> _addGearButton;
    Ref<PayElement> _craftButton;
    Ref<PayElement> _takeOffButton;
    Ref<PayElement> _destroyButton;
    Ref<SceneObject> _noRequiredItemsButton;
    Ref<Button> _preCraftButton;
    Ref<SceneObject> _currency;

    LazyInjection<IGearModel> _gearModel;

    Ptr<PlayerHero> _playerHero;
    int _heroGearSlot = GearWrapper::NoSlot;
    GearMode _inventoryMode = GearMode::inventory;
    GearMode _lastInventoryMode = GearMode::inventory;
    GOInventoryType _inventoryType = GOInventoryType::gear_item;
    Ptr<GearWrapper> _gearWrapper;
    List<GearTabSettings> _tabSettings;
    bool _isEquipping = false; // a request for the hero's slot is under way, so the shown item must not change
};

} // namespace tw
