#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderProperty.h"

namespace tw {

class Shader;

/// A shader with its values, keywords and render state. It is freed with its last pointer, so a copy needs no
/// destroying.
class Material : public Asset, public PropertyBlock {
public:
    explicit Material(Ptr<Shader> shader);
    ~Material() override;

    /// A new material of the shader of that name. Throws when there is no such shader.
    static Ptr<Material> create(std::string_view shaderName);
    /// An independent copy whose name has the suffix added.
    Ptr<Material> clone(std::string_view suffix = "(Clone)") const;
    /// Whether the name marks a copy made at run time: it holds "(Clone)" or "(Instance)".
    bool isCopy() const;

    const Ptr<Shader>& shader() const { return _shader; }
    bool hasProperty(ShaderProperty property) const;
    /// What the material does not set reads as the shader's default.
    Vec4 getVector(ShaderProperty property) const override;

    /// "_Color" and "_MainTex".
    Color color() const;
    void setColor(const Color& color);
    using PropertyBlock::setColor;
    Ptr<Texture> mainTexture() const;
    void setMainTexture(Ptr<Texture> texture);

    RenderState state;

private:
    Ptr<Shader> _shader;
};

} // namespace tw
