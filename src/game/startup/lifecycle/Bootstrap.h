// The two objects through which a run of the game begins.
#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// On the bootstrap screen, which opens at the first start and after each restart: clears away what the last run left,
/// and begins the next.
class Bootstrap : public Component {
    TW_CLASS(Bootstrap, Component);

protected:
    void whenStarted() override;

private:
    static void markInstallation();
    static void endLastRun();
};

/// Lets the device's own code restart the game.
class PhoneUtilityInitializer : public Component {
    TW_CLASS(PhoneUtilityInitializer, Component);

public:
    void reconnect(const std::string& message);
};

} // namespace tw
