#pragma once

namespace tw {

/// Opens the package, and adds the loaders of text, templates and scenes.
void installAssets();

/// Mounts every bundle straight from the content folders, for tools and tests that download nothing.
void mountContentBundles();

} // namespace tw
