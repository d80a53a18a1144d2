/*
 * Joins a shader with values of its own: writes stay in the material, and vectors it does not set
 * are read from the shader's defaults. Clones share the shader but have their own values and
 * state.
 */
#include "engine/render/Material.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace tw {

// `state` is declared before `_shader`, so it is filled from the shader before the pointer is
// moved away. The shader must not be null.
Material::Material(Ptr<Shader> shader) : state(shader->state()), _shader(std::move(shader)) {
    setName(_shader->name());
}

Material::~Material() = default;

Ptr<Material> Material::create(std::string_view shaderName) {
    Ptr<Shader> shader = Shader::find(shaderName);
    if (!shader) {
        throw Error(format("There is no shader '{0}'", shaderName));
    }
    return make<Material>(std::move(shader));
}

Ptr<Material> Material::clone(std::string_view suffix) const {
    Ptr<Material> copy = make<Material>(_shader);
    // The qualified call copies the property block alone; state and name follow by hand.
    copy->PropertyBlock::operator=(*this);
    copy->state = state;
    copy->setName(name() + std::string(suffix));
    return copy;
}

bool Material::isCopy() const {
    return text::contains(name(), "(Clone)") || text::contains(name(), "(Instance)");
}

// A texture counts only when the material itself sets it; a vector also counts when the shader has
// a default.
bool Material::hasProperty(ShaderProperty property) const {
    return findVector(property) || findTexture(property) || _shader->defaults().findVector(property);
}

Vec4 Material::getVector(ShaderProperty property) const {
    const Vec4* own = findVector(property);
    return own ? *own : _shader->defaults().getVector(property);
}

Color Material::color() const {
    return getColor("_Color");
}

void Material::setColor(const Color& color) {
    setColor("_Color", color);
}

Ptr<Texture> Material::mainTexture() const {
    return getTexture("_MainTex");
}

void Material::setMainTexture(Ptr<Texture> texture) {
    setTexture("_MainTex", std::move(texture));
}

} // namespace tw
