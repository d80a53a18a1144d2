#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <typeindex>

namespace tw {

/// A set of asset files with an index by name: a zip archive, or folders. It keeps the assets loaded from it. Only
/// listed files can be read, so no name from outside ever becomes a path. `Assets::mount` makes it searchable.
class AssetBundle : public virtual Object {
public:
    /// These throw for anything but a sound archive. `name` is for messages.
    static Ptr<AssetBundle> openZip(const std::string& path);
    static Ptr<AssetBundle> openZipBytes(std::string name, std::string bytes);
    /// A later folder's files cover an earlier one's; a folder that does not exist adds nothing.
    static Ptr<AssetBundle> openFolders(const std::vector<std::string>& folders);

    /// The paths of all files, with their extensions, in the order of their names.
    std::vector<std::string> assetNames() const;
    std::vector<const AssetFile*> files() const;
    /// In any case; an empty extension is that of a file without one.
    const AssetFile* findFile(std::string_view name, std::string_view extension) const;
    std::vector<const AssetFile*> filesUnder(std::string_view folder) const;

    /// The file's assets of one type; `loader` runs only the first time.
    const Assets::Objects& load(const AssetFile& file, const std::type_info& type, const Assets::Loader& loader) const;
    /// True when something was let go, which may leave more assets unused.
    bool unloadUnused();

    virtual std::string read(const std::string& path) const = 0;
    virtual std::string locate(const std::string& path) const = 0;

protected:
    void addFile(const std::string& path);

private:
    struct Loaded {
        Assets::Objects objects;
        bool complete = false;
    };

    /// By lower-case path.
    std::map<std::string, AssetFile> _files;
    mutable std::map<std::pair<const AssetFile*, std::type_index>, Loaded> _loaded;
};

} // namespace tw
