#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/ILayoutElement.h"

/// Runs layout groups and size fitters: once before a frame is drawn, and only those that something has changed for.
namespace tw::LayoutRebuilder {

/// The object's size, or what it asks for, has changed.
void markDirty(ObjectArg object);
/// Lays out the object and everything below it now, even while an ancestor is inactive.
void forceRebuild(ObjectArg object);
/// Runs all pending layout; `Canvas::forceUpdateCanvases` is the usual way here.
void flush();
bool isRebuilding();
/// Runs once, at the end of the next `flush`.
void callAfterLayout(Action<> callback);

/// What the object's components ask for together; no number is negative.
LayoutSizes sizesOf(ObjectArg object, int axis);

void reset();

} // namespace tw::LayoutRebuilder
