/*
 * Runs the gear dialog: it shows one item, and beside it either the inventory, the recipe tree or
 * nothing. Clicks in the inventory and the tree both end in show, which stores the item and
 * redraws the parts that the current mode calls for. Requests go to the gear model, whose
 * inventory change signal wraps the shown item afresh. _heroGearSlot and _playerHero decide
 * whether equipping is on offer, and _isEquipping freezes the shown item and the hero while a
 * request for the slot is under way.
 */
#include "game/heroes/development/gear/views/GearWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/GearHelper.h"
#include "game/heroes/development/gear/views/GearInventorySubWindow.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/gear/views/GearStats.h"
#include "game/heroes/development/gear/views/GearTreeSubWindow.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"

namespace tw {
namespace {

using Tabs = GearTabSettings::Tabs;

// Fills one cell of the suitable heroes' list. The card is display only: it takes no clicks and
// hides its stats, and a hero at level 0 is coloured differently from the rest.
void showSuitableHero(const Payload& data, const Ref<SceneObject>& cell) {
    const Ptr<GOHero> hero = data.object<GOHero>();
    const Ref<HeroPortrait> card = cell->getComponentInChildren<HeroPortrait>(true);
    card->disableEpic = true;
    HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Size_2);
    HeroPortraitInitializingExtension::setOnParentParams(card, RectTransform::of(cell));
    card->setInteractable(false);
    card->toggleAllStats(false);
    card->colorize(Color::white(), hero->Level > 0 ? 1 : 0);
}

} // namespace

TW_ENUM_VALUES(GearTabSettings::Tabs, GearItem, GemsAndSkills);

TW_TABLE(GearWindow) {
    TW_MEMBERS(_frame, _wideWidth, _narrowWidth, _title, _itemPanel, _inventory, _tree, _item, _stats, _nameText,
               _descriptionText, _heroesTitle, _heroes, _heroesList);
    TW_MEMBERS(_actions, _addGearButton, _craftButton, _takeOffButton, _destroyButton, _noRequiredItemsButton,
               _preCraftButton, _currency);
}

GearWindow::GearWindow() = default;
GearWindow::~GearWindow() = default;

UIMode GearWindow::uiMode() const {
    return _playerHero ? UIMode::Background_Labels : GUIDialog::uiMode();
}

void GearWindow::whenCreated() {
    GUIDialog::whenCreated();
    _addGearButton->onClick += bind(this, &GearWindow::addGear);
    _preCraftButton->onClick += bind(this, &GearWindow::openGemCraft);
    _craftButton->onClickedCheckSuccess = bind(this, &GearWindow::craft);
    _takeOffButton->onClickedCheckSuccess = bind(this, &GearWindow::takeOff);
    _destroyButton->onClickedCheckSuccess = bind(this, &GearWindow::destroyGear);
    _inventory->onClicked += bind(this, &GearWindow::pickItem);
    _tree->onClicked += bind(this, &GearWindow::pickItem);
    _tree->onBackClick += bind(this, &GearWindow::closeGemCraft);
    _heroesList->onSetData = showSuitableHero;
    // closeImpl has to remove this same binding, or the model would go on calling a window that
    // has closed.
    _gearModel->onGearInventoryChanged += bind(this, &GearWindow::refreshShownItem);
    showSide(nullptr);
}

void GearWindow::closeImpl() {
    _gearModel->onGearInventoryChanged -= bind(this, &GearWindow::refreshShownItem);
}

void GearWindow::whenDestroyed() {
    // A window can be destroyed without having been closed, so the subscription is dropped here
    // too, before the base class tears down.
    closeImpl();
    GUIDialog::whenDestroyed();
}

void GearWindow::init(const Ptr<PlayerHero>& playerHero) {
    // addGear reads the hero when a craft is answered, so the hero must not be swapped while that
    // answer is awaited.
    if (!_isEquipping) {
        _playerHero = playerHero;
    }
}

bool GearWindow::showsPlainGear() const {
    return _item->type() == GOInventoryType::gear_item;
}

bool GearWindow::hasNextTier() const {
    return static_cast<bool>(_gearWrapper->templateNextTier());
}

bool GearWindow::fitsHeroSlot() const {
    // Plain gear must be exactly one tier above the hero's gear level: at gear level 3 only tier 4
    // fits. Gems and skill books fit at any tier, as long as a hero and a slot are being served.
    return _playerHero && fromHeroSlot() && (!showsPlainGear() || _gearWrapper->tier == _playerHero->gear_level + 1);
}

