/*
 * Announces the back key on the event bus, and sets the event system's drag and click rules once
 * at start.
 */
#include "game/gui/core/input/InputManager.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"

namespace tw {

TW_TABLE(InputManager) {}
TW_FIELDS(EventSystemCustomizer, _dragThreshold);

void InputManager::frameUpdate() {
    if (Input::keyDown(Key::Escape)) {
        _eventDispatcher->executeEvent(GlobalEventsName::BackButtonPressed);
    }
}

void EventSystemCustomizer::whenStarted() {
    constexpr float kReferenceDpi = 160;
    // A threshold of 10 at 320 dpi gives 10 * 320 / 160 = 20 pixels. At 120 dpi it gives 7, and
    // the maximum below keeps 10.
    const int scaled = truncateToInt(static_cast<float>(_dragThreshold) * Screen::dpi() / kReferenceDpi);
    EventSystem::current().pixelDragThreshold = std::max(_dragThreshold, scaled);
    EventSystem::current().firstFingerClicksOnly = true;
}

} // namespace tw
