#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ContentNode;

/// The text key of a label in one state; the default state is the empty one.
struct MultiLocalizablePaths {
    /// The key has a place that code fills in.
    bool parametrized() const;

    std::string state;
    std::string value;
};
TW_STRUCT(MultiLocalizablePaths);

/// The text keys of the label on its object, for the `GUILocalized` above it. Templates write it as `loc: some/key`,
/// or by state as `loc: {default: some/key, nogold: other/key}`.
class Localizable : public Component {
    TW_CLASS(Localizable, Component);

    static void applyShorthand(SceneObject& object, const ContentNode& node);

    List<MultiLocalizablePaths> localizationPaths;
    /// The last look-up found its key.
    bool translated = false;

protected:
    void whenCreated() override;
};

} // namespace tw
