#pragma once

#include "base/Format.h"
#include "game/core/json/MergeObject.h"

namespace tw {

/// Builds records, and lists and maps of them, from JSON with the rules of the merge.
class MergeObjectUtility {
public:
    MergeObjectUtility() = delete;

    /// Gives the target back; an empty pointer, with nothing merged, when the diff is no object.
    template <class T>
    static Ptr<T> mergeTo(const Json& diff, const Ptr<T>& target) {
        if (!diff.isObject()) {
            return nullptr;
        }
        MergeObject::mergeObject(*target, diff);
        return target;
    }

    /// Merges into a JSON object or a `StringMap`; false when the diff is no object.
    template <class Map>
    static bool mergeToDictionary(const Json& diff, Map& target) {
        MergeObject::mergeDictionary(target, diff);
        return diff.isObject();
    }

    /// An empty pointer when the diff is no object.
    template <class T>
    static Ptr<T> asObject(const Json& diff) {
        return diff.isObject() ? mergeTo(diff, make<T>()) : nullptr;
    }

    /// One record for each object in the array; nothing when the diff is no array.
    template <class T>
    static std::optional<List<Ptr<T>>> asList(const Json& diff) {
        if (!diff.isArray()) {
            return std::nullopt;
        }
        List<Ptr<T>> records;
        for (const Json& item : diff.items()) {
            if (item.isObject()) {
                records.push_back(asObject<T>(item));
            }
        }
        return records;
    }

    /// One record for each member that is an object, under its key as written.
    template <class T>
    static StringMap<Ptr<T>> asDictionary(const Json& diff) {
        StringMap<Ptr<T>> records;
        for (const auto& [key, value] : diff.members()) {
            if (value.isObject()) {
                records.set(key, asObject<T>(value));
            }
        }
        return records;
    }

    /// The value of the first member; null when there is none.
    /// It comes untyped: a JSON value carries its own kind, and each caller tests for the one it reads (the player
    /// document an object, the random table a list) where it can say what it found instead; a null for the wrong kind
    /// would make a list of numbers written as an object read as a missing file.
    static Json firstDictionaryItem(const Json& diff) {
        return diff.members().empty() ? Json() : diff.members().begin()->value;
    }

    /// "+item" for each item that was gained, then "-item" for each that was lost.
    template <class T>
    static List<std::string> diff(const List<T>& current, const List<T>& previous) {
        List<std::string> changes;
        const auto collect = [&](const List<T>& items, const List<T>& others, char command) {
            for (const T& item : items) {
                if (!others.contains(item)) {
                    changes.push_back(format("{0}{1}", command, item));
                }
            }
        };
        collect(current, previous, '+');
        collect(previous, current, '-');
        return changes;
    }
};

} // namespace tw
