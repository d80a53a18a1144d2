// One value of any type, or none: the parameter of a bus event, or something that a caller wants carried along.
//
//     _bus->executeEvent(GlobalEventsName::QuestComplete, questId);
//     void onQuestComplete(const Payload& parameter) { finish(parameter.as<std::string>()); }
//
// Text of any kind is held as a `std::string`. Objects (`Ptr`, `Ref`, `this`) are read back with `object<T>()`, as any
// class that they are; every other value must be read back as exactly the type that went in.
#pragma once

#include "base/Weak.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(const char* text) : _value(std::string(text)) {}
    Payload(std::string_view text) : _value(std::string(text)) {}
    Payload(Object* object) : _object(object) {}
    template <class T>
    Payload(const Ptr<T>& object) : _object(object) {}
    template <class T>
    Payload(const Weak<T>& object) : _object(object.lock()) {}
    template <class T>
    Payload(const std::optional<T>& value) : Payload(value ? Payload(*value) : Payload()) {}
    template <class T, std::enable_if_t<!std::is_pointer_v<T>, int> = 0>
    Payload(T value) : _value(std::move(value)) {}

    bool empty() const { return !_value.has_value() && !_object; }

    /// Null when the value is absent or of another type.
    template <class T>
    const T* find() const {
        return std::any_cast<T>(&_value);
    }

    template <class T>
    T valueOr(T fallback) const {
        const T* value = find<T>();
        return value ? *value : fallback;
    }

    /// Throws when the value is absent or of another type.
    template <class T>
    const T& as() const {
        const T* value = find<T>();
        if (!value)
            throwNotA(typeid(T));
        return *value;
    }

    /// Empty when there is no object, it is no `T`, or it has been destroyed in the meantime.
    template <class T>
    Ptr<T> object() const {
        return _object && !_object->isExpired() ? _object.as<T>() : Ptr<T>();
    }

private:
    [[noreturn]] void throwNotA(const std::type_info& wanted) const;

    std::any _value;
    Ptr<Object> _object;
};

} // namespace tw
