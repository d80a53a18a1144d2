/*
 * Declares the level lookup behind `ILevelUpModel`: one public query, with private helpers for the
 * features that need more than a single requirement check. All of them are const and work on the
 * catalogues handed to the constructor.
 */
#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/profile/levelup/ILevelUpModel.h"

namespace tw {

class IPlayerState;
class IQuestLibrary;
struct PvPBuildingTemplate;
struct PvPShipsTemplate;
struct QuestTemplate;
struct TournamentTemplate;

/// Data that is missing opens nothing.
class LevelUpModel final : public ILevelUpModel {
public:
    static constexpr char HeroesRecovered[] = "heroes_recovered";

    LevelUpModel(Ptr<IPlayerState> playerState, Ptr<IQuestLibrary> quests,
                 Ptr<ISimpleLibrary<TournamentTemplate>> tournaments, Ptr<ISimpleLibrary<PvPBuildingTemplate>> sites,
                 Ptr<ISimpleLibrary<PvPShipsTemplate>> ships);

    List<UnlockItemInfo> unlockNames(int level) const override;

private:
    // Null when no quest id begins with the prefix.
    Ptr<QuestTemplate> firstQuest(std::string_view idPrefix) const;
    bool opensDailyQuests(int level) const;
    bool opensSite(int level) const;
    // Judged by a phase of the clan quest, unlike the daily quests, which are judged by their own
    // requirements.
    bool opensClans(int level) const;

    // Needed only to tell which regions are open when sites are checked.
    Ptr<IPlayerState> _playerState;
    Ptr<IQuestLibrary> _quests;
    Ptr<ISimpleLibrary<TournamentTemplate>> _tournaments;
    Ptr<ISimpleLibrary<PvPBuildingTemplate>> _sites;
    Ptr<ISimpleLibrary<PvPShipsTemplate>> _ships;
};

} // namespace tw