void GearWindow::setInventoryMode(GearMode mode) {
    const bool isBrowsing = mode == GearMode::inventory;
    _inventoryMode = mode;
    // Reads _inventoryType, so a caller that changes the type must do so before it sets the mode.
    _heroesTitle->setActive(isBrowsing && hasGearType(_inventoryType, GOInventoryType::gear_item));
    _heroes->setActive(isBrowsing);
    _actions->setActive(!isBrowsing);
    localization()->translate("inventory", _title);
}

// Both sub-windows are parts of this window's template and sit inside its frame, which takes the Collection look
// (GearWindow.yaml); their own insets do not repeat it.
void GearWindow::showSide(ObjectArg subWindow) {
    // With a null argument neither comparison holds, so both sub-windows are hidden and the frame
    // takes its narrow width.
    _inventory->object()->setActive(subWindow.get() == _inventory->object().get());
    _tree->object()->setActive(subWindow.get() == _tree->object().get());
    GUIUtils::setWidth(_frame, subWindow ? _wideWidth : _narrowWidth);
}

void GearWindow::show(const Ptr<GearWrapper>& wrapper, bool changeSlot) {
    // While a request for the slot is under way, addGear still needs _item as it was chosen, so
    // clicks and inventory refreshes are ignored.
    if (_isEquipping) {
        return;
    }
    _gearWrapper = wrapper;
    // Has to come before showStatus, which asks whether the item fits this slot.
    if (changeSlot) {
        _heroGearSlot = wrapper->slot;
    }
    show();
    _itemPanel->setActive(true);
    showDescription();
    if (_inventoryMode == GearMode::inventory) {
        showSuitableHeroes();
    } else if (_inventoryMode == GearMode::craft) {
        // The heroes' list shows only in the inventory mode, which fills it when it comes back.
        _preCraftButton->object()->setActive(hasNextTier());
    } else if (_playerHero) {
        showStatus();
    }
    service<ILog>()->LogFormat(LogTag, "shown '{0}'", *wrapper);
}

void GearWindow::showDescription() {
    _item->update(_gearWrapper, true, false, true);
    _item->button()->setEnabled(false);
    // canCraftGems demands somewhere to put the price, but only its yes or no is used here.
    Ptr<RecompenseHelper> price;
    _item->setCanCraftNow(!showsPlainGear() && _gearModel->canCraftGems(_gearWrapper, price));

    const GearWrapper& gear = *_gearWrapper;
    // Plain gear is named by its id alone, other items by id and tier, so an item "gem" of tier 2
    // looks up "gem_2". A negative count is shown as 0.
    const std::string key = showsPlainGear() ? gear.id : format("{0}_{1}", gear.id, gear.tier);
    _nameText->setText(format("{0} ({1})", localization()->localized(_nameText, key), std::max(0, gear.count)));
    _descriptionText->setText(GearHelper::getSpecialDescription(gear, false));
    _stats->update(gear);
}

void GearWindow::showSuitableHeroes() {
    List<Ptr<GOHero>> heroes = _gearModel->suitableHeroes(_gearWrapper);
    // False sorts before true, so heroes at level 0 come last. Within each group the order is by
    // rarity, then by faction.
    heroes.sortBy([](const Ptr<GOHero>& hero) { return std::tuple(hero->Level == 0, hero->Rarity, hero->Faction); });
    _heroesList->setViewModel(make<ItemsListViewModel<Ptr<GOHero>>>(heroes));
}

void GearWindow::showStatus() {
    const GearStatus status = _gearWrapper->status;
    const bool isWorn = status == GearStatus::Equipped;
    // An item that is owned and fits the slot is offered for equipping, and that takes precedence
    // over its recipe further down.
    const bool canEquip = status == GearStatus::Obtained && fitsHeroSlot();
    _addGearButton->object()->setActive(canEquip);

    Ptr<RecompenseHelper> price;
    const bool isMissing = status == GearStatus::None || status == GearStatus::CraftableNow;
    // The model is asked only about items the player lacks. Otherwise price stays null, which is
    // fine because showCraftButton reads it only when crafting is possible.
    const bool canCraft = isMissing && _gearModel->canCraftOrHas(_gearWrapper, price, true);
    showCraftButton(canCraft, price);

    const bool showsRecipe = _gearWrapper->craftable() && !canEquip && !isWorn;
    localization()->translate(showsRecipe ? "craft" : "equip", _title);
    if (showsRecipe) {
        showSide(_tree);
        _tree->show(_gearWrapper);
    } else if (_tree->isActive()) {
        // Only an open tree is closed. If the inventory is what stands beside the item, it stays.
        showSide(nullptr);
    }
    // Only a recipe on show can lack its ingredients.
    _noRequiredItemsButton->setActive(showsRecipe && !canCraft && status != GearStatus::Obtained);
    _preCraftButton->object()->setActive(!showsPlainGear() && !isWorn && hasNextTier());
    showRemoval();
}

