#pragma once

namespace tw {

/// Copies content/data to where the client would have downloaded it, and loads the heroes and quests: for a `GameTest`
/// that needs the real catalogues without going through start-up.
void installSampleData();

} // namespace tw
