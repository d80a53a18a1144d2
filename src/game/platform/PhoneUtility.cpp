#include "game/platform/PhoneUtility.h"

#include "base/Clock.h"
#include "engine/assets/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/services/OutsideServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/ISettings.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/platform/SharedState.h"

namespace tw {
namespace {

constexpr char kLoadIconTemplate[] = "Kit/Spinner";

/// This device has no loading icon of its own, so it is drawn here as the system would draw it: above everything,
/// the fader included, in the place that the game asked for.
struct LoadIcon : virtual Object {
    void draw(int width, int height, int rightPadding, int bottomPadding) {
        const Ref<Canvas> top = GUICanvasGlobalContainer::toppingContainer();
        if (!top) {
            return;
        }
        const float unitsPerPixel = Canvas::kReferenceHeight / static_cast<float>(Screen::height());
        const Ref<RectTransform> rect = RectTransform::of(Templates::instantiate(kLoadIconTemplate, top->object()));
        rect->object()->setName("SystemLoadIcon");
        rect->setAnchors({1, 0}, {1, 0});
        rect->setPivot({0.5f, 0.5f});
        rect->setSizeDelta(Vec2(static_cast<float>(width), static_cast<float>(height)) * unitsPerPixel);
        rect->setAnchoredPosition(Vec2(static_cast<float>(-rightPadding), static_cast<float>(bottomPadding)) *
                                  unitsPerPixel);
        rect->object()->setAsLastSibling();
        drawn = rect->object()->getOrAddComponent<CanvasGroup>();
    }

    void erase() {
        if (const Ref<CanvasGroup> icon = std::exchange(drawn, nullptr)) {
            icon->object()->destroy();
        }
    }

    bool shown = false;
    Ref<CanvasGroup> drawn;
};

} // namespace

float PhoneUtility::getVolumeValue() {
    return service<IPhone>()->volume();
}

// From the injected clock, which knows the device's offset: the phone's and the game's notion of local time stay one.
int PhoneUtility::getLocalTimeOffset() {
    return static_cast<int>(service<IClock>()->utcOffset().wholeSeconds());
}

// The device's region is the second part of its locale ("pt-BR").
std::string PhoneUtility::getRegion() {
    const std::string locale = Device::locale();
    const std::size_t dash = locale.find('-');
    return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

// Asked of the phone, which answers empty where the platform keeps no search attribution, as this one does.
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
    LoadIcon& icon = sharedState<LoadIcon>();
    icon.erase();
    icon.shown = true;
    service<IPhone>()->showLoadIcon(animationSleepMs, iconWidth, iconHeight, rightPadding, bottomPadding);
    icon.draw(iconWidth, iconHeight, rightPadding, bottomPadding);
}

void LoadIconPluginApi::setIconAlpha(float alpha) {
    LoadIcon& icon = sharedState<LoadIcon>();
    if (icon.shown) {
        service<IPhone>()->setLoadIconAlpha(alpha);
        if (icon.drawn) {
            icon.drawn->setAlpha(alpha);
        }
    }
}

void LoadIconPluginApi::stopAnimation() {
    LoadIcon& icon = sharedState<LoadIcon>();
    if (std::exchange(icon.shown, false)) {
        service<IPhone>()->removeLoadIcon();
    }
    icon.erase();
}

} // namespace tw
