#pragma once

#include "base/Delegate.h"
#include "base/Routine.h"

namespace tw {

class IBoosterScreenView;

/// Ready at the first accepted tap on the booster screen's continue button.
class ContinueClick : public ICoroutineInstruction {
public:
    explicit ContinueClick(IBoosterScreenView& view);
    ~ContinueClick() override;

    bool ready() override { return _tapped; }

private:
    void tapped();

    IBoosterScreenView* _view;
    bool _tapped = false;
};

/// Ready at a tap, or as soon as the condition holds.
class ContinueClickOrCondition : public ContinueClick {
public:
    ContinueClickOrCondition(IBoosterScreenView& view, Delegate<bool()> condition);

    bool ready() override { return ContinueClick::ready() || _condition(); }

private:
    Delegate<bool()> _condition;
};

} // namespace tw
