#pragma once

#include "base/Fields.h"
#include "base/Json.h"

namespace tw {

/// What the first character of a diff key asks for.
enum class MergeCommand {
    Merge,  ///< none: merge into what is there
    Set,    ///< "=": replace by a fresh value
    Add,    ///< "+": add numbers, append items
    Remove, ///< "-": subtract numbers, remove items, entries or the named fields
};

/// Applies a JSON diff in place to records, typed maps and lists, and untyped trees. Unknown fields are ignored. A
/// value that cannot be converted throws, naming its path; the keys before it stay merged.
///
/// Two rules of the protocol surprise: a list without a command replaces in a record but appends in a
/// map, and "+" or "-" on a `float` just sets it.
class MergeObject {
public:
    /// Receives the diff's keys for a merged map, without commands, in order.
    using OnComplete = Action<const List<std::string>&>;

    MergeObject() = delete;

    static MergeCommand getMergeCommand(std::string_view key) {
        switch (key.empty() ? '\0' : key.front()) {
        case '=':
            return MergeCommand::Set;
        case '+':
            return MergeCommand::Add;
        case '-':
            return MergeCommand::Remove;
        default:
            return MergeCommand::Merge;
        }
    }
    static bool hasCommandInName(std::string_view key) { return getMergeCommand(key) != MergeCommand::Merge; }
    /// A view into `key`.
    static std::string_view getFieldName(std::string_view key) { return key.substr(hasCommandInName(key) ? 1 : 0); }

    /// Of the caller's command only `Remove` matters: it clears the named fields or entries. `onComplete` is called
    /// for each map that is a field of `source` itself.
    static void mergeObject(Object& source, const Json& diff, MergeCommand command = MergeCommand::Merge,
                            const OnComplete& onComplete = {});

    /// A value of a diff that was not merged: the keys that lead to it, as the diff wrote them, and why.
    struct Refusal {
        List<std::string> keys;
        std::string reason;
    };
    /// Like `mergeObject`, but a value that cannot be converted, or a sum that would leave its number's range, is
    /// refused alone: its neighbours are merged all the same.
    static List<Refusal> mergeObjectRefusingBadValues(Object& source, const Json& diff);
    /// The diff without the refused values, so that another copy of the document can take what this one took.
    static Json withoutRefused(const Json& diff, const List<Refusal>& refusals);

    /// `source` is a JSON object or a `StringMap`.
    template <class Map>
    static void mergeDictionary(Map& source, const Json& diff, MergeCommand command = MergeCommand::Merge,
                                const OnComplete& onComplete = {}) {
        mergeMapSlot(slotOf(source), diff, command, onComplete);
    }

    /// Appends the diff's items, or with `Remove` takes them out. `source` is a JSON array or a `List`.
    template <class Items>
    static void mergeList(Items& source, const Json& diff, MergeCommand command = MergeCommand::Merge) {
        mergeListSlot(slotOf(source), diff, command);
    }

private:
    static void mergeMapSlot(Slot map, const Json& diff, MergeCommand command, const OnComplete& onComplete);
    static void mergeListSlot(Slot list, const Json& diff, MergeCommand command);
};

} // namespace tw
