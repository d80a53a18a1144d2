#pragma once

#include "engine/math/Color.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;
class PayElement;
class Text;

/// The panel on which the player chooses for how many battles to hire a hero: one mark for each battle of a full
/// hero, those that the offer still has available, the number chosen, and the total price on the pay button.
class MercSelectHireMessage : public GUIView {
    TW_CLASS(MercSelectHireMessage, GUIView);

public:
    /// (battles, price of one)
    Event<int, int> onRentClick;

    void init(int price, int maxStamina, int existStamina);
    void closeInternalWarning();
    int chosenBattles() const { return _maxSeelcted; }
    void setSelect(int num);

protected:
    void whenCreated() override;

private:
    Ref<Button> _left;
    Ref<Button> _right;
    Ref<Button> _back;
    Ref<Button> _cancel;
    Ref<PayElement> _rent;
    Ref<Image> _step;
    /// Says how many battles are chosen, which the marks alone leave the player to count.
    Ref<Text> _battles;
    std::string _battlesFormat;
    Color _selectedStep = Color::white();
    Color _availableStep = Color::white();
    Color _unAvailableStep = Color::white();

    List<Ref<Image>> _steps;
    int _maxSeelcted = 0;
    int _existFights = 0;
    int _pricePerOne = 0;
};

} // namespace tw
