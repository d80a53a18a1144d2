#pragma once

#include "base/Event.h"
#include "base/List.h"

#include <string>

namespace tw {

struct GOMission;

/// Follows one active mission. The game model makes it through `ISmartFactory<IMissionModel>` and owns it.
class IMissionModel : public virtual Object {
public:
    using EpisodesEvent = Event<const Ptr<IMissionModel>&, const List<std::string>&>;

    /// With the active episodes, whenever they or the encounter levels change, and when an encounter is rewarded.
    EpisodesEvent onEpisodesChanged;
    /// With those that have become active since the last change.
    EpisodesEvent onNewActiveEpisodes;
    EpisodesEvent onFinishedEpisodesChanged;
    Event<> onShutdown;

    virtual Ptr<GOMission> mission() const = 0;
    virtual void initModel(const Ptr<GOMission>& mission) = 0;
    virtual void shutdown() = 0;

    virtual void missionAction(const std::string& episode, const std::string& action) = 0;
    virtual void missionFinish() = 0;
    virtual void missionCancel() = 0;

    /// Whether the mission's id holds "@" followed by that name.
    virtual bool isSubmission(const std::string& baseMissionName = {}) const = 0;
};

} // namespace tw
