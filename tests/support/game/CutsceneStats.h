#pragma once

#include "base/Text.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"

namespace tw {

/// The cutscene reports, one line each: the fields as "name=value", joined by spaces.
struct CutsceneStats final : IStat {
    void setProject(const std::string&) override {}
    void sendEvent(StatEvent event, const List<FieldGroups>&) override {
        if (event.type == "cutscenes") {
            reports.push_back(text::join(event.customFields.map([](const EventField& field) {
                return field.fieldName + "=" + field.value.dump();
            }),
                                         " "));
        }
    }
    List<std::string> reports;
};

} // namespace tw
