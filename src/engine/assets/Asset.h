#pragma once

#include "base/Object.h"
#include "base/Ptr.h"

#include <string>

namespace tw {

/// Shared data that components point to: a texture, a mesh, a clip. Copies of an object share their assets.
class Asset : public virtual Object {
public:
    /// For a loaded asset, its file's name without folder and extension, unless its loader gave it another.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// The contents of a "txt", "json", "csv", "bytes" or "pem" file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

} // namespace tw
