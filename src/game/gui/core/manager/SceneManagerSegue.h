#pragma once

#include "base/Routine.h"
#include "game/core/factory/VisualItem.h"
#include "game/gui/core/IScreenManager.h"

namespace tw {

class IEventDispatcher;
class IHomeThreadHelper;
class ILog;
class IPlatformStuff;
class ISceneLoader;

/// An entry of the screen stack. It shows nothing itself: the transitions load and unload its scenes.
struct ScreenInstance : ScreenInstanceData, IVisualItem {
    void showVisualItem() override {}
    void destroyVisualItem() override {}

    /// The environment and then the child environment, as far as it has them.
    List<std::string> environments() const;
};

struct SegueServices {
    Ptr<ISceneLoader> sceneLoader;
    Ptr<IPlatformStuff> platform;
    Ptr<IEventDispatcher> bus;
    Ptr<IHomeThreadHelper> homeThread;
    Ptr<ILog> log;
};

/// The change of scenes from one screen to another. An environment that both have stays loaded.
class SceneManagerSegue : public CommonSegue<ScreenInstance> {
public:
    SceneManagerSegue(const Ptr<IVisualItem>& first, const Ptr<IVisualItem>& second, bool reverse,
                      SegueServices services);

    void segue(Action<> onDone) override;
    /// Only unloads.
    void jump() override;

private:
    Routine runSegue(Action<> onDone);
    Routine runJump();
    Routine unloadFirst();
    Routine unload(List<std::string> scenes);
    void loadSecond();
    void onSecondLoaded();
    List<std::string> scenesOfSecond() const;

    SegueServices _services;
};

class SceneManagerSegueFactory : public IVisualItemSegueFactory {
public:
    explicit SceneManagerSegueFactory(SegueServices services) : _services(std::move(services)) {}

    Ptr<IVisualItemSegue> createSegue(Ptr<IVisualItem> first, Ptr<IVisualItem> second, bool reverse) override;

private:
    SegueServices _services;
};

} // namespace tw
