#pragma once

#include "base/List.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"

#include <optional>

namespace tw {

struct GOHero;
struct MapObjectEncounter;
struct Progress;
struct RecompenseHelper;

/// Shows the window of one encounter. Once it is gone, `onNext` tells of an attack and `onCancel` of anything else.
class EncounterPresenter : public IGUIMediatorState {
public:
    Event<> onCancel;

    /// For an encounter that cannot be fought now.
    void init(const Ptr<MapObjectEncounter>& data);
    /// The progress and the rewards may be empty; `isMain` is absent when it is not known.
    void init(const std::string& encounterId, const List<Ptr<GOHero>>& enemies, const Ptr<Progress>& progress,
              const Ptr<RecompenseHelper>& rewards, bool isHardMode, std::optional<bool> isMain);
};

} // namespace tw
