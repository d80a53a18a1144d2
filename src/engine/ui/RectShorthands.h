#pragma once

namespace tw {

class ContentNode;
class SceneObject;

/// Places a template node's rectangle from its keys fill, anchor, pivot, size, width, height and position, as
/// docs/content.md describes.
void applyRectShorthands(SceneObject& object, const ContentNode& node);

} // namespace tw
