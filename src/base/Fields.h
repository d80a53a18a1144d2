#pragma once

#include "base/Type.h"

/// Field tables: each class names its fields once, in its source file, and every algorithm over fields reads that
/// table. The header declares it with a macro of Record.h.
///
///     TW_FIELDS(GearData, item_id, tier, equipped);       // fields, and methods to call by name
///     TW_ENUM_VALUES(Rarity, common, rare, epic);
///     TW_STRUCT_FIELDS(Padding, left, right);
///
///     TW_TABLE(RewardItem) {                              // the long form
///         TW_MEMBERS(_icon, _amount, onShown);
///         TW_OPTIONAL(_glow);                             // references that a template may leave unbound
///         table.member("max-count", &RewardItem::most);  // a key that is no identifier
///         table.parser(&parseRewardItem);
///     }
///
/// The classes that fields point to must be complete where the table is written.

namespace tw {

template <class T>
const Type& typeOf();

namespace detail {

/// Types live as long as the process, so that nothing depends on the order of static destruction.
template <class Description>
const Type& onlyInstance() {
    static const Type& type = *new Description();
    return type;
}

template <class T>
Type::ValueOperations valueOperations() {
    Type::ValueOperations operations;
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
        operations.reset = [](void* value) { *static_cast<T*>(value) = T(); };
        operations.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return operations;
}

template <class T>
constexpr Kind plainKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        return Kind::Int;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return Kind::Long;
    } else if constexpr (std::is_same_v<T, float>) {
        return Kind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::Text;
    } else if constexpr (std::is_same_v<T, Json>) {
        return Kind::Json;
    } else {
        static_assert(!std::is_enum_v<T>, "Declare the enumeration with TW_ENUM");
        static_assert(!std::is_arithmetic_v<T>, "A number field is an int, an std::int64_t, a float or a double");
        return Kind::Opaque;
    }
}

template <class T>
struct Described final : Type {
    Described() : Type(plainKind<T>(), typeid(T), valueOperations<T>()) {}
};

template <class T>
struct Described<std::optional<T>> final : OptionalType {
    using Value = std::optional<T>;
    Described() : OptionalType(Kind::Optional, typeid(Value), valueOperations<Value>()) {}

    const Type& valueType() const override { return typeOf<T>(); }
    Slot value(void* optional) const override {
        Value& held = *static_cast<Value*>(optional);
        return {&valueType(), held ? &*held : nullptr};
    }
    Slot ensure(void* optional) const override {
        Value& held = *static_cast<Value*>(optional);
        return {&valueType(), held ? &*held : &held.emplace()};
    }
};

template <class T>
struct Described<List<T>> final : ListType {
    static_assert(!std::is_same_v<T, bool>, "The items of a List<bool> have no address: use List<int>");
    using Value = List<T>;
    Described() : ListType(Kind::List, typeid(Value), valueOperations<Value>()) {}

    const Type& itemType() const override { return typeOf<T>(); }
    int size(const void* list) const override { return static_cast<const Value*>(list)->count(); }
    Slot at(void* list, int index) const override { return {&itemType(), &(*static_cast<Value*>(list))[index]}; }
    Slot append(void* list) const override { return {&itemType(), &static_cast<Value*>(list)->emplace_back()}; }
    void removeAt(void* list, int index) const override { static_cast<Value*>(list)->removeAt(index); }
};

template <class T>
struct Described<StringMap<T>> final : MapType {
    using Value = StringMap<T>;
    Described() : MapType(Kind::Map, typeid(Value), valueOperations<Value>()) {}
    static Value& of(const void* map) { return *static_cast<Value*>(const_cast<void*>(map)); }

    const Type& valueType() const override { return typeOf<T>(); }
    int size(const void* map) const override { return of(map).count(); }
    const std::string& keyAt(const void* map, int index) const override { return of(map).entryAt(index).first; }
    Slot valueAt(void* map, int index) const override { return {&valueType(), &of(map).entryAt(index).second}; }
    Slot find(void* map, std::string_view key) const override { return {&valueType(), of(map).find(key)}; }
    Slot ensure(void* map, std::string_view key) const override { return {&valueType(), &of(map)[key]}; }
    void erase(void* map, std::string_view key) const override { of(map).erase(key); }
};

template <class Value, class T, Kind kKind>
struct DescribedPointer : PointerType {
    DescribedPointer() : PointerType(kKind, typeid(Value), valueOperations<Value>()) {}