void GearWindow::showCraftButton(bool canCraft, const Ptr<RecompenseHelper>& price) {
    _craftButton->object()->setActive(canCraft);
    if (canCraft) {
        _craftButton->setRequired(price);
    }
}

void GearWindow::showRemoval() {
    const Ptr<TierData> tier = _gearWrapper->templateTier();
    // The status is Equipped only when the item's data is marked equipped (GearModel::updateStatus).
    const bool canRemove =
        tier && !_gearWrapper->id.empty() && _gearWrapper->status == GearStatus::Equipped && !showsPlainGear();
    _takeOffButton->object()->setActive(canRemove);
    _destroyButton->object()->setActive(canRemove);
    _currency->setActive(canRemove);
    if (canRemove) {
        _takeOffButton->setRequired(tier->extract_price);
        _destroyButton->setRequired(tier->destroy_price);
    }
}

void GearWindow::refreshShownItem() {
    if (_gearWrapper && _gearWrapper->data) {
        // The same data is wrapped again so that what is derived from it, such as the status, is
        // up to date. It is wrapped for the slot already served, so passing true does not move the
        // window to another slot.
        show(_gearModel->wrapGear(_gearWrapper->data, _heroGearSlot, true), true);
    }
}

void GearWindow::showInventory(GOInventoryType gearType, int slot, GearMode gearMode) {
    _tabSettings.clear();
    _inventory->removeTabs();
    // Set before the mode, since setInventoryMode looks at the type to decide on the heroes'
    // title.
    _inventoryType = gearType;
    setInventoryMode(gearMode);
    updateInventory(slot, nullptr);
}

void GearWindow::showInventory(const List<GearTabSettings>& gearTabs) {
    const List<GearTabSettings> visible =
        gearTabs.filter([this](const GearTabSettings& tab) { return _gearModel->hasGearInInventory(tab.gearType); });
    // One tab or none needs no tab bar. When the player owns nothing of any kind, the first
    // requested tab is shown empty, so gearTabs must hold at least one entry.
    if (visible.count() <= 1) {
        const GearTabSettings only = visible.empty() ? gearTabs.front() : visible.front();
        showInventory(only.gearType, only.slot, only.gearMode);
        return;
    }
    _tabSettings = visible;
    show();
    showSide(_inventory);
    // The list is captured by value, so the predicate does not depend on this function's local
    // variable.
    const auto isVisible = [visible](Tabs tab) {
        return visible.any([tab](const GearTabSettings& settings) { return settings.tab == tab; });
    };
    const auto tabs = _inventory->CreateTabPannel()->init<Tabs>(isVisible, _inventory->localization());
    // Subscribed before the refresh, so that a selection made during it reaches showTab, which
    // loads the items.
    tabs->onSelected += bind(this, &GearWindow::showTab);
    tabs->refresh();
}

void GearWindow::showTab(Tabs tab) {
    const GearTabSettings settings =
        _tabSettings.find([tab](const GearTabSettings& other) { return other.tab == tab; });
    _inventoryType = settings.gearType;
    setInventoryMode(settings.gearMode);
    updateInventory(_heroGearSlot, nullptr);
}

void GearWindow::updateInventory(int slot, const Ptr<GearWrapper>& selected) {
    IGearModel::Wrappers items = _gearModel->inventory(_inventoryType);
    // Each item carries the slot, because pickItem may take the window's slot from whichever item
    // is clicked.
    for (const Ptr<GearWrapper>& item : items) {
        item->slot = slot;
    }
    // Comes before the emptiness test below: if the hero already has the abilities of all the
    // books, the item panel is hidden.
    if (_inventoryType == GOInventoryType::gear_skillbook && _playerHero) {
        _gearModel->excludeExistAbility(items, _playerHero->goHero);
    }
    show();
    showSide(_inventory);
    _itemPanel->setActive(!items.empty());
    _inventory->show(items, hasGearType(_inventoryType, GOInventoryType::gear_item), selected);
}

