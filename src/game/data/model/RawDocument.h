#pragma once

// Keeps the untyped twin of a typed document in step with it.

#include "base/Json.h"

namespace tw {

class Type;

namespace RawDocument {

/// Merges the diff into the tree. A tree has only maps, in which "-key" drops the whole entry and a plain list is
/// appended to; where `type` says that a node is a record, its fields follow the rules of records instead.
void merge(Json& tree, const Json& diff, const Type& type);

/// The diff that makes `tree` equal to `wanted`, the whole document as the server holds it, and changes no more of the
/// typed document than differs: equal parts are left out, so that the records there keep their identity. A part that
/// differs is sent whole, and one that the server lacks is dropped from a map or cleared in a record.
Json difference(const Json& tree, const Json& wanted, const Type& type);

} // namespace RawDocument

} // namespace tw
