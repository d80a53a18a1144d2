#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "game/data/player/GONewsFeed.h"
#include "game/notifications/news/NewsFeedRecords.h"

namespace tw {

struct GOClanInfo;
struct OfferData;
struct Requirement;
struct RecompenseHelper;

/// The news feed window, as its presenter and its items see it.
class INewsFeedView : public virtual Object {
public:
    Event<const Ptr<NewsFeedInfoWrapper>&> onClaimClick;
    Event<const Ptr<NewsFeedInfoWrapper>&> onOpenClick;
    Event<NewsFeedFilter> onFilterChanged;

    /// The leading clan of a clan-leader news, once the clans' cache has it.
    virtual Ptr<GOClanInfo> clanInfo() const = 0;
    /// The offer that a holiday news opens, while there is one.
    virtual Ptr<OfferData> offerData() const = 0;
    virtual NewsFeedFilter filterValue() const = 0;
    virtual void setFilterValue(NewsFeedFilter filter) = 0;
    /// The requirements that event announcements list, by subtype.
    virtual const OrderedMap<GONewsSubtype, List<Ptr<Requirement>>>& requirements() const = 0;
    virtual void setRequirements(OrderedMap<GONewsSubtype, List<Ptr<Requirement>>> requirements) = 0;

    /// The first call builds the list; later ones update and drop news, but add none.
    virtual void setData(const List<Ptr<NewsFeedInfoWrapper>>& news) = 0;
    virtual void showClaim(const std::string& ident, const Ptr<RecompenseHelper>& reward) = 0;
    /// Both draw the items on screen again.
    virtual void setClanData(const Ptr<GOClanInfo>& clanInfo) = 0;
    virtual void setOfferData(const Ptr<OfferData>& offerData) = 0;

    // From the items.
    virtual void onClaimButtonClick(const Ptr<NewsFeedInfoWrapper>& item) = 0;
    virtual void onOpenButtonClick(const Ptr<NewsFeedInfoWrapper>& item) = 0;
};

} // namespace tw
