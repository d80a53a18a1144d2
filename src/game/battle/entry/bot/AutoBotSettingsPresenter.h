#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the bot's settings, if the player has the bot.
class AutoBotSettingsPresenter : public virtual Object {
public:
    void showSettings();
};

} // namespace tw
