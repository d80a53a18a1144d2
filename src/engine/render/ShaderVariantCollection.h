#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"

#include <cstdint>

namespace tw {

class ContentNode;
class Shader;

/// The shaders to compile during loading. Its file, "x.shaders.yaml", lists shaders and folders of shaders; each is
/// compiled with every combination of its keywords.
class ShaderVariantCollection : public Asset {
public:
    explicit ShaderVariantCollection(const ContentNode& file);
    ~ShaderVariantCollection() override;

    bool isWarmedUp() const { return _nextShader >= _shaders.count(); }
    void warmUp();
    /// Compiles the next program not yet compiled, so that a warm-up can be spread over frames; false once none is
    /// left.
    bool warmUpNext();

private:
    void advance();

    /// Held so that they are not unloaded with their compiled programs.
    List<Ptr<Shader>> _shaders;
    int _nextShader = 0;
    int _nextPass = 0;
    std::uint32_t _nextVariant = 0;
};

} // namespace tw
