#pragma once

#include "engine/assets/Asset.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

class ContentNode;
class FontFace;

struct FontGlyph {
    const FontFace* face = nullptr;
    std::uint32_t glyph = 0;
};

/// A family of font files, with fallbacks for the characters that it lacks; the asset of a ".font.yaml" file.
class Font : public Asset {
public:
    /// What a text without a font of its own uses.
    static Ptr<Font> standard();

    explicit Font(const ContentNode& description);

    /// The family's own "missing" box when no file has the character.
    FontGlyph find(char32_t character, bool bold, bool italic) const;

private:
    /// Regular, bold, italic, bold italic.
    std::array<const FontFace*, 4> _styles{};
    std::vector<const FontFace*> _fallbacks;
};

} // namespace tw
