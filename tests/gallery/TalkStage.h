#pragma once

namespace tw {

class EngineTest;

/// Puts up the map's camera with the two speakers' places, and takes away the stage's backdrop, which would hide them:
/// what a `Talk` window needs to stand its hero and follow its head.
void standBeforeTheTalkCamera(EngineTest& test);

} // namespace tw
