#pragma once

// Reads requirements from their JSON arrays. Data that breaks the grammar throws.

#include "base/Json.h"
#include "game/data/requirements/Requirement.h"

namespace tw {

namespace RequirementsParser {

/// Nothing for an empty array or an unknown token.
Ptr<Requirement> parse(const Json& source);

/// One element for each of the source's, so an element can be empty. A source that is no array gives none.
List<Ptr<Requirement>> parseList(const Json& sourceList);

Requirement::Token parseToken(std::string_view text);

} // namespace RequirementsParser

} // namespace tw
