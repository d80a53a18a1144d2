#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace tw {

class ContentNode;

/// Object trees described in YAML (see docs/content.md). A template is built once and copied after.
namespace Templates {

/// Empty when there is no such template.
Ref<SceneObject> find(std::string_view name);
/// A live copy of the named template; throws when there is none.
Ref<SceneObject> instantiate(std::string_view name, ObjectArg parent = nullptr);
/// Builds a template; `name` is its root's unless the file gives one.
Ptr<SceneObject> build(const ContentNode& root, const std::string& name);
Ptr<SceneObject> parse(std::string_view yaml, std::string fileName = "<text>");

using Shorthand = std::function<void(SceneObject& object, const ContentNode& node)>;
/// Lets template nodes carry these further keys. `apply` is called for every node, with or without them, once the
/// object is under its parent and has its components, and before its children are made.
void addShorthands(std::vector<std::string> keys, Shorthand apply);
/// For the engine's stop.
void reset();

} // namespace Templates

} // namespace tw
