/*
 * Maps a character to a face and glyph through four style slots, then the fallbacks in listed
 * order. The constructor opens every file, so one that cannot be read fails the asset's load, not
 * a later lookup.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentNode.h"
#include "engine/text/FontFace.h"

namespace tw {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/";

const FontFace* openFace(const ContentNode& file) {
    if (file.asString().find("..") != std::string::npos) {
        file.fail("a font file must lie inside the system's font folder");
    }
    try {
        return &FontFace::open(kSystemFonts + file.asString());
    } catch (const Error& error) {
        file.fail(error.what());
    }
}

const FontFace* openFaceOr(const ContentNode& file, const FontFace* substitute) {
    return file ? openFace(file) : substitute;
}

} // namespace

Ptr<Font> Font::standard() {
    return Assets::load<Font>("Fonts/Body");
}

Font::Font(const ContentNode& description) {
    description.allowKeys({"regular", "bold", "italic", "boldItalic", "fallbacks"});
    const FontFace* regular = openFace(description.at("regular"));
    // Italic is settled first because bold italic falls back to it, and so in turn to regular; no
    // slot stays null.
    const FontFace* italic = openFaceOr(description["italic"], regular);
    _styles = {regular, openFaceOr(description["bold"], regular), italic,
               openFaceOr(description["boldItalic"], italic)};
    for (const ContentNode& file : description["fallbacks"].items()) {
        _fallbacks.push_back(openFace(file));
    }
}

FontGlyph Font::find(char32_t character, bool bold, bool italic) const {
    // Bold adds 1 and italic 2, so bold italic reads slot 3.
    const FontFace* own = _styles[(bold ? 1 : 0) + (italic ? 2 : 0)];
    if (const std::uint32_t glyph = own->glyphOf(character)) {
        return {own, glyph};
    }
    for (const FontFace* fallback : _fallbacks) {
        if (const std::uint32_t glyph = fallback->glyphOf(character)) {
            return {fallback, glyph};
        }
    }
    // Glyph 0 is a font's "missing" box, here from the face of the style asked for.
    return {own, 0};
}

} // namespace tw
