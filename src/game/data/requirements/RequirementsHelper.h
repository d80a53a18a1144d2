#pragma once

// The evaluations of requirements that features share. The list readers pass over empty entries.

#include "game/data/requirements/Requirement.h"

#include <array>

namespace tw {

namespace RequirementsHelper {

using Requirements = List<Ptr<Requirement>>;

bool tokenInRange(Requirement::Token token, Requirement::Token from, Requirement::Token to);
bool isEqualityToken(Requirement::Token token);
bool isCollectionToken(Requirement::Token token);

/// False for every token that is no comparison.
bool checkEqualityRequirement(const Requirement& req, int currentValue);

/// Only "&&" and "||" are evaluated; "has" and "one_of" are the server's business and give false.
bool checkCollectionRequirement(const Requirement& req, const List<std::string>& values);

bool checkRequirement(const Requirement& req, int currentValue);

/// Throws when the requirement compares numbers.
bool checkRequirement(const Requirement& req, const List<std::string>& currentValues);

/// The lowest player level that the list allows, 0 for any.
int level(const Requirements& requirements);

/// The episode that must be complete, empty for none.
std::string episodeComplete(const Requirements& requirements);

/// The least and the most total hero weight, 0 for a side without a limit.
std::array<int, 2> totalHeroWeight(const Requirements& requirements);
int totalHeroWeightSimple(const Requirements& requirements);

} // namespace RequirementsHelper

} // namespace tw
