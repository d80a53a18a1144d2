#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Text;

/// The base of the market's windows that show the player's two limits: own heroes rented out, and heroes hired.
class MercenaryWindow : public GUIDialog {
    TW_CLASS(MercenaryWindow, GUIDialog);

public:
    /// Rented-out heroes against the rent limit.
    virtual void setRentNum(int cur, int max);
    /// Hired heroes against the hire limit.
    virtual void setHireNum(int cur, int max);
    bool isHireLimit() const { return _isHireLimit; }

protected:
    void whenCreated() override;

private:
    void endOfFrame() override;
    static void showCounter(const Ref<Text>& counter, int cur, int max);

    Ref<Text> _hireNum;
    Ref<Button> _hireNumButton;
    Ref<Text> _rentNum;
    Ref<Button> _renutNumButton;
    bool _isHireLimit = false;
    /// The counters' buttons have been put behind their siblings.
    bool changeCurrencySubInd = false;
};

} // namespace tw
