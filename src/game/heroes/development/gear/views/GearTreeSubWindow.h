#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class GearItem;
class IGearModel;
struct GearWrapper;

/// The gear window's recipe: an item, its ingredients, and the items through which the player came to it.
class GearTreeSubWindow : public GUIView {
    TW_CLASS(GearTreeSubWindow, GUIView);

    static constexpr int ViewableHistoryCount = 2;

    Event<const Ptr<GearWrapper>&> onClicked;
    Event<> onBackClick;

    GearTreeSubWindow();
    ~GearTreeSubWindow() override;

    using GUIView::show;
    void show(const Ptr<GearWrapper>& wrapper);
    /// The recipe of the item's next tier.
    void showGemsCraft(const Ptr<GearWrapper>& wrapper);
    void showCrafted(const std::string& inventoryId);
    /// Forgets the item and the history.
    void clear();

protected:
    void whenCreated() override;

private:
    void showRecipe(const Ptr<GearWrapper>& wrapper, bool special);
    void showIngredient(const Ref<GearItem>& item, const Ptr<GearWrapper>& ingredient, bool special);
    int historyIndexOf(const std::string& inventoryId) const;
    void pushHistory(const Ptr<GearWrapper>& wrapper);
    void returnTo(Ptr<GearWrapper> wrapper);
    void popHistoryTo(int count);

    Ref<GearItem> _target;
    List<Ref<GearItem>> _ingredients;
    Ref<SceneObject> _recipeLayout;
    Ref<SceneObject> _link;
    Ref<SceneObject> _historyHolder;
    Ref<SceneObject> _historyTemplate; // a small item and an arrow
    Ref<Button> _historyBackButton;
    Ref<Button> _backButton;
    Ref<SceneObject> _goldCurrency;
    Ref<SceneObject> _premiumCurrency;

    LazyInjection<IGearModel> _gearModel;
    Ptr<GearWrapper> _wrapper;
    List<Ref<GearItem>> _history;
};

} // namespace tw
