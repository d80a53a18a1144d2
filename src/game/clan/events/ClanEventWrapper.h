#pragma once

#include "game/clan/events/ClanEventTemplate.h"

namespace tw {

struct ClanEventUserData;
struct GOClanEvent;

/// One event as it stands for the player's clan. It follows nothing: build a fresh one for every refresh.
class ClanEventWrapper : public virtual Object {
public:
    enum class ClanEventState { available, activated, not_available, finished, cooldown };

    explicit ClanEventWrapper(std::string eventIdent);

    /// The clan's finished event of that type, else its running one, else nothing.
    static Ptr<ClanEventWrapper> getClanEventByType(ClanEventType type);

    /// The catalogue key.
    std::string ident;
    /// The id of the clan's record; empty when it has none.
    std::string id;
    /// The catalogue has the event and the player has a clan.
    bool isClanEvent = false;
    /// Blank when the clan has no record; an empty pointer unless `isClanEvent`.
    Ptr<GOClanEvent> eventData;
    /// An empty pointer when the catalogue lacks the event.
    Ptr<ClanEventTemplate> eventTemplate;

    ClanEventState state() const;

    // Stages, by the table of the clan's league. The last one is its own next.
    int getStageId() const;
    int getNextStageId() const;
    int getStageGoal() const;
    int getStageReward() const;
    int getCurrentStageReward() const { return getStageReward(); }
    int getNextStageReward() const;
    int getStageRewardOverall() const;
    int getNextStageRewardOverall() const;

    /// The next stage's reward for each member of the clan.
    int getNextShareReward() const;
    /// This stage's reward for each member who took part.
    int getPlayerCLanPartReward() const;
    /// Whether the finished event left a reward shared by the whole clan, and the clan points of it.
    bool hasSharedReward() const;
    int sharedClanPoints() const;
    /// A member's part of `reward`, in proportion to the points scored.
    int getAdditionalReward(const std::string& userId, float reward) const;
    int getAdditionalReward(const std::string& userId) const;
    int getMyAdditionalReward() const;
    int getNextAdditionalReward(const std::string& userId) const;
    int getMyNextAdditionalReward() const;

    int getPlayerValue() const;
    int getPlayerAttack() const;

    /// In seconds; negative once the end has passed.
    std::int64_t getRemainDuration() const;
    std::int64_t getDuration() const;

    /// The points for having defeated the first `set` enemy sets.
    int getProgressPointsBySet(int set) const;

private:
    void getEventData();
    const ClanEventRanges& ranges() const;
    Ptr<ClanEventUserData> contributionOf(const std::string& userId) const;
};

TW_ENUM(ClanEventWrapper::ClanEventState);

} // namespace tw