    const ClassType& target() const override { return T::staticType(); }
    const std::type_info& targetId() const override { return typeid(T); }
    bool accepts(Object* object) const override { return dynamic_cast<T*>(object) != nullptr; }
    Object* get(const void* pointer) const override {
        return const_cast<std::remove_const_t<T>*>(static_cast<const Value*>(pointer)->get());
    }
    bool set(void* pointer, Object* object) const override {
        T* target = dynamic_cast<T*>(object);
        *static_cast<Value*>(pointer) = Value(target);
        return target || !object;
    }
};

template <class T>
struct Described<Ptr<T>> final : DescribedPointer<Ptr<T>, T, Kind::Pointer> {};

template <class T>
struct Described<Weak<T>> final : DescribedPointer<Weak<T>, T, Kind::Reference> {};

template <class E>
const EnumType& makeEnumType(List<EnumType::Member> members) {
    const EnumType::Access access{
        [](const void* value) { return static_cast<std::int64_t>(*static_cast<const E*>(value)); },
        [](void* value, std::int64_t number) { *static_cast<E*>(value) = static_cast<E>(number); }};
    return *new EnumType(typeid(E), valueOperations<E>(), access, std::move(members));
}

template <class Pointer>
MemberPointer eraseMember(Pointer pointer) {
    MemberPointer erased;
    std::memcpy(erased.bytes, &pointer, sizeof pointer);
    return erased;
}

template <class Pointer>
Pointer restoreMember(const MemberPointer& erased) {
    Pointer pointer;
    std::memcpy(&pointer, erased.bytes, sizeof pointer);
    return pointer;
}

// The commonest tables are compiled once, in Fields.cpp.
extern template const Type& onlyInstance<Described<std::string>>();
extern template const Type& onlyInstance<Described<std::optional<std::string>>>();
extern template const Type& onlyInstance<Described<std::optional<int>>>();
extern template const Type& onlyInstance<Described<List<std::string>>>();
extern template const Type& onlyInstance<Described<List<int>>>();
extern template const Type& onlyInstance<Described<StringMap<std::string>>>();
extern template const Type& onlyInstance<Described<StringMap<int>>>();

} // namespace detail

template <class T>
const Type& typeOf() {
    if constexpr (requires(T * value) { describeType(value); }) {
        return describeType(static_cast<T*>(nullptr));
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return T::staticType();
    } else {
        return detail::onlyInstance<detail::Described<T>>();
    }
}

template <class T>
Slot slotOf(T& value) {
    return {&typeOf<T>(), &value};
}

/// Builds the `ClassType` of `T`.
template <class T>
class FieldTable {
public:
    using Self = T;

    static const ClassType& build(const char* name, void (*describe)(FieldTable&)) {
        constexpr bool kIsObject = std::is_base_of_v<Object, T>;
        Type::ValueOperations operations;
        if constexpr (!kIsObject) {
            operations = detail::valueOperations<T>();
        }
        FieldTable table(*new ClassType(typeid(T), name, operations));
        if constexpr (kIsObject) {
            using Base = typename T::TableBase;
            table._type.extend(Base::staticType(), &toBase<decltype(tableClassOf(&Base::fields))>);
            if constexpr (std::is_default_constructible_v<T>) {
                table._type._create = []() -> Ptr<Object> { return make<T>(); };
            }
        }
        describe(table);
        return table._type;
    }

    template <class Value, class Class, std::enable_if_t<!std::is_function_v<Value>, int> = 0>
    void member(const char* name, Value Class::*pointer, bool optional = false) {
        const auto locate = [](void* instance, const MemberPointer& member) -> void* {
            return &(static_cast<T*>(instance)->*detail::restoreMember<Value Class::*>(member));
        };
        _type.addField(name, {{}, &typeOf<Value>, &_type, detail::eraseMember(pointer), locate, optional});
    }

    template <class R, class Class>
    void member(const char* name, R (Class::*pointer)()) {
        const auto call = [](void* instance, const MemberPointer& member, const void*) {
            (static_cast<T*>(instance)->*detail::restoreMember<R (Class::*)()>(member))();
        };
        _type.addMethod(name, {{}, nullptr, &_type, detail::eraseMember(pointer), call});
    }

    template <class R, class Class, class Parameter>
    void member(const char* name, R (Class::*pointer)(Parameter)) {
        using Value = std::decay_t<Parameter>;
        const auto call = [](void* instance, const MemberPointer& member, const void* argument) {
            const auto method = detail::restoreMember<R (Class::*)(Parameter)>(member);
            (static_cast<T*>(instance)->*method)(*static_cast<const Value*>(argument));
        };
        _type.addMethod(name, {{}, &typeOf<Value>, &_type, detail::eraseMember(pointer), call});
    }

    /// A custom reader of one whole record from a raw JSON value.
    void parser(Ptr<T> (*parse)(const Json&)) { _type._parser = parse; }

