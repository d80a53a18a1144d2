#pragma once

#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/Device.h"

#include <array>
#include <optional>

namespace tw {
class Material;
struct DrawOptions;
struct Mat4;
struct RenderView;
} // namespace tw

namespace tw::gl {

/// Where the uniforms of one draw come from.
struct DrawInputs {
    const RenderView& view;
    const Material& material;
    const Mat4& objectToWorld;
    const DrawOptions& options;

    bool isKeywordEnabled(ShaderProperty keyword) const;
    Vec4 vector(ShaderProperty property) const;
    const Texture& texture(ShaderProperty property) const;
};

/// One compiled variant of a shader.
class Program {
public:
    /// Compiles `code` once for each stage. Returns the compiler's complaints; none when it worked.
    std::optional<std::string> compile(const std::string& defines, const std::string& code);
    /// Whether `compile` was tried on the present device.
    bool isCurrent() const { return _name.get() != 0; }
    bool isLinked() const { return _linked; }

    void use(const DrawInputs& inputs);

private:
    struct Value {
        ShaderProperty property;
        GLint location;
        GLenum type;
        std::optional<Vec4> uploaded;
    };

    void findUniforms();
    void setMatrices(const DrawInputs& inputs);

    Name _name{Name::Kind::Program};
    bool _linked = false;
    std::vector<Value> _values;
    /// By texture unit.
    std::vector<ShaderProperty> _samplers;
    /// The model, view and view-projection matrices as last sent: a driver may take even an equal value for a change
    /// of state, which it pays for at the next draw.
    std::array<float, 48> _uploadedMatrices{};
    bool _matricesUploaded = false;
    GLint _model = -1;
    GLint _view = -1;
    GLint _viewProjection = -1;
    GLint _bones = -1;
};

} // namespace tw::gl
