#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::standin {

/// The stand-in's JSON tree. It keeps the order of keys, because the client merges a diff in that order.
using Json = nlohmann::ordered_json;

/// The value at a dotted path such as "wealth.gold"; null when any step is missing.
const Json& valueAt(const Json& root, std::string_view path);
std::int64_t numberAt(const Json& root, std::string_view path, std::int64_t fallback = 0);
std::string textAt(const Json& root, std::string_view path, const std::string& fallback = {});

/// Compact JSON text; bytes that are not UTF-8 are replaced rather than refused.
std::string toText(const Json& value);

/// An empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);

/// '=', '+', '-', or 0 for a plain key.
char mergeCommandOf(std::string_view key);

/// Merges a diff ("=key" replaces, "+key" adds, "-key" removes) the way the client's untyped document does.
void applyDiff(Json& target, const Json& diff);

/// Makes `diff` have the effect of itself followed by `next`.
void extendDiff(Json& diff, const Json& next);

} // namespace tw::standin
