#pragma once

#include <string_view>

namespace tw {

class ContentNode;

/// Reads a number that is part of a key or a phrase in content; a failure is reported at `where`.
float readKeyTime(const ContentNode& where, std::string_view word);

} // namespace tw
