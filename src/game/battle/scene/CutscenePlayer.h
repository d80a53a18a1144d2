#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Plays the cutscene shots of a battle with the heroes' models.
class CutscenePlayer : public Component {
public:
    /// The heroes of the present cutscene; absent before one was set up.
    const std::optional<List<Ref<SceneObject>>>& cutsceneHeroes() const { return _cutsceneHeroes; }
    /// Whether the present shot asks for near depth of field.
    bool isNearDOF() const;

private:
    std::optional<List<Ref<SceneObject>>> _cutsceneHeroes;
};

} // namespace tw
