#pragma once

// Keeps the untyped twin of a typed document in step with it.

#include "base/Json.h"

namespace tw {

class Type;

namespace RawDocument {

/// Merges the diff into the tree. A tree has only maps, in which "-key" drops the whole entry and a plain list is
/// appended to; where `type` says that a node is a record, its fields follow the rules of records instead.
void merge(Json& tree, const Json& diff, const Type& type);

} // namespace RawDocument

} // namespace tw
