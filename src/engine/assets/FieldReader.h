#pragma once

#include "base/Type.h"
#include "engine/assets/ContentNode.h"

#include <functional>

namespace tw {

class SceneObject;

/// Reads content into fields through their tables: numbers, text, enumerations by name, vectors, rotations (as Euler
/// angles), colours, rectangles, lists, maps, structures, records, and assets by name. Errors carry file and line.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    /// A key names a field with or without its leading "_". An unknown key is an error, unless it is `ignoredKey`.
    void readFields(const ContentNode& map, Instance instance, std::string_view ignoredKey = {});
    void readField(const ContentNode& member, Instance instance);
    void read(const ContentNode& node, Slot slot);

    static const Field* findField(const ClassType& type, std::string_view key);
    /// By name or number.
    static int readLayer(const ContentNode& node);

protected:
    /// The object itself or its first component that the pointer can hold; null when there is none.
    static Object* findTarget(SceneObject& object, const PointerType& pointer);

    /// A `Ref` or a list of them. Only a template can say where these lead; elsewhere they name templates.
    virtual void readReferences(const ContentNode& node, Slot slot);

private:
    void readList(const ContentNode& node, Slot slot);
    void readPointer(const ContentNode& node, Slot slot);
};

using ValueReader = std::function<void(const ContentNode& node, void* value)>;
void addValueReader(const std::type_info& type, ValueReader reader);

/// Teaches content a further field type, or a shorter form of one: `read` takes a `const ContentNode&`, returns a T.
template <class T, class Read>
void addValueReader(Read read) {
    addValueReader(typeid(T), [read](const ContentNode& node, void* value) { *static_cast<T*>(value) = read(node); });
}

} // namespace tw
