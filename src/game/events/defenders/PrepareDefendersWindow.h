#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class CarouselScroller;
class Image;
class PayElement;
class PrepareDefenderCarouselHeroPortrait;
class Text;
struct PlayerHero;
struct RecompenseHelper;
template <class T>
class Carousel;
template <class T>
class ItemsListViewEventModel;

/// Composing a new defence team: the three places above, the player's heroes below, the old and the new weight, and
/// the gold that the newcomers cost. A tap on a hero below puts it in, a tap on one above takes it out.
class PrepareDefendersWindow : public GUIDialog,
                               public ICarouselFactory<Ptr<PlayerHero>>,
                               public IItemClickedListener,
                               public IItemDoubleClickedListener {
    TW_CLASS(PrepareDefendersWindow, GUIDialog);

    using HeroList = ItemsListViewEventModel<Ptr<PlayerHero>>;

    static constexpr char LogTag[] = "PrepareDefendersWindow";
    static constexpr int TeamSize = 3;

    /// (hero to replace, empty for none; hero to put in)
    Event<const std::string&, const std::string&> onHeroesSwap;
    Event<const std::string&> onHeroRemove;
    /// The accept button's price check has passed.
    Event<> onChangeTeam;

    /// The composed team and the heroes to choose from; both follow their models from then on. Only once.
    void setModels(const Ptr<HeroList>& team, const Ptr<HeroList>& inventory);
    void setAcceptButtonState(const Ptr<RecompenseHelper>& price, bool changeAvalible, bool isChanged);
    /// The new weight counts from the start weight to the next in half a second, unless `instant`.
    void setNextWeight(int startWeight, int nextWeight, bool isTeamChanged, bool instant = false);
    Ref<SceneObject> toolTipButton() const;
    bool isHeroSelected(const Ptr<PlayerHero>& hero) const;

    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;
    void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) override;
    void onItemDoubleClicked(const Ref<SceneObject>& item, const Payload& data,
                             const Ref<ItemsListView>& list) override;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    /// The carousel measures its view, so it waits until the window is laid out and shown.
    Routine rebuildWhenShown();
    void rebuildInventory();
    void onInventoryClicked(const Ptr<PlayerHero>& hero);
    void handleDoubleClick(const Ptr<PlayerHero>& hero, const List<Ptr<PlayerHero>>& heroes);
    void refreshSelectedMark(const std::string& heroId);

    void fillTeamCard(const Payload& data, const Ref<SceneObject>& item);
    void onTeamCardAdded(const Ref<SceneObject>& item);
    void onTeamCardRemoving(const Ref<SceneObject>& item);

    Ref<ItemsListView> teamList;
    Ref<CarouselScroller> scrollRect;
    Ref<PrepareDefenderCarouselHeroPortrait> _cardTemplate;
    Ref<PayElement> payButton;
    Ref<Image> payButtonImg;
    Ref<SceneObject> payButtonContent;
    Ref<SceneObject> noChangesButtonContent;
    Ref<Text> oldWeight;
    Ref<Text> newWeight;
    Ref<SceneObject> weightArrow;

    Ptr<HeroList> _team;
    Ptr<HeroList> _inventory;
    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    List<Ref<PrepareDefenderCarouselHeroPortrait>> _inventoryItems;
};

} // namespace tw
