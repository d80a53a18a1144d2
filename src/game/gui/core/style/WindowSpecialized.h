#pragma once

#include "base/Record.h"
#include "game/data/store/SplashColorSet.h"

namespace tw {

/// The section of the game that a window belongs to, which gives it its colours and emblems.
enum class WindowSpecialized {
    None,
    Systems,
    Pvp,
    Collection,
    Shop,
    High,
    Pve,
    Clan,
    Top,
    MainQuests,
    Achievements,
    HardMode,
    News,
    Ship,
    Subscription,
    BattlePass,
};
TW_ENUM(WindowSpecialized);

class IGUISpecialized : public virtual Object {
public:
    virtual void setWindowSpecialized(WindowSpecialized section) = 0;
};

} // namespace tw
