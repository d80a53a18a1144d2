#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class EncounterWindow;
class IEventDispatcher;
class IGUIManager;
class ILocalization;
class IMapObjectAggregator;
struct GOHero;
struct MapObjectEncounter;
struct Progress;
struct RecompenseHelper;

/// Opens one encounter window, and raises one of its two events when that has closed.
class EncounterPresenter : public virtual Object {
public:
    EncounterPresenter(Ptr<IMapObjectAggregator> aggregator, Ptr<IEventDispatcher> bus, Ptr<ILocalization> localization,
                       Ptr<IGUIManager> gui);

    /// The player attacks.
    Event<> onNext;
    Event<> onCancel;

    /// For an encounter that is locked, cooling down or finished; throws for any other.
    void init(const Ptr<MapObjectEncounter>& data);
    /// `isMain` marks the window's name, for the quests that point at it. It takes no cooldown: only an encounter
    /// that is cooling down shows one, and that comes through the other `init`.
    void init(const std::string& encounterId, const List<Ptr<GOHero>>& enemies, const Ptr<Progress>& progress,
              const Ptr<RecompenseHelper>& rewards, bool isHardMode, std::optional<bool> isMain);

private:
    void showLocked(const MapObjectEncounter& data);
    void showCooldown(const MapObjectEncounter& data);
    void showFinished(const MapObjectEncounter& data);
    void attack();
    void onWindowClosed();
    void onObjectUpdated(const std::string& objectName);

    Ptr<IMapObjectAggregator> _aggregator;
    Ptr<IEventDispatcher> _bus;
    Ptr<ILocalization> _localization;
    Ptr<IGUIManager> _gui;
    Ref<EncounterWindow> _window;
    std::string _encounterId;
    bool _attacked = false;
    bool _reopen = false;
};

} // namespace tw
