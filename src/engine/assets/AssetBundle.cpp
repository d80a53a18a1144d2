/*
 * Presents files from folders or a zip archive as one case-insensitive collection and caches what
 * loaders build from them. The concrete bundles register their paths through `addFile` and supply
 * `read` and `locate`, which `AssetFile` calls back into, so a bundle must outlive its files.
 * `load` keeps one result for each pair of file and requested type, until `unloadUnused` finds
 * that nothing else holds it.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Text.h"
#include "engine/assets/ContentNode.h"
#include "engine/device/Files.h"

#include <filesystem>
#include <unordered_map>
#include <zip.h>

namespace tw {

namespace {

namespace fs = std::filesystem;

class FolderBundle final : public AssetBundle {
public:
    void addFolder(const fs::path& folder) {
        if (!fs::is_directory(folder)) {
            return;
        }
        // The canonical form has no trailing slash, which the cut below counts on: with root
        // "/srv/ui", "/srv/ui/icons/a.png" loses 8 characters and becomes "icons/a.png".
        const fs::path root = fs::canonical(folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                const std::string path = entry.path().string().substr(root.string().size() + 1);
                _locations[path] = entry.path().string();
                addFile(path);
            }
        }
    }

    std::string read(const std::string& path) const override { return Files::read(locate(path)); }
    std::string locate(const std::string& path) const override { return _locations.at(path); }

private:
    std::unordered_map<std::string, std::string> _locations;
};

class ZipBundle final : public AssetBundle {
public:
    ZipBundle(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {
        // The zero leaves the buffer with `_bytes`, which libzip reads from for as long as the
        // archive is open.
        zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr);
        _archive.reset(source && !_bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
        if (!_archive) {
            // libzip takes the source over only when opening succeeds, so after a failure it must
            // still be freed here.
            zip_source_free(source);
            throw Error("The bundle " + _name + " is not a zip archive");
        }
        for (zip_int64_t i = 0; i < zip_get_num_entries(_archive.get(), 0); ++i) {
            const char* path = zip_get_name(_archive.get(), i, 0);
            if (path && !std::string_view(path).ends_with('/')) {
                addFile(path);
            }
        }
    }

    std::string read(const std::string& path) const override {
        zip_stat_t entry;
        if (zip_stat(_archive.get(), path.c_str(), 0, &entry) != 0 || entry.size > kLargestFile) {
            throw Error(locate(path) + " is missing or too large");
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                      &zip_fclose);
        std::string bytes(entry.size, '\0');
        // The checksum is only compared on reading past the end.
        char extra = 0;
        // A short read, or more data than the entry states, also counts as damage.
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()) ||
            zip_fread(file.get(), &extra, 1) != 0) {
            throw Error(locate(path) + " is damaged");
        }
        return bytes;
    }

    std::string locate(const std::string& path) const override { return _name + "/" + path; }

private:
    static constexpr zip_uint64_t kLargestFile = 256 << 20;

    std::string _name;
    std::string _bytes;
    // Declared after `_bytes` so that it is destroyed first, while the buffer it reads is still
    // there.
    std::unique_ptr<zip_t, decltype(&zip_discard)> _archive{nullptr, &zip_discard};
};

/// The position of the dot that starts the extension, or the path's length.
std::size_t extensionStart(std::string_view path) {
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart) {
        return path.size();
    }
    const std::size_t kindDot = path.rfind('.', dot - 1);
    // A YAML file's kind is part of its extension: "door.prefab.yaml" gives "prefab.yaml", while
    // "door.v2.png" gives just "png".
    return path.ends_with(".yaml") && kindDot != std::string_view::npos && kindDot > nameStart ? kindDot : dot;
}

bool isOnlyCached(const Ptr<Object>& asset) {
    // The one strong reference is the cache's own.
    return !asset->lifeline()->sceneOwned && asset->lifeline()->strong == 1;
}

} // namespace

AssetFile::AssetFile(const AssetBundle& bundle, std::string path) : _bundle(&bundle), _path(std::move(path)) {
    const std::size_t dot = extensionStart(_path);
    _name = _path.substr(0, dot);
    _extension = dot < _path.size() ? text::toLower(_path.substr(dot + 1)) : "";
}

std::string AssetFile::baseName() const {
    return _name.substr(_name.rfind('/') + 1);
}

std::string AssetFile::location() const {
    return _bundle->locate(_path);
}

std::string AssetFile::bytes() const {
    return _bundle->read(_path);
}

ContentNode AssetFile::yaml() const {
    return ContentNode::parse(bytes(), location());
}

Ptr<AssetBundle> AssetBundle::openZip(const std::string& path) {
    return openZipBytes(path, Files::read(path));
}

Ptr<AssetBundle> AssetBundle::openZipBytes(std::string name, std::string bytes) {
    const auto bundle = make<ZipBundle>(std::move(name), std::move(bytes));
    // Damage is found now, while the bundle can still be fetched again, and not when a screen asks for the file.
    for (const AssetFile* file : bundle->files()) {
        file->bytes();
    }
    return bundle;
}

Ptr<AssetBundle> AssetBundle::openFolders(const std::vector<std::string>& folders) {
    const auto bundle = make<FolderBundle>();
    for (const std::string& folder : folders) {
        // A later folder's file replaces an earlier one with the same path, whatever the case of
        // its letters.
        bundle->addFolder(folder);
    }
    return bundle;
}

void AssetBundle::addFile(const std::string& path) {
    _files.insert_or_assign(text::toLower(path), AssetFile(*this, path));
}

std::vector<std::string> AssetBundle::assetNames() const {
    std::vector<std::string> names;
    for (const AssetFile* file : files()) {
        names.push_back(file->path());
    }
    return names;
}

std::vector<const AssetFile*> AssetBundle::files() const {
    return filesUnder("");
}

const AssetFile* AssetBundle::findFile(std::string_view name, std::string_view extension) const {
    // Only the name is lowered here, so the extension must come in lower case.
    const auto found = _files.find(text::toLower(name) + (extension.empty() ? "" : ".") + std::string(extension));
    // The second test refuses a split in the wrong place: "door.prefab" with "yaml" hits the key
    // of "door.prefab.yaml", whose extension is "prefab.yaml".
    return found != _files.end() && found->second.extension() == extension ? &found->second : nullptr;
}

std::vector<const AssetFile*> AssetBundle::filesUnder(std::string_view folder) const {
    // The slash keeps "ui" from matching "uikit/a.png". Keys are sorted, so the matches lie side
    // by side from `lower_bound` on.
    const std::string prefix = text::toLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<const AssetFile*> found;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        found.push_back(&file->second);
    }
    return found;
}

const Assets::Objects& AssetBundle::load(const AssetFile& file, const std::type_info& type,
                                         const Assets::Loader& loader) const {
    // The new entry stands incomplete while the loader runs, so a loader that asks for its own
    // file and type again is caught below. Loaders may also add entries for other files meanwhile,
    // so `_loaded` must keep its entries in place.
    const auto [entry, isNew] = _loaded.try_emplace({&file, type});
    Loaded& loaded = entry->second;
    if (!isNew && !loaded.complete) {
        throw Error(file.location() + " is built from itself");
    }
    if (isNew) {
        try {
            loaded = {loader(file), true};
        } catch (...) {
            // Without this, the next try would find the incomplete entry and report a cycle.
            _loaded.erase(entry);
            throw;
        }
    }
    return loaded.objects;
}

bool AssetBundle::unloadUnused() {
    // Objects from one file go together or not at all. Dropping them can free the last outside
    // reference to another file's objects, which may take a further call to remove, so a true
    // result means that another round may find more.
    return std::erase_if(_loaded, [](const auto& entry) {
        const Loaded& loaded = entry.second;
        return loaded.complete && std::all_of(loaded.objects.begin(), loaded.objects.end(), isOnlyCached);
    });
}

} // namespace tw
