#pragma once

#include "base/Json.h"
#include "base/Type.h"

namespace tw {

/// Dotted paths into JSON trees, whose keys may carry merge commands, and into records. A path that leads nowhere
/// gives null, never an error. For a single key use the accessors of `Json`; for its name, `MergeObject::getFieldName`.
class ObjectUtils {
public:
    ObjectUtils() = delete;

    /// The value at the path. With `ignoreMergeCommand`, each step takes the first of "x", "=x", "+x" and "-x".
    static Json firstByPath(const Json& dictionary, std::string_view path, bool ignoreMergeCommand = true);
    static Json getDictionaryField(const Json& dictionary, std::string_view name, bool ignoreMergeCommand = true);
    /// The values of all members of that name, whatever their commands.
    static List<Json> getDictionaryFields(const Json& dictionary, std::string_view name);
    /// Calls `execute` with every object that the path reaches, whatever commands the keys on the way carry.
    static void forAllByPath(const Json& dictionary, const Action<const Json&>& execute, std::string_view path);

    /// The path of every key of the tree, without commands, each parent before its children. Arrays are not entered.
    static List<std::string> flattenDictionary(const Json& dictionary, std::string_view root = {});
    /// An object from each path to its value, with the commands gathered in front of the path.
    static Json flattenObject(const Json& dictionary, std::string_view root = {});

    template <class T>
    static void combineListDistinct(List<T>& destination, const List<T>& source) {
        for (const T& item : source) {
            if (!destination.contains(item)) {
                destination.push_back(item);
            }
        }
    }
    static void combineDictionaryDistinct(Json& destination, const Json& source);
    /// The array's objects by the text of their key field, which is taken out of them. A repeated key throws.
    static Json listToDictionary(const Json& source, std::string_view keyFieldName);

    /// Any scalar as a 32-bit integer; nothing when it is null, out of range or no whole number in text.
    static std::optional<int> getInt(const Json& item);
    /// The member if it is a 32-bit integer, else 0.
    static int getInt(const Json& dictionary, std::string_view fieldName);

    /// The field at a path through records; an empty slot when it is unknown or absent.
    static Slot fieldByPath(Object& record, std::string_view path);
    /// True when none of the paths is unknown or absent; those that are go to `missingFields`.
    static bool hasRequiredFields(Object& record, const List<std::string>& fields,
                                  List<std::string>* missingFields = nullptr);

    /// A copy, field by field of the tables, that shares nothing with its source. For a tree use `Json::clone`.
    template <class T>
    static Ptr<T> deepCopy(const Ptr<T>& data) {
        return copyGraph(data.get()).template as<T>();
    }

private:
    static Ptr<Object> copyGraph(Object* root);
};

} // namespace tw
