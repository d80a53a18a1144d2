/*
 * Hooks an action to another object's button and unhooks it when this component goes. The button
 * given to init must exist.
 */
#include "game/gui/controls/buttons/AddButtonListener.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_TABLE(AddButtonListener) {}

void AddButtonListener::init(const Ref<Button>& underButton, Action<> onUnderButtonClicked) {
    _underButton = underButton;
    _onUnderButtonClicked = std::move(onUnderButtonClicked);
    _underButton->onClick += bind(this, &AddButtonListener::underButtonClicked);
}

void AddButtonListener::underButtonClicked() {
    _onUnderButtonClicked.callIfSet();
}

void AddButtonListener::whenDestroyed() {
    // Empty when init was never called or the button went first; there is nothing to unhook then.
    if (_underButton) {
        _underButton->onClick.removeAll(this);
    }
}

} // namespace tw
