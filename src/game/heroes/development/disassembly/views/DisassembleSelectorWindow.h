/*
 * Declares a dialog that lists heroes in a vertical carousel and is itself an item factory for
 * carousels of heroes. A caller hands over the heroes, the side and a preselected hero through
 * init, and hears back through three events. The picked hero can also be read from the window at
 * other times.
 */
#pragma once

#include "base/Routine.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CarouselVerticalScroller;
class HeroPortraitExtension;
class PrepareCard;
class RectTransform;
class Text;
struct PlayerHero;
template <class TData>
class Carousel;

/// The heroes that may stand on one side of a disassembly. A tap on a card shows that hero on the side's stand; the
/// select button takes it.
class DisassembleSelectorWindow : public GUIDialog, public ICarouselFactory<Ptr<PlayerHero>> {
    TW_CLASS(DisassembleSelectorWindow, GUIDialog);

public:
    static constexpr float WindowShift = 1024;

    Event<const Ptr<PlayerHero>&> onSelectHero;
    Event<const Ptr<PlayerHero>&> onPrepareHero;
    Event<> onHeroSelectCancel;

    UIMode uiMode() const override { return UIMode::None; }

    void init(const List<Ptr<PlayerHero>>& availableHeroes, bool isLeft, const Ptr<PlayerHero>& select);
    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;

    // Returns a reference to the member itself, so it follows later changes of the choice and ends
    // with the window; copy the Ptr to keep the hero.
    const Ptr<PlayerHero>& selectedHero() const { return _selectCard; }

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDestroyed() override;

private:
    Routine fillWhenShown();
    void fillList();
    void selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected);
    void initCard(const Ref<PrepareCard>& card);
    // Static, so it works from the card and the flag alone and can't depend on the window's
    // current choice.
    static void showChosen(const Ref<PrepareCard>& card, bool chosen);

    Ref<Text> _name;
    Ref<CarouselVerticalScroller> _scrollRect;
    Ref<PrepareCard> _heroAtList;
    Ref<Button> _select;
    Ref<RectTransform> _rect;

    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    List<Ref<PrepareCard>> _prepHeroList;
    List<Ptr<PlayerHero>> _availableHeroes;
    Ptr<PlayerHero> _selectCard;
    bool _fillPending = false;
};

} // namespace tw
