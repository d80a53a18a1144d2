/*
 * Turns one shader source into a linked GL program and feeds it the uniforms of each draw. The
 * same text is compiled for both stages, and after linking the active uniforms are sorted into
 * matrices, plain values and samplers. `use` then asks the draw's inputs for each value and sends
 * it to GL. What was last sent is remembered, so an unchanged matrix or value costs no GL call.
 * `use` relies on the tables that a successful `compile` filled.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/TextureStorage.h"

#include <array>
#include <cstring>

namespace tw::gl {

namespace {

// The `#version` line must open the source, so the defines of a variant go after this string and
// not before it.
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// Each stage gives `varying` its own meaning, out of the vertex stage and into the fragment stage,
// so one declaration in the shared code serves both.
constexpr const char* kVertexPrelude = "#define VERTEX\n#define varying out\n";
constexpr const char* kFragmentPrelude = "#define FRAGMENT\n#define varying in\nout vec4 o_Color;\n";
constexpr std::size_t kLogSize = 4096;

/// Returns the complaints.
std::optional<std::string> attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, kLogSize> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only flags an attached shader for deletion: it lives on until the program lets go of it,
    // so nothing has to keep its name.
    glDeleteShader(shader);
    return compiled ? std::nullopt : std::optional<std::string>(log.data());
}

void upload(GLint location, GLenum type, const Vec4& value) {
    switch (type) {
    case GL_FLOAT_VEC2:
        glUniform2f(location, value.x, value.y);
        break;
    case GL_FLOAT_VEC3:
        glUniform3f(location, value.x, value.y, value.z);
        break;
    case GL_FLOAT_VEC4:
        glUniform4f(location, value.x, value.y, value.z, value.w);
        break;
    default:
        glUniform1f(location, value.x);
        break;
    }
}

} // namespace

// The two skinning keywords follow from the bones of the draw, whatever a material says. Any other
// keyword is on when the material, the globals or the draw's properties enable it.
bool DrawInputs::isKeywordEnabled(ShaderProperty keyword) const {
    static const ShaderProperty skinned = "SKINNED";
    static const ShaderProperty oneBone = "SKINNED_ONE_BONE";
    if (keyword == skinned) {
        return !options.bones.empty();
    }
    if (keyword == oneBone) {
        return !options.bones.empty() && options.oneBonePerVertex;
    }
    return material.isKeywordEnabled(keyword) || Shader::globals().isKeywordEnabled(keyword) ||
           (options.properties && options.properties->isKeywordEnabled(keyword));
}

Vec4 DrawInputs::vector(ShaderProperty property) const {
    // The order is the precedence and the first hit wins: a tint in both the draw's properties and
    // the material comes from the former. The first entry may be null, hence the test in the loop.
    const PropertyBlock* blocks[] = {options.properties, &material, &Shader::globals(), &material.shader()->defaults()};
    for (const PropertyBlock* block : blocks) {
        if (const Vec4* value = block ? block->findVector(property) : nullptr) {
            return *value;
        }
    }
    return {};
}

const Texture& DrawInputs::texture(ShaderProperty property) const {
    static const ShaderProperty mainTexture = "_MainTex";
    if (options.mainTexture && property == mainTexture) {
        return *options.mainTexture;
    }
    const PropertyBlock* blocks[] = {options.properties, &material, &Shader::globals()};
    for (const PropertyBlock* block : blocks) {
        if (const Texture* value = block ? block->findTexture(property) : nullptr) {
            return *value;
        }
    }
    // Unlike vectors, textures have no shader defaults here; white leaves a colour unchanged when
    // a shader multiplies by it.
    return *Texture::white();
}

std::optional<std::string> Program::compile(const std::string& defines, const std::string& code) {
    const GLuint program = _name.create();
    // Cleared before either stage is compiled, so an early return leaves the program unlinked
    // while `isCurrent` is already true.
    _linked = false;
    if (auto complaints = attachStage(program, GL_VERTEX_SHADER, kVersion + defines + kVertexPrelude + code)) {
        return "vertex stage: " + *complaints;
    }
    if (auto complaints = attachStage(program, GL_FRAGMENT_SHADER, kVersion + defines + kFragmentPrelude + code)) {
        return "fragment stage: " + *complaints;
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kLogSize> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        return log.data();
    }
    _linked = true;
    findUniforms();
    return std::nullopt;
}

void Program::findUniforms() {
    const GLuint program = _name.get();
    // `glUniform1i` below acts on the program in use, not on a name passed to it.
    glUseProgram(program);
    _model = glGetUniformLocation(program, "tw_Model");
    _view = glGetUniformLocation(program, "tw_View");
    _viewProjection = glGetUniformLocation(program, "tw_ViewProjection");
    _bones = glGetUniformLocation(program, "tw_Bones");
    _matricesUploaded = false;
    _values.clear();
    _samplers.clear();

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        if (type == GL_SAMPLER_2D) {
            // The unit is the sampler's place in the list: the first gets 0, the second 1. `use`
            // binds by the same numbering, so this is sent just once per link.
            glUniform1i(location, static_cast<GLint>(_samplers.size()));
            _samplers.emplace_back(name.data());
        } else if (type != GL_FLOAT_MAT4 && type != GL_FLOAT_MAT3x4) {
            _values.push_back({name.data(), location, type, std::nullopt});
        }
    }
}

void Program::use(const DrawInputs& inputs) {
    glUseProgram(_name.get());
    setMatrices(inputs);
    for (Value& value : _values) {
        const Vec4 wanted = value.type == GL_BOOL ? Vec4(inputs.isKeywordEnabled(value.property) ? 1 : 0, 0, 0, 0)
                                                  : inputs.vector(value.property);
        if (value.uploaded != wanted) {
            value.uploaded = wanted;
            upload(value.location, value.type, wanted);
        }
    }
    // Units belong to the context and not to the program, so another program may have changed
    // them; textures are bound again on each draw. The unit is made active first because `bind`
    // works on the active one.
    for (GLuint unit = 0; unit < _samplers.size(); ++unit) {
        const Texture& texture = inputs.texture(_samplers[unit]);
        glActiveTexture(GL_TEXTURE0 + unit);
        texture.storage().bind(texture);
    }
}

void Program::setMatrices(const DrawInputs& inputs) {
    constexpr std::size_t kFloats = 16;
    const std::array<const Mat4*, 3> matrices{&inputs.objectToWorld, &inputs.view.worldToView,
                                              &inputs.view.worldToClip};
    const std::array<GLint, 3> locations{_model, _view, _viewProjection};
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        float* uploaded = &_uploadedMatrices[i * kFloats];
        // Bit for bit, as a draw reads them.
        if (!_matricesUploaded || std::memcmp(uploaded, matrices[i]->data(), kFloats * sizeof(float)) != 0) {
            std::memcpy(uploaded, matrices[i]->data(), kFloats * sizeof(float));
            glUniformMatrix4fv(locations[i], 1, GL_FALSE, uploaded);
        }
    }
    _matricesUploaded = true;
    if (_bones < 0) {
        return;
    }
    std::array<Vec4, Mesh::kMaxBones * 3> rows;
    const std::size_t count = std::min<std::size_t>(inputs.options.bones.size(), Mesh::kMaxBones);
    for (std::size_t i = 0; i < count * 3; ++i) {
        // The three rows of a bone fill the three columns of a `mat3x4`, which leaves out the
        // fourth row. For i = 7 this is row 1 of bone 2.
        rows[i] = inputs.options.bones[i / 3].row(static_cast<int>(i % 3));
    }
    glUniformMatrix3x4fv(_bones, static_cast<GLsizei>(count), GL_FALSE, &rows[0].x);
}

} // namespace tw::gl
