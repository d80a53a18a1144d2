/*
 * Draws one item's recipe together with the trail of items that led to it. A click on a craftable
 * ingredient or a trail entry only raises onClicked; the owner answers by calling show, which
 * records the item being left and redraws. The recipe of a gem's next tier reuses the same
 * widgets, but its clicks open tooltips and it leaves the trail alone.
 */
#include "game/heroes/development/gear/views/GearTreeSubWindow.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/views/GearItem.h"

namespace tw {

TW_FIELDS(GearTreeSubWindow, _target, _ingredients, _recipeLayout, _link, _historyHolder, _historyTemplate,
          _historyBackButton, _backButton, _goldCurrency, _premiumCurrency);

GearTreeSubWindow::GearTreeSubWindow() = default;
GearTreeSubWindow::~GearTreeSubWindow() = default;

void GearTreeSubWindow::whenCreated() {
    GUIView::whenCreated();
    _historyBackButton->onClick += bind(this, [this] { returnTo(_history.back()->wrapper()); });
    _backButton->onClick += bind(this, [this] { onBackClick(); });
}

void GearTreeSubWindow::show(const Ptr<GearWrapper>& wrapper) {
    // The trail grows only on a move to a new item. Showing the same item again, or one already in
    // the trail, adds nothing.
    if (_wrapper && _wrapper->inventoryId != wrapper->inventoryId && historyIndexOf(wrapper->inventoryId) < 0) {
        pushHistory(_wrapper);
    }
    _wrapper = wrapper;
    showRecipe(wrapper, false);
}

void GearTreeSubWindow::showGemsCraft(const Ptr<GearWrapper>& wrapper) {
    // A stand-alone item one tier up is wrapped just for display, so a tier 2 item shows the
    // recipe of tier 3. Neither _wrapper nor the trail changes.
    const auto next = make<GearData>();
    next->item_id = wrapper->id;
    next->tier = wrapper->tier + 1;
    showRecipe(_gearModel->wrapGear(next, GearWrapper::NoSlot, true), true);
}

void GearTreeSubWindow::showRecipe(const Ptr<GearWrapper>& wrapper, bool special) {
    _goldCurrency->setActive(!special);
    _premiumCurrency->setActive(special);
    _backButton->object()->setActive(special);
    _target->update(wrapper, true, special, true);
    _target->showSelected();
    _target->button()->setEnabled(special);
    _target->onClick = bind(_target.get(), &GearItem::showTooltip);

    const auto recipe =
        wrapper->craftable() ? wrapper->templateTier()->craft->reciped() : List<Ptr<GearDataWithCount>>();
    const int count = std::min(recipe.count(), _ingredients.count());
    for (int i = 0; i < count; ++i) {
        showIngredient(_ingredients[i], _gearModel->wrapGear(recipe[i], GearWrapper::NoSlot, true), special);
    }
    // Ingredients and the joints between them take turns.
    for (const Ref<SceneObject>& part : _recipeLayout->children()) {
        // With 3 ingredients the bound is 5, so parts 0 to 4 show: three items and two joints.
        // With none it is -1 and every part is hidden.
        part->setActive(part->siblingIndex() < 2 * count - 1);
    }
    _link->setActive(count > 1);
}

void GearTreeSubWindow::showIngredient(const Ref<GearItem>& item, const Ptr<GearWrapper>& ingredient, bool special) {
    item->update(ingredient, true, special, true);
    item->showCount(ingredient->count, ingredient->required);
    item->button()->setEnabled(special || ingredient->craftable());
    if (special) {
        item->onClick = bind(item.get(), &GearItem::showTooltip);
    } else {
        item->onClick = bind(this, [this, ingredient] { onClicked(ingredient); });
    }
}

void GearTreeSubWindow::showCrafted(const std::string& inventoryId) {
    const int index = historyIndexOf(inventoryId);
    const Ref<GearItem> item = _target->inventoryId() == inventoryId ? _target : index >= 0 ? _history[index] : nullptr;
    if (item) {
        item->initAnimation();
        item->play(GearItem::Animation::Crafted);
    }
}

void GearTreeSubWindow::clear() {
    // If the item stayed set, the next show would put it into the emptied trail.
    _wrapper = nullptr;
    popHistoryTo(0);
}

int GearTreeSubWindow::historyIndexOf(const std::string& inventoryId) const {
    return _history.findIndex([&](const Ref<GearItem>& item) { return item->inventoryId() == inventoryId; });
}

void GearTreeSubWindow::pushHistory(const Ptr<GearWrapper>& wrapper) {
    const Ref<GearItem> item = GUIUtils::dupe(_historyTemplate)->getComponentInChildren<GearItem>(true);
    item->update(wrapper, true, false, true);
    item->onClick = bind(this, [this, wrapper] { returnTo(wrapper); });
    _history.push_back(item);
    // Removes nothing, as the count is already met, but refreshes which entries and buttons are
    // visible.
    popHistoryTo(_history.count());
}

// Taken by value, because popHistoryTo destroys the entry whose click handler holds the captured
// wrapper. With A, B, C in the trail, a return to B finds index 1, shows B and leaves only A.
void GearTreeSubWindow::returnTo(Ptr<GearWrapper> wrapper) {
    // In this order: while the item is in the history, showing it adds no entry.
    const int index = historyIndexOf(wrapper->inventoryId);
    onClicked(wrapper);
    popHistoryTo(index);
}

void GearTreeSubWindow::popHistoryTo(int count) {
    while (_history.count() > count) {
        SceneUtils::disableDestroy(_history.takeLast()->object()->parent());
    }
    // Of three entries, those at 1 and 2 show. Older ones are hidden but kept, and reappear as
    // later ones are popped. The item's parent is switched, so that the arrow goes with it.
    for (int i = 0; i < _history.count(); ++i) {
        _history[i]->object()->parent()->setActive(i >= _history.count() - ViewableHistoryCount);
    }
    _historyHolder->setActive(!_history.empty());
    _historyBackButton->object()->setActive(!_history.empty());
}

} // namespace tw
