#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

// What the frame loop and the asset layer need of this folder, and nobody else.

namespace tw {

class IClock;

namespace Time::internal {

void start(Ptr<IClock> clock);
void beginFrame();
double exactTime();
double exactUnscaledTime();

} // namespace Time::internal

namespace Scenes::internal {

/// Gives the object whose children are the named scene's roots, or throws.
using Source = std::function<Ptr<SceneObject>(const std::string& name)>;
void setSource(Source source);

/// The loaded scenes, then the persistent one.
List<Ref<Scene>> withPersistent();
void runPendingChanges();
void destroyAll();

} // namespace Scenes::internal

namespace Application::internal {

void raiseQuit();
void reset();

} // namespace Application::internal

} // namespace tw
