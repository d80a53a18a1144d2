#pragma once

#include "base/Object.h"

namespace tw {

/// Opens the settings.
class SettingsWindowPresenter : public virtual Object {
public:
    SettingsWindowPresenter();
};

} // namespace tw