void GearWindow::pickItem(const Ptr<GearWrapper>& wrapper) {
    // A slot already served is kept. Ingredients in the tree are wrapped with NoSlot, so taking
    // theirs would make the window forget the hero's slot on the way down a recipe.
    show(wrapper, !fromHeroSlot());
}

void GearWindow::addGear() {
    // Raised before the request, so that an inventory change it causes cannot replace the item
    // that is being equipped.
    _isEquipping = fromHeroSlot();
    _gearModel->heroAddGear(_playerHero->id, _heroGearSlot, _item->type(), _item->inventoryId());
    close(true, true);
}

void GearWindow::takeOff() {
    _gearModel->heroExtractGear(_playerHero->id, _heroGearSlot, _item->type());
    close(true, true);
}

void GearWindow::destroyGear() {
    _gearModel->heroDestroyGear(_playerHero->id, _heroGearSlot, _item->type());
    close(true, true);
}

void GearWindow::craft() {
    // An ingredient that is crafted on the way down the tree is not for the slot.
    _isEquipping = fitsHeroSlot();
    // Read before the button is hidden below, so that cancelCraft can put it back as it was.
    const bool couldWear = _addGearButton->object()->activeSelf();
    // Held until the answer wherever the craft began, so that a second tap cannot pay for a second craft.
    _craftButton->button()->setInteractable(false);
    _addGearButton->object()->setActive(false);
    _gearModel->gearCraft(_gearWrapper, bind(this, &GearWindow::finishCraft),
                          bind(this, [this, couldWear](const std::string& error) {
                              MessageBoxWindow::showRefusal(error);
                              cancelCraft(couldWear);
                          }));
}

// Has three outcomes. A gem or book returns to the inventory with the new item selected, plain
// gear for the slot is equipped and the window closes, and any other plain gear plays its
// animation in the tree.
void GearWindow::finishCraft(const Ptr<GearWrapper>& crafted) {
    _craftButton->refreshButton();
    if (!showsPlainGear()) {
        // craft sets this for gems and books too when a hero's slot is served. Left set, it would
        // make show ignore every later item.
        _isEquipping = false;
        closeGemCraft();
        updateInventory(_heroGearSlot, crafted);
    } else if (_isEquipping) {
        addGear();
    } else {
        _tree->showCrafted(_item->inventoryId());
    }
}

/// A refused craft leaves the window as it was before the press.
void GearWindow::cancelCraft(bool couldWear) {
    _isEquipping = false;
    _craftButton->refreshButton();
    _addGearButton->object()->setActive(couldWear);
}

void GearWindow::openGemCraft() {
    const List<EventField> fields = {
        {"reason", EventFieldType::td16, showsPlainGear() ? "craft_item" : "craft_gem_book"},
        {"window_id", EventFieldType::pd, _inventoryMode == GearMode::item ? "HeroInfoWindow" : "GearWindow"}};
    service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {});

    // Saved before the mode is overwritten, since closeGemCraft goes back to it.
    _lastInventoryMode = _inventoryMode;
    setInventoryMode(GearMode::recipe);
    showSide(_tree);
    _tree->showGemsCraft(_gearWrapper);

    Ptr<RecompenseHelper> price;
    // The tree shows the next tier, but the model is asked with the current item, from which that
    // tier is made.
    const bool canCraft = _gearModel->canCraftGems(_gearWrapper, price);
    showCraftButton(canCraft, price);
    _noRequiredItemsButton->setActive(!canCraft);
    _preCraftButton->object()->setActive(false);
}

void GearWindow::closeGemCraft() {
    // finishCraft calls this after every gem or book craft, including those that were not started
    // from the next tier's recipe; there is then no mode to restore.
    if (_inventoryMode != GearMode::recipe) {
        return;
    }
    setInventoryMode(_lastInventoryMode);
    // The tree is a part of this window's template, so it is emptied rather than destroyed; its next use fills it
    // afresh as a new one would be.
    _tree->clear();
    showSide(_inventory);
    if (_playerHero) {
        showStatus();
    }
    // These three lines come after showStatus on purpose, as they override what it chose. The next
    // tier's button is shown again because it is the way into the recipe just closed.
    _noRequiredItemsButton->setActive(false);
    _craftButton->object()->setActive(false);
    _preCraftButton->object()->setActive(true);
}

} // namespace tw
