#pragma once

#include "base/Event.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/server/models/IServerModel.h"

namespace tw {

class SMBase;
struct BoosterWrapper;
struct PlayerWealth;
class QuestWrapper;

/// Lets the wealth and experience that the player sees lag behind the document until a reward has been shown: the
/// shown values are the document's minus `totalPending`. It also queues level-ups and completed regions for their
/// windows, and opens the boosters that arrive.
///
/// A restart of the game replaces the service, so whatever outlives a restart must look it up at each use.
class IRecompenseAccruer : public virtual IServerModel {
public:
    static constexpr char LogTag[] = "RecompenseAccruer";

    using OnHandle = Action<const Ptr<RecompenseHandle>&>;
    using OnDiffAndHandle = Action<const Json&, const Ptr<RecompenseHandle>&>;
    using OnError = Action<const std::string&>;

    Event<> onLevelUp;
    Event<> onRegionCompleted;

    // Both take the shown value before and after.
    Event<std::int64_t, std::int64_t> onExperienceChanged;
    Event<const Ptr<PlayerWealth>&, const Ptr<PlayerWealth>&> onRecompenseChanged;

    /// Opens the boosters that lie in the inventory at game start.
    virtual void init() = 0;

    virtual Ptr<RecompenseHelper> totalPending() const = 0;

    /// The level-ups not yet shown, lowest level first.
    virtual List<Ptr<LevelUpHandle>> levelUpHandlers() const = 0;
    /// Adds a level-up for a rise of the player's level that no level-up message brought, as when the document learns
    /// it at a reconnect. The level last accounted for is kept on the device, so that each rise is shown once.
    virtual void catchUpLevel() = 0;
    /// The level-up window shows the player this level.
    virtual void levelShown(int level) = 0;

    /// The boosters that came with the last rewarding reply; whoever shows one takes it out.
    virtual List<Ptr<BoosterWrapper>>& boosterHandlers() = 0;

    /// The queue of finished region quests; their window takes them out.
    virtual List<Ptr<QuestWrapper>>& regionCompletionHandlers() = 0;

    /// Sends with the input blocked. `onDone` comes for each event of the reply (with `filterResponse`, each one named
    /// like the request), after the boosters among its rewards have been opened. The receiver must dispose the handle.
    virtual void sendWithDeferredAccrue(const SMBase& message, OnHandle onDone, OnError onError,
                                        bool filterResponse = false) = 0;
    virtual void sendWithDeferredAccrue(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                        bool filterResponse = false) = 0;

    /// The same without blocking the input and without waiting for boosters.
    virtual void sendWithDeferredSilenced(const SMBase& message, OnHandle onDone, OnError onError,
                                          bool filterResponse = false) = 0;
    virtual void sendWithDeferredSilenced(const SMBase& message, OnDiffAndHandle onDone, OnError onError,
                                          bool filterResponse = false) = 0;

    /// Holds back the reward in a diff that came beside a request's own answer, such as the chest for completing an
    /// encounter that comes with the battle's finish. Call it while the reply is being dispatched, so that the shown
    /// wealth never counts the reward; the receiver must dispose the handle once the reward has been shown.
    virtual Ptr<RecompenseHandle> holdBack(const Json& user) = 0;

    /// Each mark keeps one arriving booster of that name from being opened automatically.
    virtual void addNotAutoOpenBosster(const std::string& boosterName) = 0;
    virtual void removeNotAutoOpenBosster(const std::string& boosterName) = 0;
};

} // namespace tw
