#pragma once

#include "base/List.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

class IDisposable;
class IEventDispatcher;
class IGUIManager;
class IGUINotificationAggregator;
class ILocalization;
class IPlayerState;
class Sprite;
class WeeklyWindow;
struct GOHero;
struct GOMissionTemplate;
struct MapObjectWeekly;
struct RecompenseHelper;
template <class T>
class ISimpleLibrary;

/// Shows the week of the weekly confrontation, made anew for each opening. It reads the schedule from the weekly
/// quests; the server alone starts and ends the days. An attack closes the window and then raises `onNext`; any other
/// close lets the map go of the weekly point.
class WeeklyPresenter : public IGUIMediatorState {
public:
    static constexpr int LastDayIndex = 6;
    static constexpr char WeeklyStashName[] = "weekly_stash";

    WeeklyPresenter(Ptr<ISimpleLibrary<GOMissionTemplate>> missionLibrary, Ptr<IEventDispatcher> eventDispatcher,
                    Ptr<ILocalization> localization, Ptr<IPlayerState> playerState, Ptr<IGUIManager> guiManager,
                    Ptr<IGUINotificationAggregator> notifications);

    /// The week before the player may take part in it. Throws for a point that is not locked.
    void init(const Ptr<MapObjectWeekly>& mapObjectWeekly);
    /// Today's battle against `enemies`, or the finished day when there are none.
    void init(const Ptr<MapObjectWeekly>& mapObjectWeekly, const List<Ptr<GOHero>>& enemies);

private:
    using Faction = GOHeroFactionWithRandom;

    void loadWindow();
    void refreshDays(int currentIndex, const List<Faction>& factions, bool todayCompleted);
    void updateRewards(Faction faction, bool todayCompleted);
    Ptr<GOMissionTemplate> weeklyMission(Faction faction);
    Ptr<RecompenseHelper> missionRewards(Faction faction);
    Ptr<Sprite> rewardSprite(Faction faction);
    bool wasWon(Faction faction) const;
    void onWindowClosed();
    void closeOnReaching(int level);

    Ptr<ISimpleLibrary<GOMissionTemplate>> _missionLibrary;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<ILocalization> _localization;
    Ptr<IPlayerState> _playerState;
    Ptr<IGUIManager> _guiManager;
    Ptr<IGUINotificationAggregator> _notifications;
    Ref<WeeklyWindow> _view;
    Ptr<IDisposable> _levelUps;
    bool _isAttacking = false;
};

} // namespace tw
