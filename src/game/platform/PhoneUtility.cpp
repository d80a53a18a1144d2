#include "game/platform/PhoneUtility.h"

#include "base/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/services/OutsideServices.h"
#include "game/core/settings/ISettings.h"
#include "game/platform/SharedState.h"

namespace tw {
namespace {

struct LoadIcon : virtual Object {
    bool shown = false;
};

} // namespace

float PhoneUtility::getVolumeValue() {
    return service<IPhone>()->volume();
}

int PhoneUtility::getLocalTimeOffset() {
    return static_cast<int>(service<IClock>()->utcOffset().wholeSeconds());
}

std::string PhoneUtility::getRegion() {
    const std::string locale = Device::locale();
    const std::size_t dash = locale.find('-');
    return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

std::string PhoneUtility::getiOSAttribution() {
    return service<IPhone>()->searchAttribution();
}

void PhoneUtility::showModalDialog(const std::string& title, const std::string& text, const std::string& button) {
    service<IPhone>()->showModalDialog(title, text, button);
}

bool PhoneUtility::canSleep() {
    return !Device::keepsScreenAwake();
}

void PhoneUtility::setCanSleep(bool canSleep) {
    Device::setKeepScreenAwake(!canSleep);
}

void PhoneUtility::openHelpshiftUpdateHelpURL() {
    Device::openUrl(service<ISettings>()->serviceSettings()->updateHelpUrl);
}

void PhoneUtility::openApplicationInStore(bool) {
    Device::openUrl(service<ISettings>()->serviceSettings()->storePageUrl);
}

void LoadIconPluginApi::startAnimation(int animationSleepMs, int iconWidth, int iconHeight, int rightPadding,
                                       int bottomPadding) {
    sharedState<LoadIcon>().shown = true;
    service<IPhone>()->showLoadIcon(animationSleepMs, iconWidth, iconHeight, rightPadding, bottomPadding);
}

void LoadIconPluginApi::setIconAlpha(float alpha) {
    if (sharedState<LoadIcon>().shown) {
        service<IPhone>()->setLoadIconAlpha(alpha);
    }
}

void LoadIconPluginApi::stopAnimation() {
    if (std::exchange(sharedState<LoadIcon>().shown, false)) {
        service<IPhone>()->removeLoadIcon();
    }
}

} // namespace tw
