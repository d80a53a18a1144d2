#pragma once

// The items of the lists from which a team is picked.

#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/lists/ItemsListViewModel.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

/// Refuses a second hero of a kind that the team has already.
class HeroCarouselPortrait : public HeroPortraitExtension {
    TW_CLASS(HeroCarouselPortrait, HeroPortraitExtension);

    using HeroHandler = Action<const Ptr<PlayerHero>&>;

    /// Makes the card's object show the badge of the hero's upgrades, in place of one that it showed before.
    static void addUpgradeNotification(const Ptr<PlayerHero>& hero, const Ref<SceneObject>& item);

    ItemsListView::ClickType clickableItem = ItemsListView::ClickType::None;

    void SetEnvironment(const Ptr<ItemsListViewModel<Ptr<PlayerHero>>>& teamViewModel, HeroHandler onClicked,
                        HeroHandler onItemDoubleClicked = {},
                        Action<const Ptr<PlayerHero>&, const Ref<SceneObject>&> addUpgradeNotification = {});
    void Init(const Ptr<PlayerHero>& hero) override;
    void ItemClick() override;
    void ItemDoubleClick();

protected:
    /// A team is built by tapping its cards, and a refused tap shows why.
    bool answersTaps() const override { return true; }
    virtual void onHeroClicked() {}

    Ptr<ItemsListViewModel<Ptr<PlayerHero>>> _teamViewModel;

private:
    bool takesDoubleClicks() const;

    HeroHandler _onClicked;
    HeroHandler _onItemDoubleClicked;
};

/// Also ticks and darkens the heroes that are in the team.
class HeroCarouselSelectablePortrait : public HeroCarouselPortrait {
    TW_CLASS(HeroCarouselSelectablePortrait, HeroCarouselPortrait);

    void Init(const Ptr<PlayerHero>& hero) override;
    bool isHeroSelected(const Ptr<PlayerHero>& hero) const;
    void setHeroSelected();

protected:
    void onHeroClicked() override { setHeroSelected(); }
};

/// Any hero can defend, so all are shown in full colour.
class PrepareDefenderCarouselHeroPortrait : public HeroCarouselSelectablePortrait {
    TW_CLASS(PrepareDefenderCarouselHeroPortrait, HeroCarouselSelectablePortrait);

    void Init(const Ptr<PlayerHero>& hero) override;
};

} // namespace tw
