#pragma once

#include "game/core/json/IJsonParser.h"

namespace tw {

/// The typed mapping over the field tables.
class JsonParser : public IJsonParser {
public:
    void populate(Object& record, std::string_view json) const override { fromJson(record, Json::parse(json)); }
};

} // namespace tw
