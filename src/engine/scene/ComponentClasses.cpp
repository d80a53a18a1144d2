/*
 * Maps class names to class types in one global table that `add` fills and lookups read.
 */
#include "engine/scene/ComponentClasses.h"

#include "base/Type.h"

namespace tw::ComponentClasses {

namespace {

StringMap<const ClassType*> classes;

} // namespace

void add(const ClassType& type) {
    // `tryAdd` fails on a taken name, which is an error only for a different type.
    if (!classes.tryAdd(type.name(), &type) && find(type.name()) != &type) {
        throw Error("Two component classes are named " + type.name());
    }
}

std::vector<const ClassType*> all() {
    return classes.values();
}

const ClassType* find(std::string_view name) {
    return classes.get(name);
}

} // namespace tw::ComponentClasses
