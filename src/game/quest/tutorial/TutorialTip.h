#pragma once

namespace tw {

/// A text bubble of the tutorial.
class TutorialTip {
public:
    /// Asks every tip of the loaded scenes to close, hidden ones included, by "tip_remove" with its name.
    static void removeAll();
};

} // namespace tw
