#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class Material;
class HeroPortrait;
class PayElement;
class Text;
struct GODevouredPrepareInfo;
struct PlayerHero;

/// The two cards of a disassembly, the hero to consume on the left and the one to receive on the right, with the
/// price of the pair on the pay button. The heroes themselves stand in the screen's scene between them.
class DisassembleWindow : public GUIDialog {
    TW_CLASS(DisassembleWindow, GUIDialog);

public:
    static constexpr float ExpHeight = 50;
    static constexpr char CardCountLoc[] = "dialog/disassemble_window/disassemble_cards_count";

    /// (victim, receiver)
    Event<const Ptr<PlayerHero>&, const Ptr<PlayerHero>&> onDisassemble;
    Event<> onCloseButton;
    /// True for the left side.
    Event<bool> onSelectorOpen;

    UIMode uiMode() const override { return UIMode::None; }

    void initCard(const Ptr<PlayerHero>& hero, bool isLeft, bool canDisassemble, int canDisassembleCount);
    /// The terms of the pair on show; until they come, the pay button stays locked.
    void prepareDevouredCard(const Ptr<GODevouredPrepareInfo>& info);
    void updateCard(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, bool isLeft);
    void lockLeft();
    /// Locks the pay button while an order is on its way.
    void setPaying(bool paying);

    const Ptr<PlayerHero>& leftHero() const { return _leftHero; }
    const Ptr<PlayerHero>& rightHero() const { return _rightHero; }
    bool isQuoted() const { return _quoted; }

protected:
    void whenCreated() override;

private:
    void refreshReady();
    void pay();
    void openLeft();

    Ref<Button> _leftSelector;
    Ref<Button> _rightSelector;
    Ref<Button> _lockDisassemble;
    Ref<PayElement> _disassebleBtn;
    Ref<HeroPortrait> _leftCard;
    Ref<HeroPortrait> _rightCard;
    Ref<SceneObject> _leftPlus;
    Ref<SceneObject> _rightPlus;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _noSelected;
    Ref<Text> _rightCardCount;
    Ref<Image> _leftCardTitleImg;
    Ref<Image> _rightCardTitleImg;

    Ptr<PlayerHero> _leftHero;
    Ptr<PlayerHero> _rightHero;
    bool _canDisassemble = false;
    int _canDisassembleCount = 0;
    bool _lockLeft = false;
    bool _quoted = false;
    bool _paying = false;
    // Each title plate paints its own colour, so it holds a copy of the shared material.
    Ptr<Material> _leftTitleMaterial;
    Ptr<Material> _rightTitleMaterial;
};

} // namespace tw
