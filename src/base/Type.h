#pragma once

#include "base/Delegate.h"
#include "base/Record.h"

/// Run-time descriptions of the types that fields can have. The merge, JSON, templates, cloning and animation are
/// ordinary functions over these.

namespace tw {

class Json;

enum class Kind {
    Bool,
    Int,  ///< `int`
    Long, ///< `std::int64_t`
    Float,
    Double,
    Text,      ///< `std::string`
    Json,      ///< an untyped `Json` value
    Enum,      ///< `EnumType`
    Optional,  ///< `OptionalType`
    List,      ///< `ListType`
    Map,       ///< `MapType`
    Pointer,   ///< `PointerType`, a `Ptr`
    Reference, ///< `PointerType`, a `Ref` or `Weak`
    Class,     ///< `ClassType`, held by value
    Opaque,    ///< anything else: it can be reset, copied and recognised with `Type::is`
};

class Type {
public:
    /// Null where the type cannot be made or assigned.
    struct ValueOperations {
        void (*reset)(void* value) = nullptr;
        void (*copy)(void* to, const void* from) = nullptr;
    };

    Type(Kind kind, const std::type_info& id, ValueOperations operations);
    Type(const Type&) = delete;
    virtual ~Type();

    Kind kind() const { return _kind; }
    const std::type_info& id() const { return _id; }
    virtual std::string name() const;

    template <class T>
    bool is() const {
        return _id == typeid(T);
    }

    /// This type as the class that its kind names; throws for another class.
    template <class Description>
    const Description& as() const {
        return dynamic_cast<const Description&>(*this);
    }

    /// Gives the value its zero: 0, empty, absent.
    void reset(void* value) const;
    /// Plain assignment: pointers are shared, not cloned.
    void copy(void* to, const void* from) const;

private:
    Kind _kind;
    const std::type_info& _id;
    ValueOperations _operations;
};

/// A place that holds a value of a described type: a field, a list item, a map entry.
struct Slot {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    Kind kind() const { return type->kind(); }
    void reset() const { type->reset(address); }

    /// The value itself; throws unless it is exactly a `T`.
    template <class T>
    T& as() const {
        return *static_cast<T*>(checkedAddress(typeid(T)));
    }

    void* checkedAddress(const std::type_info& wanted) const;
};

class EnumType final : public Type {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };
    struct Access {
        std::int64_t (*get)(const void* value);
        void (*set)(void* value, std::int64_t number);
    };

    EnumType(const std::type_info& id, ValueOperations operations, Access access, List<Member> members);

    /// In declaration order.
    const List<Member>& members() const { return _members; }
    std::optional<std::int64_t> valueOf(std::string_view name, bool ignoreCase = false) const;
    /// The member's name, or the number as text when no member has it.
    std::string nameOf(std::int64_t value) const;

    std::int64_t get(const void* value) const { return _access.get(value); }
    void set(void* value, std::int64_t number) const { _access.set(value, number); }

private:
    Access _access;
    List<Member> _members;
};

class OptionalType : public Type {
public:
    using Type::Type;
    virtual const Type& valueType() const = 0;
    /// An empty slot when the value is absent.
    virtual Slot value(void* optional) const = 0;
    /// The value, made first when it is absent.
    virtual Slot ensure(void* optional) const = 0;
};

class ListType : public Type {
public:
    using Type::Type;
    virtual const Type& itemType() const = 0;
    virtual int size(const void* list) const = 0;
    virtual Slot at(void* list, int index) const = 0;
    /// Appends a zero item and returns it.
    virtual Slot append(void* list) const = 0;
    virtual void removeAt(void* list, int index) const = 0;
};

/// An `OrderedMap` from text.
class MapType : public Type {
public:
    using Type::Type;
    virtual const Type& valueType() const = 0;
    virtual int size(const void* map) const = 0;
    virtual const std::string& keyAt(const void* map, int index) const = 0;
    virtual Slot valueAt(void* map, int index) const = 0;
    /// An empty slot when the key is missing.
    virtual Slot find(void* map, std::string_view key) const = 0;
    /// The entry, added as zero when it is missing.
    virtual Slot ensure(void* map, std::string_view key) const = 0;
    virtual void erase(void* map, std::string_view key) const = 0;
};

class PointerType : public Type {
public:
    using Type::Type;
    /// The table of the class pointed to, or of its nearest base that has one.
    virtual const ClassType& target() const = 0;
    virtual const std::type_info& targetId() const = 0;
    virtual bool accepts(Object* object) const = 0;
    virtual Object* get(const void* pointer) const = 0;
    /// False, with the pointer left empty, when the object is of another class.
    virtual bool set(void* pointer, Object* object) const = 0;
};

/// A pointer to a data member or a method, with its type erased.
struct MemberPointer {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
};

struct Field {
    /// The member's name; one that ends in "_" because it is a keyword (`class_`) loses that.
    std::string name;
    const Type& (*typeGetter)();
    const ClassType* owner;
    MemberPointer member;
    void* (*locate)(void* instance, const MemberPointer& member);
    /// A reference that a template may leave unbound.
    bool optional = false;

    const Type& type() const { return typeGetter(); }
};

/// A method with no parameter or one, callable by name (from an animation clip, say).
struct Method {
    std::string name;
    /// Null for a method without a parameter.
    const Type& (*parameterType)();
    const ClassType* owner;
    MemberPointer member;
    void (*call)(void* instance, const MemberPointer& member, const void* argument);
};

/// The field table of a class, record or structure.
class ClassType final : public Type {
public:
    using Parser = Delegate<Ptr<Object>(const Json&)>;
    using ListParser = Delegate<List<Ptr<Object>>(const Json&)>;

    ClassType(const std::type_info& id, std::string name, ValueOperations operations);

    std::string name() const override { return _name; }
    const ClassType* base() const { return _base; }
    bool derivesFrom(const ClassType& other) const;

    /// The base's fields first; a field that shadows one of the base takes its place.
    const List<Field>& fields() const { return _fields; }
    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name) const;

    /// False for structures, abstract classes and those without a public default constructor.
    bool canCreate() const { return _create != nullptr; }
    Ptr<Object> create() const;

    /// Custom readers of a whole record, and of a whole list of such records; inherited, and empty when there is none.
    const Parser& parser() const { return _parser; }
    const ListParser& listParser() const { return _listParser; }

private:
    template <class T>
    friend class FieldTable;
    friend struct Instance;

    void extend(const ClassType& base, void* (*toBase)(void*));
    void addField(std::string_view name, Field field);
    void addMethod(std::string_view name, Method method);

    std::string _name;
    const ClassType* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    Ptr<Object> (*_create)() = nullptr;
    List<Field> _fields;
    StringMap<int> _fieldPositions;
    StringMap<Method> _methods;
    Parser _parser;
    ListParser _listParser;
};

/// An object or structure together with its field table: `object->fields()`, or `Instance::of(slot)`.
struct Instance {
    const ClassType* type = nullptr;
    void* address = nullptr;

    /// What a slot of kind Class, Pointer or Reference holds; empty for an empty pointer or another kind.
    static Instance of(Slot slot);

    explicit operator bool() const { return address != nullptr; }
    Slot slot(const Field& field) const;
    /// An empty slot when there is no such field.
    Slot slot(std::string_view name) const;
    /// `argument` points to a value of the method's parameter type.
    void call(const Method& method, const void* argument = nullptr) const;

private:
    void* addressAs(const ClassType* base) const;
};

} // namespace tw
