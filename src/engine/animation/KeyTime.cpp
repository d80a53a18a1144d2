/*
 * Parses a time strictly.
 */
#include "engine/animation/KeyTime.h"

#include "base/Text.h"
#include "engine/assets/ContentNode.h"

namespace tw {

float readKeyTime(const ContentNode& where, std::string_view word) {
    const std::optional<float> number = text::tryParseFloat(word);
    // Infinity and NaN may parse as numbers but would spoil sorting and blending by time, so they
    // are refused too.
    if (!number || !std::isfinite(*number)) {
        where.fail("expected a number, not '" + std::string(word) + "'");
    }
    return *number;
}

} // namespace tw
