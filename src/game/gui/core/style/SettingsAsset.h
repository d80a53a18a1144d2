#pragma once

#include "base/Type.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/FieldReader.h"

namespace tw {

/// Makes the files "x.<kind>.yaml" assets of a record class, filled through its field table:
/// after `addSettingsKind<GUISettings>("gui")`, `Assets::load<GUISettings>("Settings/GUISettings")`.
template <class T>
void addSettingsKind(const std::string& kind) {
    Assets::addLoader<T>({kind + ".yaml"}, [](const AssetFile& file) {
        const Ptr<T> settings = make<T>();
        FieldReader().readFields(file.yaml(), settings->fields());
        return settings;
    });
}

} // namespace tw
