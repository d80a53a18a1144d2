#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderProperty.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tw {

namespace gl {
class Program;
}

/// A GLSL ES program with numbered passes and keyword variants; docs/rendering.md describes the file format.
class Shader : public Asset {
public:
    static constexpr const char* kFolder = "shaders/";

    /// Throws when a directive is wrong or an include is missing. Faults in the GLSL show when it is compiled.
    Shader(std::string shaderName, std::string_view source);
    ~Shader() override;

    /// The shader of a name such as "Tidewell/Sail", or none.
    static Ptr<Shader> find(std::string_view shaderName);
    /// Values and keywords seen by every shader; a material's own values win.
    static PropertyBlock& globals();

    int passCount() const { return _passCount; }
    const RenderState& state() const { return _state; }
    const PropertyBlock& defaults() const { return _defaults; }
    /// Whether its vertex stage leaves every vertex where the mesh and the object's matrix put it ("#pragma rigid"),
    /// so that the box of a run of triangles tells where they are drawn.
    bool isRigid() const { return _rigid; }
    /// Whether its vertex stage moves vertices by no more than a bound that its values give ("#pragma sway"), so that
    /// the box of a run of triangles, grown by that bound, tells where they are drawn.
    bool sways() const { return !_sway.empty(); }
    /// That bound in world units, from the values of a draw as `value` reads them; none when the shader gives none.
    std::optional<float> swayReach(const std::function<Vec4(ShaderProperty)>& value) const;
    /// The values that an interface canvas gives on the vertices instead of as uniforms ("#pragma vertexValues"), so
    /// that graphics whose materials differ in them alone share a draw: the first in `a_Tangent`, the second in
    /// `a_Normal` (its first three components).
    const std::vector<ShaderProperty>& vertexValues() const { return _vertexValues; }
    /// Whether it reads `_MainTex` at `a_Uv` alone ("#pragma pagedPictures"), so that an image of its material may take
    /// its picture from a page shared with others, with straight alpha.
    bool takesPagedPictures() const { return _pagedPictures; }
    /// The keywords that select a variant: bit i of a variant stands for keyword i.
    const std::vector<ShaderProperty>& keywords() const { return _keywords; }

    /// Compiles the variant on first use. Null when it does not compile, which is logged once.
    gl::Program* program(int pass, std::uint32_t variant);

private:
    void read(std::string_view source, std::vector<std::string>& included);
    void readInclude(const std::string& includeName, std::vector<std::string>& included);
    void readPragma(const List<std::string>& words);
    void readSway(const List<std::string>& words);
    void readVertexValues(const List<std::string>& words);

    std::string _code;
    int _passCount = 1;
    RenderState _state;
    bool _rigid = false;
    std::vector<ShaderProperty> _vertexValues;
    bool _pagedPictures = false;
    /// The sway's bound: a sum of products of factors.
    struct SwayFactor {
        float number = 1;
        std::optional<ShaderProperty> property;
        /// The components of the property whose length is taken: bit i stands for component i.
        int components = 0;
    };
    std::vector<std::vector<SwayFactor>> _sway;
    PropertyBlock _defaults;
    std::vector<ShaderProperty> _keywords;
    std::map<std::pair<int, std::uint32_t>, std::unique_ptr<gl::Program>> _programs;
};

} // namespace tw
