/*
 * Keeps one list of enabled drivers and advances each by its own clock and speed. Drivers join
 * when enabled and are swept out after a pass if they are gone or inactive. `_scheduled` mirrors
 * membership, so a driver switched off and on between sweeps is not listed twice.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/scene/Console.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace tw {
namespace {

List<Ref<AnimationDriver>>& scheduled() {
    static List<Ref<AnimationDriver>> drivers;
    return drivers;
}

} // namespace

TW_ENUM_VALUES(AnimationUpdateMode, Auto, Scaled, Unscaled);
TW_FIELDS(AnimationDriver, updateMode, speed);

void AnimationDriver::advanceAll() {
    // By index: a clip may switch on other drivers, and they must be posed before this frame is drawn.
    for (int i = 0; i < scheduled().count(); ++i) {
        // The strong pointer keeps the driver alive while its own clip runs, even if an event lets
        // go of it.
        const Ptr<AnimationDriver> driver = scheduled()[i].lock();
        if (!driver || !driver->isActiveAndEnabled()) {
            continue;
        }
        try {
            driver->advance(driver->frameSeconds() * driver->speed);
        } catch (...) {
            Console::exception("animating " + driver->fields().type->name());
        }
    }
    // Removal waits until the loop is over, since it would shift the indices. Clearing
    // `_scheduled` lets `whenEnabled` list the driver again.
    scheduled().removeIf([](const Ref<AnimationDriver>& driver) {
        if (driver) {
            driver->_scheduled = driver->isActiveAndEnabled();
        }
        return !driver || !driver->_scheduled;
    });
}

void AnimationDriver::forgetAll() {
    scheduled().clear();
}

void AnimationDriver::whenEnabled() {
    if (!std::exchange(_scheduled, true)) {
        scheduled().push_back(this);
    }
}

float AnimationDriver::frameSeconds() const {
    const bool unscaled = updateMode == AnimationUpdateMode::Auto ? static_cast<bool>(transform().as<RectTransform>())
                                                                  : updateMode == AnimationUpdateMode::Unscaled;
    return unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

} // namespace tw
