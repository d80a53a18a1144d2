// Json::dump: the form that reaches the servers and the local files.

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"

#include <cmath>

namespace tw {

namespace {

void writeCodeUnit(std::string& out, char32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += "0123456789ABCDEF"[(unit >> shift) & 0xF];
    }
}

void writeEscaped(std::string& out, char32_t codePoint) {
    constexpr std::u32string_view kSpecials = U"\"\\\b\t\n\f\r";
    constexpr std::string_view kLetters = "\"\\btnfr";
    // The position links the two tables, so their entries must stay in the same order.
    if (const std::size_t position = kSpecials.find(codePoint); position != std::u32string_view::npos) {
        out += '\\';
        out += kLetters[position];
    } else if (codePoint > 0xFFFF) {
        // Splits into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits give D83D
        // and lower ten DE00. The second line needs no subtraction because 0x10000 has those ten
        // bits clear.
        writeCodeUnit(out, 0xD800 + ((codePoint - 0x10000) >> 10));
        writeCodeUnit(out, 0xDC00 + (codePoint & 0x3FF));
    } else {
        writeCodeUnit(out, codePoint);
    }
}

void writeString(std::string& out, std::string_view value) {
    out += '"';
    for (std::size_t offset = 0; offset < value.size();) {
        const char byte = value[offset];
        // Bytes above 0x7E fail this test whether char is signed or not, so the output is plain
        // ASCII.
        if (byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\') {
            out += byte;
            ++offset;
        } else {
            // nextCodePoint must move offset forward, since nothing else in this branch does and
            // the loop relies on it.
            writeEscaped(out, text::nextCodePoint(value, offset));
        }
    }
    out += '"';
}

/// Always with a fraction or an exponent, so that it reads back as a double.
void writeDouble(std::string& out, const Json& node) {
    if (!std::isfinite(node.asDouble())) {
        out += "null"; // JSON has no word for these, and one bad number must not spoil a whole save or request
        return;
    }
    const std::string digits = node.toString();
    out += digits;
    // A whole value printed as 2 becomes 2.0; the reader would take a bare 2 for an integer.
    if (digits.find_first_of(".E") == std::string::npos) {
        out += ".0";
    }
}

void write(std::string& out, const Json& node, int depth);

void writeContainer(std::string& out, const Json& node, int depth) {
    // The outermost container has depth 1, as in the reader, so both accept the same nesting.
    if (depth > Json::kMaxDepth) {
        throw Error(format("Can't write JSON nested deeper than {0} levels", Json::kMaxDepth));
    }
    out += node.isObject() ? '{' : '[';
    for (const auto& [key, value] : node.members()) {
        writeString(out, key);
        out += ':';
        write(out, value, depth);
        out += ',';
    }
    for (const Json& item : node.items()) {
        write(out, item, depth);
        out += ',';
    }
    // Each entry left a comma behind it. In an empty container the last character is the opening
    // bracket, which must stay.
    if (!node.empty()) {
        out.pop_back();
    }
    out += node.isObject() ? '}' : ']';
}

void write(std::string& out, const Json& node, int depth) {
    switch (node.kind()) {
    case Json::Kind::Null:
        out += "null";
        break;
    case Json::Kind::Bool:
        out += node.asBool() ? "true" : "false";
        break;
    case Json::Kind::Int:
    case Json::Kind::Long:
        out += std::to_string(node.asLong());
        break;
    case Json::Kind::Double:
        writeDouble(out, node);
        break;
    case Json::Kind::String:
        writeString(out, node.text());
        break;
    case Json::Kind::Array:
    case Json::Kind::Object:
        writeContainer(out, node, depth + 1);
        break;
    }
}

} // namespace

std::string Json::dump() const {
    std::string out;
    write(out, *this, 0);
    return out;
}

} // namespace tw
