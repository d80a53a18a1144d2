#pragma once

#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

/// A hero card that a tap selects and deselects.
class PrepareCard : public HeroPortraitExtension {
    TW_CLASS(PrepareCard, HeroPortraitExtension);

    using SelectHandler = Action<const Ref<HeroPortraitExtension>&, bool>;
    using Handler = Action<const Ref<PrepareCard>&>;

    /// Whether a tap may select it at all.
    bool selectedCard = true;
    bool isSelected = false;
    SelectHandler onPrepareCardClick;
    Handler onInitCard;
    Handler onDoubleClick;

    /// An empty `doubleClick` keeps the earlier one. With `excludeDeselect` a tap only ever selects.
    void SetEnvironment(SelectHandler onSelectCard, Handler initCard = {}, Handler doubleClick = {},
                        Delegate<bool()> isClickable = {}, bool excludeDeselect = false);
    void Init(const Ptr<PlayerHero>& hero) override;
    void ItemClick() override;
    void ItemDoubleClick();

    void selectCard();
    void unselectCard();
    /// Looks unselected, whatever it is.
    void disableToggle() { showSelected(false); }

protected:
    bool answersTaps() const override { return selectedCard; }

private:
    void showSelected(bool selected);

    bool _excludeDeselect = false;
    Delegate<bool()> _isClickable;
};

} // namespace tw
