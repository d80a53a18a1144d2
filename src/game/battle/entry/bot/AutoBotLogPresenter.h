#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the bot's log.
class AutoBotLogPresenter : public virtual Object {
public:
    AutoBotLogPresenter();
};

} // namespace tw
