/*
 * Resolves the listed names to shaders, then steps through shader, pass and keyword combination
 * like the digits of a counter, with the combination turning fastest. The position is kept between
 * calls, so `warmUp` can finish what single calls of `warmUpNext` began.
 */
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
    while (warmUpNext()) {
    }
}

bool ShaderVariantCollection::warmUpNext() {
    if (isWarmedUp()) {
        return false;
    }
    Graphics::warmUpVariant(Material(_shaders[_nextShader]), _nextPass, _nextVariant);
    advance();
    return !isWarmedUp();
}

void ShaderVariantCollection::advance() {
    const Shader& shader = *_shaders[_nextShader];
    // A shader with 3 keywords has 1 << 3 = 8 variants, numbered 0 to 7; one without keywords
    // still has variant 0.
    if (++_nextVariant < 1u << shader.keywords().size()) {
        return;
    }
    _nextVariant = 0;
    if (++_nextPass < shader.passCount()) {
        return;
    }
    _nextPass = 0;
    ++_nextShader;
}

} // namespace tw
