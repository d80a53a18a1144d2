#include "game/gui/controls/buttons/DefaultButton.h"

#include "base/Fields.h"
#include "engine/ui/events/EventSystem.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"

namespace tw {

TW_TABLE(DefaultButton) {}

// The engine's event system always exists (it lives outside any scene), so there is no case without one to skip.
void DefaultButton::setDefaultButton(ObjectArg target) {
    const std::string name = target ? target->name() : "(null)";
    service<ILog>()->LogFormat(LogLevels::Debug, "DefaultButton", "Default button: {0}", name);
    EventSystem::current().setSelectedObject(target);
}

void DefaultButton::whenStarted() {
    _previous = EventSystem::current().selectedObject();
    _holdsSelection = true;
    setDefaultButton(this);
}

// A noted object that has been destroyed since reads as empty, so the selection is then cleared. A button destroyed
// before its first frame never took the selection and has nothing to hand back: setting its empty noted object would
// clear a selection that another default button holds.
void DefaultButton::whenDestroyed() {
    if (_holdsSelection) {
        setDefaultButton(_previous);
    }
}

} // namespace tw
