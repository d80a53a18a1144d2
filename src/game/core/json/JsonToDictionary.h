#pragma once

#include "game/core/json/IJsonToDictionary.h"

namespace tw {

/// The reader of the game's dialect. It has no state: any thread may use it, and anybody may make one.
class JsonToDictionary : public IJsonToDictionary {
public:
    Json parse(std::string_view jsonText, bool ignoreFlatJson = false) const override;
    Json parse(std::string_view jsonText, const StringMap<std::string>& replace) const override;
};

} // namespace tw
