#pragma once

#include "engine/scene/Component.h"
#include "game/gui/controls/lists/ItemsListViewEventModel.h"
#include "game/heroes/roster/cards/HeroPortraitSettings.h"

namespace tw {

class HeroPortraitInfoMenu;
class ItemsListView;
class SceneObject;
struct GOHero;

/// A row of hero cards ("GUI/Widgets/TroopsView"): the enemies of an encounter, or the defenders of a site.
class TroopsView : public Component {
    TW_CLASS(TroopsView, Component);

    /// While this answers true, the heroes open as the player's own.
    Delegate<bool()> areOwnHeroes;

    /// Hides the row when there are none. While their number stays the same, each card animates its change.
    void setHeroes(const List<Ptr<GOHero>>& heroes);

private:
    void bindList();
    void fillCard(const Payload& hero, const Ref<SceneObject>& item);
    void changeCard(const Payload& from, const Payload& to, const Ref<SceneObject>& item);

    Ref<ItemsListView> _list;
    HeroPortraitSize _cardSize = HeroPortraitSize::Medium;
    /// A tap on a card offers the hero's screen, once the tutorial is over.
    bool _withInfoMenu = true;
    bool _withGear = true;

    Ptr<ItemsListViewEventModel<Ptr<GOHero>>> _heroes;
    Ref<HeroPortraitInfoMenu> _heroInfoMenu;
};

} // namespace tw
