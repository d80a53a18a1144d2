/*
 * Reports a parameter read as the wrong type, naming what was wanted and what is held.
 */
#include "game/core/Payload.h"

namespace tw {

void Payload::throwNotA(const std::type_info& wanted) const {
    const std::string held = empty() ? "nothing" : typeName(_object ? typeid(*_object.get()) : _value.type());
    throw Error("Expected a parameter of type " + typeName(wanted) + " but got " + held);
}

} // namespace tw
