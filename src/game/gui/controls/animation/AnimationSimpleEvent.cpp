/*
 * Raises onEvent with the text that a clip passes to fireEvent.
 */
#include "game/gui/controls/animation/AnimationSimpleEvent.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(AnimationSimpleEvent, fireEvent);

void AnimationSimpleEvent::fireEvent(const std::string& param) {
    onEvent(param);
}

} // namespace tw
