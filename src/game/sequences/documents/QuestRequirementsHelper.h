#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"

/// The content editor's catalogue of the entities of a `QuestRequirements` row.
namespace tw::QuestRequirementsHelper {

/// What a row of one entity offers and uses.
struct EntityFields {
    /// The fields to draw after the entity itself.
    int fieldsCount() const;

    List<std::string> conditions;
    bool isValue = false;
    bool isCount = false;
    bool singleValue = false;
    bool hasParameter = false;
    bool concatValueAndCount = false;
};

/// Each call builds a new map, the shared entities first: the editor reads them too seldom to keep one.
StringMap<EntityFields> requirementsEntityFields();
StringMap<EntityFields> goalsEntityFields();

} // namespace tw::QuestRequirementsHelper
