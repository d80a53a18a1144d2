/*
 * Keeps a list of holders and makes the object active exactly when that list is empty, checking
 * again after each change.
 */
#include "game/gui/controls/locks/Disabler.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(Disabler, _disablers);

Ref<Disabler> Disabler::init(ObjectArg target, List<int> disablers) {
    const Ref<Disabler> disabler = target->getOrAddComponent<Disabler>();
    disabler->_disablers = std::move(disablers);
    disabler->checkEnabled();
    return disabler;
}

void Disabler::toggle(int holder, bool allow) {
    if (allow) {
        _disablers.remove(holder);
    } else if (!_disablers.contains(holder)) {
        // Listed once however often it disables, so a single allow releases it.
        _disablers.push_back(holder);
    }
    checkEnabled();
}

void Disabler::checkEnabled() {
    object()->setActive(_disablers.empty());
}

} // namespace tw
