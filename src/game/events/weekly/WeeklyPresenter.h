#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace tw {

struct GOHero;
struct MapObjectWeekly;

/// Shows the window of the weekly confrontation.
class WeeklyPresenter : public virtual Object {
public:
    /// Without enemies it shows placeholders.
    void init(const Ptr<MapObjectWeekly>& mapObjectWeekly, const List<Ptr<GOHero>>& enemies);
};

} // namespace tw
