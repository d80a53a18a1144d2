/*
 * Turns names into small ids through one table for the whole process, and keeps shader values in
 * short vectors of id and value pairs. Setters end in `setIn`, which overwrites or appends, so a
 * property has at most one entry in each vector. Floats and colours pass through `setVector` and
 * `getVector` and so share the same slots. Comparing two blocks relies on this uniqueness.
 */
#include "engine/render/ShaderProperty.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace tw {

namespace {

// `names` points at the keys inside `ids`, which works because a `std::map` never moves its nodes
// when others are inserted. `std::less<>` allows a lookup by `string_view` without building a
// string.
struct NameTable {
    std::map<std::string, int, std::less<>> ids;
    std::vector<const std::string*> names;
};

NameTable& nameTable() {
    // Built on first use, so a `ShaderProperty` may be constructed while other files' statics are
    // still being initialised.
    static NameTable table;
    return table;
}

/// A block holds a handful of entries, for which a scan beats any map.
template <class Entries>
auto* findIn(Entries& entries, ShaderProperty property) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.first == property; });
    // The pointer leads into the vector, so it holds only until an entry is added or the block is
    // cleared.
    return found == entries.end() ? nullptr : &found->second;
}

template <class Entries, class Value>
void setIn(Entries& entries, ShaderProperty property, Value value) {
    if (auto* slot = findIn(entries, property)) {
        *slot = std::move(value);
    } else {
        entries.emplace_back(property, std::move(value));
    }
}

} // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    NameTable& table = nameTable();
    auto found = table.ids.find(name);
    if (found == table.ids.end()) {
        // The next id is the number of names so far: the first name gets 0, the second 1. Entries
        // are never removed, so an id stays a valid index into `names`.
        found = table.ids.emplace(name, static_cast<int>(table.names.size())).first;
        table.names.push_back(&found->first);
    }
    _id = found->second;
}

const std::string& ShaderProperty::name() const {
    return *nameTable().names[_id];
}

PropertyBlock::PropertyBlock() = default;
PropertyBlock::PropertyBlock(const PropertyBlock&) = default;
PropertyBlock& PropertyBlock::operator=(const PropertyBlock&) = default;
PropertyBlock::~PropertyBlock() = default;

void PropertyBlock::setFloat(ShaderProperty property, float value) {
    // Replaces the whole slot: a colour set earlier under the same name loses its other three
    // components.
    setVector(property, {value, 0, 0, 0});
}

void PropertyBlock::setVector(ShaderProperty property, const Vec4& value) {
    setIn(_vectors, property, value);
}

void PropertyBlock::setColor(ShaderProperty property, const Color& value) {
    setVector(property, value.toVec4());
}

void PropertyBlock::setTexture(ShaderProperty property, Ptr<Texture> texture) {
    setIn(_textures, property, std::move(texture));
}

float PropertyBlock::getFloat(ShaderProperty property) const {
    return getVector(property).x;
}

// Being virtual, this also decides what `getFloat` and `getColor` return in a derived class,
// whereas `findVector` and `holdsTheSame` look only at the entries stored here.
Vec4 PropertyBlock::getVector(ShaderProperty property) const {
    const Vec4* value = findVector(property);
    return value ? *value : Vec4();
}

Color PropertyBlock::getColor(ShaderProperty property) const {
    const Vec4 value = getVector(property);
    return {value.x, value.y, value.z, value.w};
}

Ptr<Texture> PropertyBlock::getTexture(ShaderProperty property) const {
    return Ptr<Texture>(findTexture(property));
}

void PropertyBlock::setKeyword(ShaderProperty keyword, bool enabled) {
    if (!enabled) {
        // Disabling a keyword that is not in the list changes nothing. The check in the other
        // branch keeps the list free of duplicates, which `holdsTheSame` needs.
        std::erase(_keywords, keyword);
    } else if (!isKeywordEnabled(keyword)) {
        _keywords.push_back(keyword);
    }
}

bool PropertyBlock::isKeywordEnabled(ShaderProperty keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

const Vec4* PropertyBlock::findVector(ShaderProperty property) const {
    return findIn(_vectors, property);
}

Texture* PropertyBlock::findTexture(ShaderProperty property) const {
    const Ptr<Texture>* texture = findIn(_textures, property);
    return texture ? texture->get() : nullptr;
}

bool PropertyBlock::holdsTheSame(const PropertyBlock& other) const {
    // With equal sizes and no duplicates, finding each entry of this block in the other one is
    // enough; nothing can be left over on the other side.
    if (_vectors.size() != other._vectors.size() || _textures.size() != other._textures.size() ||
        _keywords.size() != other._keywords.size()) {
        return false;
    }
    // Bit for bit: minus zero and zero, or two NaNs, may make a shader differ.
    const auto sameVector = [&](const std::pair<ShaderProperty, Vec4>& entry) {
        const Vec4* theirs = other.findVector(entry.first);
        return theirs && std::memcmp(theirs, &entry.second, sizeof(Vec4)) == 0;
    };
    const auto sameTexture = [&](const std::pair<ShaderProperty, Ptr<Texture>>& entry) {
        // Searches for the slot instead of calling `findTexture`, which returns null both for a
        // texture set to null and for one never set. Here those two differ.
        const Ptr<Texture>* theirs = findIn(other._textures, entry.first);
        return theirs && *theirs == entry.second;
    };
    return std::all_of(_vectors.begin(), _vectors.end(), sameVector) &&
           std::all_of(_textures.begin(), _textures.end(), sameTexture) &&
           std::all_of(_keywords.begin(), _keywords.end(),
                       [&](ShaderProperty keyword) { return other.isKeywordEnabled(keyword); });
}

void PropertyBlock::clear() {
    _vectors.clear();
    _textures.clear();
    _keywords.clear();
}

} // namespace tw