    /// A custom reader of a whole list of these records from a raw JSON value.
    void listParser(List<Ptr<T>> (*parse)(const Json&)) {
        _type._listParser = [parse](const Json& data) {
            return parse(data).map([](const Ptr<T>& item) -> Ptr<Object> { return item; });
        };
    }

private:
    explicit FieldTable(ClassType& type) : _type(type) {}

    /// A named base may have no table of its own; then its nearest base with one is extended.
    template <class Class>
    static Class* tableClassOf(Instance (Class::*)());

    template <class BasePointer>
    static void* toBase(void* instance) {
        return static_cast<BasePointer>(static_cast<T*>(instance));
    }

    ClassType& _type;
};

/// The name of an enumeration's member, or its number as text when it has none.
template <class E>
std::string enumName(E value) {
    return describeType(static_cast<E*>(nullptr)).nameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> enumFromName(std::string_view name, bool ignoreCase = false) {
    const std::optional<std::int64_t> value = describeType(static_cast<E*>(nullptr)).valueOf(name, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

/// All members, in declaration order.
template <class E>
List<E> enumValues() {
    const List<EnumType::Member>& members = describeType(static_cast<E*>(nullptr)).members();
    return members.map([](const EnumType::Member& member) { return static_cast<E>(member.value); });
}

} // namespace tw

#define TW_TABLE(Name)                                                                                                 \
    const ::tw::ClassType& Name::staticType() {                                                                        \
        static const ::tw::ClassType& type = ::tw::FieldTable<Name>::build(#Name, &Name::describe);                    \
        return type;                                                                                                   \
    }                                                                                                                  \
    ::tw::Instance Name::fields() {                                                                                    \
        return {&staticType(), this};                                                                                  \
    }                                                                                                                  \
    void Name::describe([[maybe_unused]] ::tw::FieldTable<Name>& table)

#define TW_MEMBERS(...) TW_FOR_EACH(TW_ADD_MEMBER, __VA_ARGS__) static_assert(true)
#define TW_OPTIONAL(...) TW_FOR_EACH(TW_ADD_OPTIONAL, __VA_ARGS__) static_assert(true)

#define TW_FIELDS(Name, ...)                                                                                           \
    TW_TABLE(Name) {                                                                                                   \
        TW_MEMBERS(__VA_ARGS__);                                                                                       \
    }                                                                                                                  \
    static_assert(true)

#define TW_STRUCT_FIELDS(Name, ...)                                                                                    \
    const ::tw::ClassType& describeType(Name*) {                                                                       \
        static const ::tw::ClassType& type =                                                                           \
            ::tw::FieldTable<Name>::build(#Name, [](::tw::FieldTable<Name>& table) { TW_MEMBERS(__VA_ARGS__); });      \
        return type;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

#define TW_ENUM_VALUES(Name, ...)                                                                                      \
    const ::tw::EnumType& describeType(Name*) {                                                                        \
        using Described = Name;                                                                                        \
        static const ::tw::EnumType& type =                                                                            \
            ::tw::detail::makeEnumType<Name>({TW_FOR_EACH(TW_ENUM_MEMBER, __VA_ARGS__)});                              \
        return type;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

#define TW_ADD_MEMBER(name) table.member(#name, &std::remove_reference_t<decltype(table)>::Self::name);
#define TW_ADD_OPTIONAL(name) table.member(#name, &std::remove_reference_t<decltype(table)>::Self::name, true);
#define TW_ENUM_MEMBER(name) {#name, static_cast<std::int64_t>(Described::name)},

// Applies a macro to each of up to 130 arguments: every nested TW_RESCAN lets the recursion take more steps.
#define TW_FOR_EACH(macro, ...) __VA_OPT__(TW_RESCAN(TW_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TW_FOR_EACH_STEP(macro, first, ...)                                                                            \
    macro(first) __VA_OPT__(TW_FOR_EACH_AGAIN TW_PARENTHESES(macro, __VA_ARGS__))
#define TW_FOR_EACH_AGAIN() TW_FOR_EACH_STEP
#define TW_PARENTHESES ()
#define TW_RESCAN(...) TW_RESCAN3(TW_RESCAN3(TW_RESCAN3(TW_RESCAN3(__VA_ARGS__))))
#define TW_RESCAN3(...) TW_RESCAN2(TW_RESCAN2(TW_RESCAN2(TW_RESCAN2(__VA_ARGS__))))
#define TW_RESCAN2(...) TW_RESCAN1(TW_RESCAN1(TW_RESCAN1(TW_RESCAN1(TW_RESCAN1(TW_RESCAN1(TW_RESCAN1(__VA_ARGS__)))))))
#define TW_RESCAN1(...) __VA_ARGS__
