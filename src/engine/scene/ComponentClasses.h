#pragma once

#include <string_view>
#include <vector>

namespace tw {
class ClassType;
}

/// The classes that content may name. Each folder lists its own in one call: `ComponentClasses::add<Image, Button>()`.
namespace tw::ComponentClasses {

/// Adding a class again does nothing; adding another of the same name throws.
void add(const ClassType& type);

template <class... Classes>
void add() {
    (add(Classes::staticType()), ...);
}

std::vector<const ClassType*> all();
/// Null for an unknown name.
const ClassType* find(std::string_view name);

} // namespace tw::ComponentClasses
