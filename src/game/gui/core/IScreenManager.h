#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Record.h"

#include <optional>

namespace tw {

namespace ScreenNames {

inline constexpr char GlobalMapScreen[] = "GlobalMapScreen";
inline constexpr char ShipScreen[] = "ShipScreen";
inline constexpr char SquadScreen[] = "SquadScreen";
inline constexpr char BoosterScreen[] = "BoosterScreen";
inline constexpr char BattleScreen[] = "BattleScreen";

inline bool isMission(std::string_view screenName) {
    return screenName.starts_with("sc_region");
}

} // namespace ScreenNames

/// The scenes that make up one screen.
struct ScreenInstanceData : Record {
    std::string logicScene;
    std::optional<std::string> environmentScene;
    std::optional<std::string> childEnvironmentScene;
    List<std::string> parameters;
};

/// Keeps the stack of screens, and loads and unloads their scenes as the scene map of the settings lists them. The
/// stack changes at once; the scenes follow over the next frames. `condition` chooses a screen's environment.
class IScreenManager : public virtual Object {
public:
    /// Vetoes of `setScreen`, given the screen's name. All are asked, and the answer of the last counts.
    List<Delegate<bool(const std::string&)>> onCheckSceneOpen;

    /// Nothing while the stack is empty.
    virtual Ptr<ScreenInstanceData> currentScreen() = 0;

    /// The first screen of the stack is only recorded: its scenes are taken to be loaded.
    virtual void pushScreen(const std::string& screenName, const std::string& condition = {}) = 0;
    virtual void replaceScreen(const std::string& screenName, const std::string& condition = {}) = 0;
    /// Whether a veto of `onCheckSceneOpen` stops `setScreen` of this screen now.
    virtual bool isVetoed(const std::string& screenName) const = 0;
    /// Makes it the only screen, unless a veto stops it.
    virtual void setScreen(const std::string& screenName, const std::string& condition = {}) = 0;
    virtual void loadChildScreen(const std::string& childSceneName, const List<std::string>& parameters = {}) = 0;
    /// At least one screen, and never past the first.
    virtual void goBack(int times = 1) = 0;

    virtual bool checkScreenEnvironmentLoaded(const std::string& screenName) = 0;
    /// Loads ahead the environment of the screen that `setScreen` opens next, so that its first drawing, the slow one,
    /// happens behind what is shown now. The next `setScreen` shows it, or unloads it when it opens another screen.
    virtual void preloadScreenEnvironment(const std::string& screenName) = 0;
};

} // namespace tw
