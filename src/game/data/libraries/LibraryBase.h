#pragma once

#include "base/Json.h"
#include "base/Record.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/libraries/ISimpleLibrary.h"

namespace tw {

class ILog;
class IWritableStorage;

/// The part of a static data library that does not depend on its template class, compiled once. While its file cannot
/// be loaded a library answers as if it were empty, and tries again at every lookup.
class LibraryBase : public virtual ISimpleLibrary<> {
public:
    static constexpr char BaseLogTag[] = "SimpleLibrary";

    List<std::string> keys() override;
    void update() override;

    /// The name of the concrete class.
    std::string LogTag() const;

protected:
    using Table = StringMap<Ptr<Object>>;

    LibraryBase(Ptr<ILog> log, Ptr<ISimpleStorage> storage, std::string libraryFilePath, const ClassType& templateType);

    virtual std::string rootName() const { return "objects"; }
    /// Nothing when the file is missing or broken, which has been logged.
    virtual std::optional<Table> loadLibrary();
    /// Gets the whole file once its templates are built, for a library whose file has further sections.
    virtual void additionalDictOperations(const Json& /*file*/) {}

    /// Loads the table if need be; false when that failed.
    bool ensureLoaded();
    Ptr<Object> templateById(std::string_view id);
    Ptr<Object> findTemplate(const Delegate<bool(const Ptr<Object>&)>& predicate, std::string* key);
    Ptr<Object> readRecord(const std::string& path, const ClassType& type);
    Ptr<Object> build(const Json& data, const ClassType& type, std::string_view source);
    Table loadFolder(IWritableStorage& storage, const std::string& folder);

    const Ptr<ILog> _log;
    const Ptr<ISimpleStorage> _simpleStorage;
    const std::string _libraryFilePath;

private:
    const ClassType& _templateType;
    std::optional<Table> _templates;
};

} // namespace tw
