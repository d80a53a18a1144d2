#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"

namespace tw {

class ContentNode;
class Shader;

/// The shaders to compile during loading. Its file, "x.shaders.yaml", lists shaders and folders of shaders; each is
/// compiled with every combination of its keywords.
class ShaderVariantCollection : public Asset {
public:
    explicit ShaderVariantCollection(const ContentNode& file);
    ~ShaderVariantCollection() override;

    bool isWarmedUp() const { return _warmedUp; }
    void warmUp();

private:
    /// Held so that they are not unloaded with their compiled programs.
    List<Ptr<Shader>> _shaders;
    bool _warmedUp = false;
};

} // namespace tw
