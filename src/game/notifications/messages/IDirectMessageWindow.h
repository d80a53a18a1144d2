#pragma once

#include "base/Event.h"

#include <string>

namespace tw {

class RecompenseHandle;
struct RecompenseHelper;

/// The message box of a direct message, as its presenter sees it.
class IDirectMessageWindow : public virtual Object {
public:
    Event<> onContinueClick;
    Event<> onClaimClick;

    /// Flies the reward from the claim button, then lets the handle credit it.
    virtual void animateRecompence(const Ptr<RecompenseHandle>& recompense) = 0;
    virtual void show(const std::string& title, const std::string& msg, const Ptr<RecompenseHelper>& reward,
                      bool isClaimButtonActive) = 0;
    /// Shows either the claim button or the OK button.
    virtual void changeButtonState(bool isClaimButtonActive) = 0;
};

} // namespace tw
