#include "game/core/ioc/TheGame.h"

#include "game/core/ioc/IoC.h"

namespace tw {
namespace {

struct Globals {
    List<Ptr<IServiceInitializer>> modules;
    Ptr<IIoC> ioc;
};

/// Never destroyed: services end when the program says so, not during static destruction.
Globals& globals() {
    static Globals& instance = *new Globals();
    return instance;
}

} // namespace

IIoC& TheGame::ioc() {
    if (!globals().ioc) {
        const Ptr<IIoC> container = make<IoC>();
        for (const Ptr<IServiceInitializer>& module : globals().modules) {
            module->registerServices(*container);
        }
        globals().ioc = container;
    }
    return *globals().ioc;
}

void TheGame::setModules(List<Ptr<IServiceInitializer>> modules) {
    globals().ioc.reset();
    globals().modules = std::move(modules);
}

} // namespace tw
