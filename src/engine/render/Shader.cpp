/*
 * Splits a shader's source, once, in the constructor, into GLSL text that gathers in `_code` and
 * directives that fill the keywords, defaults, render state and sway bound. `read` and
 * `readInclude` call each other to splice in includes, sharing one list of the names already
 * taken. Nothing is compiled until `program` is asked for a pass and a variant; it then hands over
 * the matching defines with the common text and keeps the result. `swayReach` works out the parsed
 * bound from values that its caller supplies.
 */
#include "engine/render/Shader.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/Console.h"

#include <algorithm>
#include <cmath>

namespace tw {

TW_ENUM_VALUES(BlendMode, Opaque, Alpha, Premultiplied, Additive, Multiply);
TW_ENUM_VALUES(CullMode, Back, Front, Off);

namespace {

template <class E>
E choice(const std::string& word) {
    const std::optional<E> value = enumFromName<E>(word, true);
    if (!value) {
        throw Error(format("'{0}' is no choice of this directive", word));
    }
    return *value;
}

} // namespace

Shader::Shader(std::string shaderName, std::string_view source) {
    setName(std::move(shaderName));
    std::vector<std::string> included;
    read(source, included);
    // Checked after the whole source is read, since the two directives may come in either order or
    // from an include.
    if (_rigid && sways()) {
        throw Error(format("Shader '{0}' cannot both be rigid and sway", name()));
    }
}

Shader::~Shader() = default;

Ptr<Shader> Shader::find(std::string_view shaderName) {
    return Assets::find<Shader>(kFolder + std::string(shaderName));
}

PropertyBlock& Shader::globals() {
    static PropertyBlock block;
    return block;
}

void Shader::read(std::string_view source, std::vector<std::string>& included) {
    // The compiler then reports lines as they are in the files, numbered 0 for the shader and 1 up for its includes.
    const std::size_t fileNumber = included.size();
    _code += format("#line 1 {0}\n", fileNumber);
    int lineNumber = 0;
    for (const std::string& line : text::split(source, '\n')) {
        ++lineNumber;
        // Only a line that has the directive in its first column is taken here; an indented one
        // goes to the GLSL compiler as it is.
        if (!line.starts_with("#pragma ") && !line.starts_with("#include ")) {
            _code += line + "\n";
            continue;
        }
        const List<std::string> words = text::splitAny(line, " \t\r\"", text::Split::RemoveEmpty);
        try {
            if (words[0] == "#include") {
                readInclude(words[1], included);
            } else {
                readPragma(words);
            }
        } catch (const std::exception& error) {
            // An error in an include passes through here once for each file on its way out, so the
            // message shows the chain of include lines down to the faulty one.
            throw Error(format("Shader '{0}', '{1}': {2}", name(), line, error.what()));
        }
        _code += format("#line {0} {1}\n", lineNumber + 1, fileNumber);
    }
}

void Shader::readInclude(const std::string& includeName, std::vector<std::string>& included) {
    // Each include is taken once for a shader, however many files ask for it.
    if (std::find(included.begin(), included.end(), includeName) != included.end()) {
        return;
    }
    const AssetFile* file = Assets::findFile(format("{0}include/{1}.glsl", kFolder, includeName));
    if (!file) {
        throw Error("there is no such file");
    }
    // Listed before it is read: a file that includes itself, even by way of another, then ends at
    // the check above, and the first include gets number 1.
    included.push_back(includeName);
    read(file->bytes(), included);
}

void Shader::readPragma(const List<std::string>& words) {
    const std::string& directive = words[1];
    if (directive == "keywords") {
        // Keywords add up over several lines and includes. Their order here fixes which bit of a
        // variant each one has.
        _keywords.insert(_keywords.end(), words.begin() + 2, words.end());
    } else if (directive == "default") {
        Vec4 value;
        for (int i = 3; i < words.count(); ++i) {
            value[i - 3] = text::parseFloat(words[i]);
        }
        _defaults.setVector(words[2], value);
    } else if (directive == "passes") {
        _passCount = text::parseInt(words[2]);
    } else if (directive == "rigid") {
        _rigid = true;
    } else if (directive == "vertexValues") {
        readVertexValues(words);
    } else if (directive == "pagedPictures") {
        _pagedPictures = true;
    } else if (directive == "sway") {
        readSway(words);
    } else if (directive == "queue") {
        _state.queue = text::parseInt(words[2]);
    } else if (directive == "blend") {
        _state.blend = choice<BlendMode>(words[2]);
    } else if (directive == "cull") {
        _state.cull = choice<CullMode>(words[2]);
    } else if (directive == "depthTest") {
        _state.depthTest = words[2] != "off";
    } else if (directive == "depthWrite") {
        _state.depthWrite = words[2] != "off";
    } else {
        throw Error("there is no such directive");
    }
}

void Shader::readVertexValues(const List<std::string>& words) {
    constexpr int kMostVertexValues = 2;
    if (!_vertexValues.empty() || words.count() < 3 || words.count() > 2 + kMostVertexValues) {
        throw Error("a shader takes one or two values on its vertices");
    }
    _vertexValues.insert(_vertexValues.end(), words.begin() + 2, words.end());
}

void Shader::readSway(const List<std::string>& words) {
    // "#pragma sway 1.6 _Wind.xyz _Scale + _Flutter _Wind.w": numbers, a value's first component, or the length of some
    // of its components, multiplied, and the products added.
    if (!_sway.empty() || words.count() < 3) {
        throw Error("a shader sways by one sum of products");
    }
    // There is a product to append to from the start, and each "+" opens the next.
    _sway.emplace_back();
    for (int i = 2; i < words.count(); ++i) {
        const std::string& word = words[i];
        if (word == "+") {
            _sway.emplace_back();
            continue;
        }
        SwayFactor factor;
        if (!word.starts_with("_")) {
            factor.number = text::parseFloat(word);
        } else {
            const std::size_t dot = word.find('.');
            factor.property = ShaderProperty(word.substr(0, dot));
            // Without a dot, `find` gives `npos`, the name above is the whole word, and the first
            // component is used.
            const std::string swizzle = dot == std::string::npos ? "x" : word.substr(dot + 1);
            for (const char letter : swizzle) {
                const std::size_t component = std::string_view("xyzw").find(letter);
                if (component == std::string_view::npos) {
                    throw Error(format("'{0}' names no components", word));
                }
                // "xyz" gives 1 + 2 + 4 = 7 and "w" gives 8; a repeated letter changes nothing.
                factor.components |= 1 << component;
            }
        }
        _sway.back().push_back(factor);
    }
    // Catches a "+" at the start or end, or two in a row.
    if (std::any_of(_sway.begin(), _sway.end(), [](const auto& product) { return product.empty(); })) {
        throw Error("a product of the sway has no factors");
    }
}

std::optional<float> Shader::swayReach(const std::function<Vec4(ShaderProperty)>& value) const {
    if (_sway.empty()) {
        return std::nullopt;
    }
    float sum = 0;
    for (const std::vector<SwayFactor>& product : _sway) {
        float term = 1;
        for (const SwayFactor& factor : product) {
            if (!factor.property) {
                term *= std::abs(factor.number);
                continue;
            }
            const Vec4 vector = value(*factor.property);
            float squares = 0;
            for (int component = 0; component < 4; ++component) {
                squares += (factor.components >> component & 1) != 0 ? vector[component] * vector[component] : 0;
            }
            term *= std::sqrt(squares);
        }
        sum += term;
    }
    return sum;
}

gl::Program* Shader::program(int pass, std::uint32_t variant) {
    if (pass < 0 || pass >= _passCount) {
        throw Error(format("Shader '{0}' has no pass {1}", name(), pass));
    }
    // A reference into the map, which adds an empty slot on first use; assigning to it below
    // stores the program. The check of the pass comes first, so a wrong one leaves no slot behind.
    std::unique_ptr<gl::Program>& program = _programs[{pass, variant}];
    if (!program || !program->isCurrent()) {
        std::string defines = format("#define PASS {0}\n", pass);
        for (std::size_t bit = 0; bit < _keywords.size(); ++bit) {
            // Variant 5, binary 101, defines keywords 0 and 2.
            defines += (variant >> bit & 1) != 0 ? format("#define {0}\n", _keywords[bit].name()) : "";
        }
        program = std::make_unique<gl::Program>();
        if (const std::optional<std::string> complaints = program->compile(defines, _code)) {
            // A program that fails stays in its slot, so the error is not logged again while that
            // program is current.
            Console::error(format("Shader '{0}', pass {1}, {2}", name(), pass, *complaints));
        }
    }
    return program->isLinked() ? program.get() : nullptr;
}

} // namespace tw
