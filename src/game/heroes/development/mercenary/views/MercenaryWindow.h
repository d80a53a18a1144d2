#pragma once

#include "engine/math/Color.h"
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
    /// Set by the hire counter alone, so it has no setter.
    bool isHireLimit() const { return _isHireLimit; }

protected:
    void whenCreated() override;

private:
    void endOfFrame() override;
    static void showCounter(const Ref<Text>& counter, int cur, int max, Color belowLimit);

    Ref<Text> _hireNum;
    Ref<Button> _hireNumButton;
    Ref<Text> _rentNum;
    Ref<Button> _renutNumButton;
    bool _isHireLimit = false;
    /// The counters' own colours, which they take again below their limits.
    Color _rentColor;
    Color _hireColor;
    /// The counters' buttons have been put behind their siblings.
    bool changeCurrencySubInd = false;
};

} // namespace tw
