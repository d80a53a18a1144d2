#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the founding of a clan, or, switched to editing, the settings of the player's clan.
class CreateClanPresenter : public virtual Object {
public:
    CreateClanPresenter();

    void ChangeWindowMode(bool isCreate);
};

} // namespace tw
