// The controller of the running game: it starts each run, keeps the values of the player's session, and restarts.
#pragma once

#include "base/Delegate.h"
#include "base/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

class IGameController : public virtual Object {
public:
    /// On the bus, once the data and the bundles are there and just before the servers are connected.
    static constexpr char EventFinishedLoading[] = "GameController.FinishedLoading";

    /// The name that the back end gave itself, or else the packaged one.
    virtual std::string serverConfigurationName() const = 0;

    /// Absent until the player has chosen whether to allow push notifications.
    virtual std::optional<bool> pushNotificationAvailability() const = 0;
    /// Registers or unregisters the device. The caller saves the local settings.
    virtual void setPushNotificationAvailability(bool available) = 0;

    // From the answer to the web login; empty or zero before it.
    virtual std::string userId() const = 0;
    virtual std::string version() const = 0;
    virtual int sessionNumber() const = 0;
    virtual std::int64_t regDate() const = 0;
    virtual std::int64_t nowDate() const = 0;
    virtual std::string currentBundlesPart() const = 0;
    virtual std::string userCountry() const = 0;
    virtual int paidType() const = 0;
    virtual bool subscriptionAvailable() const = 0;
    virtual bool useOndrelHelp() const = 0;

    /// Behind the fader, makes the region the only screen.
    virtual void startRegion(const std::string& regionMissionId) = 0;
    /// Loads the bundles of a part behind the splash screen, and then calls one of the two actions.
    virtual void downloadBundles(const std::string& bundlesPart, Action<> onDone, Action<> onError, bool showFader,
                                 bool removeSplashScreenAfterDownload) = 0;
    /// For a download that failed during play: it ends in the dialog that restarts the game.
    virtual void showSplashScreenWithError() = 0;

    /// The bootstrap screen begins each run with `reset` and `connect`.
    virtual void connect() = 0;
    virtual void reset() = 0;
    /// Closes the connections and opens the bootstrap screen. The arguments only go to the log and the statistics.
    virtual void restartTheGame(bool isHardReconnect, const std::string& reason, int suspendTime = 0) = 0;
    // There is no operation that shows the phone's reconnect message in the fatal dialog: nothing would call it. The
    // phone's hook restarts the game itself (`PhoneUtilityInitializer::reconnect`), as the dialog's button would, so
    // a dialog in between would only ask the player for the tap that the phone has already given.
    virtual void shutdown() = 0;
    // Tests of `serverConfigurationName`.
    virtual bool isProdServer() const = 0;
    virtual bool isDevServer() const = 0;
    virtual bool isAutoServer() const = 0;
    virtual bool isGameOnPause() const = 0;
    virtual void quit() = 0;
};

} // namespace tw
