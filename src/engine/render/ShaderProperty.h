#pragma once

#include "base/Ptr.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Texture;

/// The name of a shader property or keyword, as a small number. Making one looks the name up, so code that runs every
/// frame keeps it.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& name() const;
    bool operator==(const ShaderProperty&) const = default;

private:
    int _id;
};

/// Values and keywords for shaders: a material's, the global ones, or those of a single draw. Numbers, vectors and
/// colours share one four-float slot per name. What was never set reads as zero or none.
class PropertyBlock {
public:
    PropertyBlock();
    PropertyBlock(const PropertyBlock&);
    PropertyBlock& operator=(const PropertyBlock&);
    virtual ~PropertyBlock();

    void setFloat(ShaderProperty property, float value);
    void setVector(ShaderProperty property, const Vec4& value);
    void setColor(ShaderProperty property, const Color& value);
    void setTexture(ShaderProperty property, Ptr<Texture> texture);
    float getFloat(ShaderProperty property) const;
    virtual Vec4 getVector(ShaderProperty property) const;
    Color getColor(ShaderProperty property) const;
    Ptr<Texture> getTexture(ShaderProperty property) const;

    void setKeyword(ShaderProperty keyword, bool enabled);
    void enableKeyword(ShaderProperty keyword) { setKeyword(keyword, true); }
    void disableKeyword(ShaderProperty keyword) { setKeyword(keyword, false); }
    bool isKeywordEnabled(ShaderProperty keyword) const;

    /// Null when the property was never set.
    const Vec4* findVector(ShaderProperty property) const;
    Texture* findTexture(ShaderProperty property) const;
    void clear();

    /// Whether both set the same values, bit for bit, the same textures and the same keywords, in whatever order.
    bool holdsTheSame(const PropertyBlock& other) const;

private:
    std::vector<std::pair<ShaderProperty, Vec4>> _vectors;
    std::vector<std::pair<ShaderProperty, Ptr<Texture>>> _textures;
    std::vector<ShaderProperty> _keywords;
};

} // namespace tw
