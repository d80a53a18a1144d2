#pragma once

#include <string>

namespace tw {

/// Small facts and acts of the phone. The phone's own helpers are `IPhone` and `Device`, which each platform
/// implements; there is no bridge that finds native classes by name. This platform's key chain holds nothing, so it has
/// no class.
class PhoneUtility {
public:
    static float getVolumeValue();
    /// In seconds from UTC.
    static int getLocalTimeOffset();
    /// The country's code; empty when unknown.
    static std::string getRegion();
    static std::string getiOSAttribution();
    static void showModalDialog(const std::string& title, const std::string& text, const std::string& button);

    /// False keeps the screen awake.
    static bool canSleep();
    static void setCanSleep(bool canSleep);

    static void openHelpshiftUpdateHelpURL();
    /// This platform has no review inside the game: rating goes through the store's page, with or without the flag.
    static bool inAppReviewAvailable() { return false; }
    static void requestReview() {}
    static void openApplicationInStore(bool withReview = false);
};

/// The loading icon that the system draws above the fader. Sizes are in pixels.
class LoadIconPluginApi {
public:
    static void startAnimation(int animationSleepMs, int iconWidth, int iconHeight, int rightPadding,
                               int bottomPadding);
    /// These two do nothing while no icon is shown.
    static void setIconAlpha(float alpha);
    static void stopAnimation();
};

} // namespace tw
