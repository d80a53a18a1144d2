#pragma once

#include "base/Object.h"

namespace tw {

enum class ClanLogFilter;

/// Opens the log of the player's clan.
class ClanLogPresenter : public virtual Object {
public:
    ClanLogPresenter();

    void setFilter(ClanLogFilter filter);
};

} // namespace tw
