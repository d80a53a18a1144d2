#pragma once

#include "base/Event.h"
#include "game/battle/entry/bot/IAutoBotLogModel.h"

namespace tw {

/// The bot's log window, as its presenter and its entries see it.
class IAutoBotLogView : public virtual Object {
public:
    Event<const Ptr<AutoBotLogInfoWrapper>&> onClaimClick;
    Event<const Ptr<AutoBotLogInfoWrapper>&> onOpenClick;

    /// Entries of the same ids are refreshed where they stand; any other list is shown anew.
    virtual void setData(const List<Ptr<AutoBotLogInfoWrapper>>& data) = 0;
    /// Flies the reward out of the entry's claim button.
    virtual void showClaim(const std::string& ident, const Ptr<RecompenseHelper>& recompense) = 0;
    /// A claim that the server refused: the entry shows its claim button again.
    virtual void restoreClaim(const std::string& ident) = 0;

    // From the entries.
    virtual void onClaimButtonClick(const Ptr<AutoBotLogInfoWrapper>& item) = 0;
    virtual void onOpenButtonClick(const Ptr<AutoBotLogInfoWrapper>& item) = 0;
};

} // namespace tw
