/*
 * Declares the manager that opens and leaves screens by name. The constructor fills an index of
 * scene map records, the opening methods turn a record into a screen instance, and the stack holds
 * those instances, so the current screen and going back are answered by the stack alone.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/core/factory/VisualItemStack.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/manager/SceneManagerSegue.h"

namespace tw {

class ISettings;
struct MappedScene;

class ScreenManager : public IScreenManager {
public:
    ScreenManager(Ptr<ISceneLoader> sceneLoader, const Ptr<IPlatformStuff>& platform, Ptr<IEventDispatcher> bus,
                  const Ptr<IHomeThreadHelper>& homeThread, const Ptr<ISettings>& settings, Ptr<ILog> log);

    Ptr<ScreenInstanceData> currentScreen() override { return _stack.current(); }
    void pushScreen(const std::string& screenName, const std::string& condition) override;
    void replaceScreen(const std::string& screenName, const std::string& condition) override;
    void setScreen(const std::string& screenName, const std::string& condition) override;
    void loadChildScreen(const std::string& childSceneName, const List<std::string>& parameters) override;
    void goBack(int times) override { _stack.back(times); }
    bool checkScreenEnvironmentLoaded(const std::string& screenName) override;
    void preloadScreenEnvironment(const std::string& screenName) override;

    bool isVetoed(const std::string& screenName) const override;

private:
    /// None, with an error in the log, for a name that the scene map lacks.
    Ptr<ScreenInstance> getScreenInstance(const std::string& screenName, const std::string& condition) const;
    void reportDuplicate(const ScreenInstance& screen) const;

    Ptr<ISceneLoader> _sceneLoader;
    Ptr<IEventDispatcher> _bus;
    Ptr<ILog> _log;
    // Keyed by the record's scene name; only read once the constructor has filled it.
    StringMap<Ptr<MappedScene>> _index;
    // Its factory is built from the loader, bus and log fields, so it must stay declared after
    // them.
    VisualItemStack<ScreenInstance> _stack;
    // Scenes asked for ahead of time, until the next successful setScreen keeps or unloads them.
    List<std::string> _preloaded;
};

} // namespace tw
