/*
 * Loads a table of templates from JSON on the first lookup and keeps it until `update` drops it.
 * Lookups pass through `ensureLoaded`, which calls the virtual `loadLibrary`; that in turn hands
 * each record to `build`. Templates are held here as plain `Object` pointers, and `SimpleLibrary`
 * casts them back to their own type.
 */
#include "game/data/libraries/LibraryBase.h"

#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {

LibraryBase::LibraryBase(Ptr<ILog> log, Ptr<ISimpleStorage> storage, std::string libraryFilePath,
                         const ClassType& templateType)
    : _log(std::move(log)),
      _simpleStorage(std::move(storage)),
      _libraryFilePath(std::move(libraryFilePath)),
      _templateType(templateType) {}

// Read from the table itself rather than from a list of its own, which `update` would have to drop as well.
List<std::string> LibraryBase::keys() {
    return ensureLoaded() ? _templates->keys() : List<std::string>();
}

void LibraryBase::update() {
    _templates.reset();
}

std::string LibraryBase::LogTag() const {
    // `typeid` on the object gives the concrete class, and the cut drops its namespace:
    // "tw::GearLibrary" becomes "GearLibrary". Without a colon `npos + 1` wraps to 0 and the whole
    // name stays.
    const std::string name = typeName(typeid(*this));
    return name.substr(name.rfind(':') + 1);
}

bool LibraryBase::ensureLoaded() {
    // An unset table means "not loaded", which differs from a loaded table without entries: that
    // one is not read again.
    if (!_templates) {
        _templates = loadLibrary();
    }
    return _templates.has_value();
}

Ptr<Object> LibraryBase::templateById(std::string_view id) {
    // Checked before the load, so an empty id never causes a file read.
    if (id.empty()) {
        _log->LogError(LogTag(), "trying to get empty id");
        return nullptr;
    }
    return ensureLoaded() ? _templates->get(id) : nullptr;
}

Ptr<Object> LibraryBase::findTemplate(const Delegate<bool(const Ptr<Object>&)>& predicate, std::string* key) {
    Table::Entry found;
    // By position and by value, since the predicate is free to use this library.
    for (int position = 0; !found.second && ensureLoaded() && position < _templates->count(); ++position) {
        // The predicate may even call `update`; the loop condition then loads the table again
        // before the next position is read.
        if (Table::Entry entry = _templates->entryAt(position); predicate(entry.second)) {
            // A filled `found.second` ends the loop, so the first match in table order wins.
            found = std::move(entry);
        }
    }
    if (key) {
        *key = found.first;
    }
    return found.second;
}

std::optional<LibraryBase::Table> LibraryBase::loadLibrary() {
    const Json file = _simpleStorage->readJson(_libraryFilePath);
    if (file.isNull()) {
        return std::nullopt;
    }
    const Json* root = file.find(rootName());
    if (!root) {
        _log->LogErrorFormat(BaseLogTag, "library from {0} doesn't contain required root object '{1}'!",
                             _libraryFilePath, rootName());
        return std::nullopt;
    }
    if (!root->isObject()) {
        _log->LogErrorFormat(BaseLogTag, "Can't parse library from {0}!", _libraryFilePath);
        return std::nullopt;
    }

    Table table;
    for (const auto& [key, data] : root->members()) {
        // The source text, such as "gear.json, 'sword'", names the record in the log if it fails
        // to parse.
        if (const Ptr<Object> item = build(data, _templateType, format("{0}, '{1}'", _libraryFilePath, key))) {
            table.set(MergeObject::getFieldName(key), item);
        }
    }
    // The new table is not yet in `_templates` at this point, so an override must not look up
    // templates in this library: that would start the load again.
    additionalDictOperations(file);
    return table;
}

LibraryBase::Table LibraryBase::loadFolder(IWritableStorage& storage, const std::string& folder) {
    Table table;
    for (const std::string& file : storage.getFiles(folder)) {
        // The extension is replaced, not kept: "a.json" gives the id "a" and is read back as
        // "a.json" under `folder`. Names come from `storage` but contents from `_simpleStorage`,
        // so both must see the same folder.
        const std::string id = FileUtility::withoutExtension(FileUtility::onlyFileName(file));
        const std::string path = FileUtility::combinePath(folder, id + ".json");
        if (const Ptr<Object> item = readRecord(path, _templateType)) {
            table.set(id, item);
        } else {
            _log->LogErrorFormat(LogTag(), "Can't read data from file {0}", path);
        }
    }
    return table;
}

Ptr<Object> LibraryBase::readRecord(const std::string& path, const ClassType& type) {
    return build(_simpleStorage->readJson(path), type, path);
}

/// One template that does not fit its record is left out, and does not take the whole library with it.
Ptr<Object> LibraryBase::build(const Json& data, const ClassType& type, std::string_view source) {
    if (data.isNull()) {
        return nullptr;
    }
    try {
        // A type with a parser lets it choose the object from the data; otherwise an empty one is
        // created. The merge then fills in the fields either way.
        Ptr<Object> record = type.parser() ? type.parser()(data) : type.create();
        if (record) {
            MergeObject::mergeObject(*record, data);
        }
        return record;
    } catch (const Error& error) {
        _log->LogErrorFormat(LogTag(), "Can't parse {0}: {1}", source, error.what());
        return nullptr;
    }
}

} // namespace tw
