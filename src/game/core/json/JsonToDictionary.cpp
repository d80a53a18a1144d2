/*
 * Parses JSON text into a tree while rewriting its keys. Both parse overloads build a rename table
 * and wrap it in key rules, which the reader gets along with the text. The rules change the name
 * in a key and keep the merge command in front of it.
 */
#include "game/core/json/JsonToDictionary.h"

#include "base/JsonReader.h"
#include "base/Text.h"
#include "game/core/json/MergeObject.h"

namespace tw {

namespace {

using RenameTable = StringMap<std::string>;

RenameTable standardRenames() {
    return {{"params", "parameters"}};
}

class GameKeyRules final : public JsonKeyRules {
public:
    GameKeyRules(RenameTable renames, bool ignoreFlatJson)
        : _renames(std::move(renames)), _ignoreFlatJson(ignoreFlatJson) {}

    void place(std::string& key, std::vector<std::string>& parents, bool insideArray) const override {
        // Outside arrays this skips the renames as well as the splitting, so "params" stays
        // "params".
        if (_ignoreFlatJson && !insideArray) {
            return;
        }
        if (key.find('.') == std::string::npos) {
            replaceName(key);
            return;
        }
        const std::string_view path = MergeObject::getFieldName(key);
        parents = text::split(path, '.');
        for (std::string& part : parents) {
            replaceName(part);
        }
        // The path is the tail of the key, so replacing its last path.size() characters keeps the
        // command: "=a.params" becomes "=parameters", with "a" left in parents.
        key.replace(key.size() - path.size(), path.size(), parents.back());
        parents.pop_back();
    }

private:
    void replaceName(std::string& key) const {
        const std::string_view name = MergeObject::getFieldName(key);
        // The new name is not looked up again, so renames do not chain.
        if (const std::string* newName = _renames.find(name)) {
            key.replace(key.size() - name.size(), name.size(), *newName);
        }
    }

    // Keyed by the name without its merge command.
    RenameTable _renames;
    bool _ignoreFlatJson;
};

Json readObject(std::string_view jsonText, const GameKeyRules& rules) {
    JsonReader reader(jsonText, &rules);
    Json tree = reader.atEnd() ? Json::object() : reader.read();
    if (!tree.isObject()) {
        throw Error("The top level of the JSON text is not an object");
    }
    return tree;
}

} // namespace

Json JsonToDictionary::parse(std::string_view jsonText, bool ignoreFlatJson) const {
    return readObject(jsonText, {standardRenames(), ignoreFlatJson});
}

Json JsonToDictionary::parse(std::string_view jsonText, const StringMap<std::string>& replace) const {
    RenameTable renames = standardRenames();
    for (const auto& [name, newName] : replace) {
        renames.add(name, newName);
    }
    // With custom renames, dotted keys are split everywhere.
    return readObject(jsonText, {std::move(renames), false});
}

} // namespace tw
