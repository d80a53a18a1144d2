#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Weak.h"

#include <cstdint>
#include <optional>
#include <string>

/// What a header needs to declare that a type has a field table. The tables themselves are written in source files,
/// with Fields.h.

namespace tw {

class EnumType;

template <class T>
class FieldTable;

/// The base of plain data records. They are counted and shared: identity matters.
struct Record : virtual Object {};

} // namespace tw

/// Inside a class derived from `Object`: `TW_CLASS(Name, Base);`, where `Base` is the class whose table this one
/// extends (`Object` for none). It leaves the access public.
#define TW_CLASS(Name, Base)                                                                                           \
public:                                                                                                                \
    using TableBase = Base;                                                                                            \
    static const ::tw::ClassType& staticType();                                                                        \
    ::tw::Instance fields() override;                                                                                  \
    static void describe(::tw::FieldTable<Name>& table)

/// Inside a record: `TW_RECORD(Name);`, or `TW_RECORD(Name, Base);` for one that extends another record.
#define TW_RECORD(Name, ...) TW_CLASS(Name, TW_FIRST(__VA_ARGS__ __VA_OPT__(, )::tw::Object, ))
#define TW_FIRST(first, ...) first

/// After an enumeration, in its namespace: `TW_ENUM(Name);`.
#define TW_ENUM(Name) const ::tw::EnumType& describeType(Name*)

/// After a plain value structure (not an `Object`), in its namespace: `TW_STRUCT(Name);`.
#define TW_STRUCT(Name) const ::tw::ClassType& describeType(Name*)
