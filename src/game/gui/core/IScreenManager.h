#pragma once

#include "base/Record.h"

namespace tw {

/// The scenes that make up one screen.
struct ScreenInstanceData : Record {
    std::string logicScene;
    std::optional<std::string> environmentScene;
    std::optional<std::string> childEnvironmentScene;
    List<std::string> parameters;
};

/// Keeps the stack of screens, and loads and unloads their scenes.
class IScreenManager : public virtual Object {
public:
    /// Nothing while the stack is empty.
    virtual Ptr<ScreenInstanceData> currentScreen() = 0;
};

} // namespace tw
