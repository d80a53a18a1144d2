#include "engine/render/ShaderVariantCollection.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentNode.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace tw {

ShaderVariantCollection::ShaderVariantCollection(const ContentNode& file) {
    for (const ContentNode& name : file.items()) {
        const List<Ptr<Shader>> shaders = Assets::findAll<Shader>(Shader::kFolder + name.asString());
        if (shaders.empty()) {
            name.fail("there is no shader and no folder of shaders '" + name.asString() + "'");
        }
        _shaders.append(shaders);
    }
}

ShaderVariantCollection::~ShaderVariantCollection() = default;

void ShaderVariantCollection::warmUp() {
    for (const Ptr<Shader>& shader : _shaders) {
        Graphics::warmUpAllVariants(Material(shader));
    }
    _warmedUp = true;
}

} // namespace tw
