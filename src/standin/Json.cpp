/*
 * Reads values by dotted path and merges diffs whose keys may start with a command. applyDiff()
 * takes a key apart and hands its last name to applyEntry(), which calls back for a nested object,
 * so commands work at any depth. extendDiff() folds a later diff into an earlier one rather than
 * into a document, and borrows applyEntry() for sums and appended arrays.
 */
#include "standin/Json.h"

#include <algorithm>

namespace tw::standin {
namespace {

void applyEntry(Json& target, char command, const std::string& name, const Json& value) {
    if (command == '-') {
        target.erase(name);
        return;
    }
    // Without this, replacing a missing name by null would add the name.
    if (command == '=' && value.is_null() && !target.contains(name))
        return;

    Json& entry = target[name];
    // Clearing the old value keeps the branches below from merging into it: "=a" with {"y":2}
    // turns {"x":1} into {"y":2}.
    if (command == '=')
        entry = nullptr;
    if (value.is_object()) {
        applyDiff(entry, value);
    } else if (value.is_array() && entry.is_array()) {
        entry.insert(entry.end(), value.begin(), value.end());
    } else if (command == '+' && entry.is_number_integer() && value.is_number_integer()) {
        entry = entry.get<std::int64_t>() + value.get<std::int64_t>();
    } else if (command == '+' && entry.is_number() && value.is_number()) {
        entry = entry.get<double>() + value.get<double>();
    } else {
        // A '+' on a missing name ends here too, so "+gold" with 5 on no gold gives 5.
        entry = value;
    }
}

/// Within one diff the last word on a name must win, so a replacement drops all earlier keys of that name.
void forget(Json& diff, const std::string& name) {
    for (const char* command : {"", "=", "+", "-"})
        diff.erase(command + name);
}

} // namespace

// The reference points into `root` or to a shared null, so it must not outlive `root`. An empty
// path gives `root` itself, and a step into an array or a scalar counts as missing.
const Json& valueAt(const Json& root, std::string_view path) {
    static const Json missing;
    const Json* node = &root;
    for (const std::string& step : split(path, '.')) {
        const auto found = node->find(step);
        if (found == node->end())
            return missing;
        node = &*found;
    }
    return *node;
}

std::int64_t numberAt(const Json& root, std::string_view path, std::int64_t fallback) {
    const Json& value = valueAt(root, path);
    // A fraction is cut off: 2.9 gives 2.
    return value.is_number() ? value.get<std::int64_t>() : fallback;
}

std::string textAt(const Json& root, std::string_view path, const std::string& fallback) {
    const Json& value = valueAt(root, path);
    return value.is_string() ? value.get<std::string>() : fallback;
}

std::string toText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        // Without a further separator the piece runs to the end of the text; "a." gives "a" and an
        // empty piece.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

char mergeCommandOf(std::string_view key) {
    return key.starts_with('=') || key.starts_with('+') || key.starts_with('-') ? key.front() : '\0';
}

void applyDiff(Json& target, const Json& diff) {
    if (!target.is_object())
        target = Json::object();
    for (const auto& [key, value] : diff.items()) {
        const char command = mergeCommandOf(key);
        const std::string name = key.substr(command ? 1 : 0);
        // As the client reads it: a dotted key is a path, and its command belongs to the last name.
        if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
            // "+wealth.gold" becomes "+gold", applied to "wealth", which is created when missing.
            const std::string rest = key.substr(0, command ? 1 : 0) + name.substr(dot + 1);
            applyDiff(target[name.substr(0, dot)], Json{{rest, value}});
        } else {
            applyEntry(target, command, name, value);
        }
    }
}

void extendDiff(Json& diff, const Json& next) {
    for (const auto& [key, value] : next.items()) {
        const char command = mergeCommandOf(key);
        const std::string name = key.substr(command ? 1 : 0);
        if (command == '=' || command == '-' || (!command && value.is_primitive())) {
            forget(diff, name);
            diff[key] = value;
        } else if (!diff.contains(key)) {
            // A new key goes to the end, so a "+gold" that follows "=gold" is also applied after
            // it.
            diff[key] = value;
        } else if (diff[key].is_object() && value.is_object()) {
            extendDiff(diff[key], value);
        } else {
            // The whole key serves as the name here: "+gold" 5 followed by "+gold" 3 becomes
            // "+gold" 8.
            applyEntry(diff, '+', key, value);
        }
    }
}

} // namespace tw::standin
