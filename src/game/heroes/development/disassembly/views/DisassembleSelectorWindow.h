#pragma once

#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class HeroPortrait;
class Text;
struct PlayerHero;

template <class T>
class ItemsListViewModel;

/// The heroes that may stand on one side of a disassembly. A tap on a card shows that hero on the side's stand; the
/// select button takes it.
class DisassembleSelectorWindow : public GUIDialog, public IItemClickedListener {
    TW_CLASS(DisassembleSelectorWindow, GUIDialog);

public:
    static constexpr float WindowShift = 1024;

    Event<const Ptr<PlayerHero>&> onSelectHero;
    Event<const Ptr<PlayerHero>&> onPrepareHero;
    Event<> onHeroSelectCancel;

    UIMode uiMode() const override { return UIMode::None; }

    void init(const List<Ptr<PlayerHero>>& availableHeroes, bool isLeft, const Ptr<PlayerHero>& select);
    void onItemClicked(const Ref<SceneObject>& item, const Payload& data, const Ref<ItemsListView>& list) override;

    const Ptr<PlayerHero>& selectedHero() const { return _selectCard; }

protected:
    void whenCreated() override;

private:
    void fillCard(const Payload& data, const Ref<SceneObject>& item);
    void markSelected();
    void showChosen(const Ref<HeroPortrait>& card) const;

    Ref<Text> _name;
    Ref<ItemsListView> _heroList;
    Ref<Button> _select;
    Ref<RectTransform> _rect;

    Ptr<ItemsListViewModel<Ptr<PlayerHero>>> _availableHeroes;
    Ptr<PlayerHero> _selectCard;
};

} // namespace tw
