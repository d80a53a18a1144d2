/*
 * Declares the model that keeps the taunts of buildings, ships and tournaments and tells their
 * views what to show and when. State is held apart for each message source in a `Kind`, so one
 * source's pause and refresh task are not another's. A view that hears of new messages asks
 * `typeTimeout` or goes straight to `nextMessage`, and stamps the entry it shows with the time.
 * The setters carry the player's own choice from the chooser panel.
 */
#pragma once

#include "base/Random.h"
#include "game/chat/taunts/ITauntMessageModel.h"
#include "game/core/events/Disposables.h"
#include "game/data/libraries/SimpleLibrary.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IClock;
class IEventDispatcher;
class IGameSettingsServer;
class IPlayerState;
class IScheduler;
class ISchedulerTask;
struct CustomMessageSettings;

// Ties the template type to its file name, while the model itself asks just for the
// `ISimpleLibrary` interface.
class TauntMessageLibrary : public SimpleLibrary<TauntMessageTemplate> {
public:
    TauntMessageLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage)
        : SimpleLibrary(log, storage, "custom_messages.json") {}
};

/// A building's entry goes when its message is cleared; those of ships and tournaments stay.
class TauntMessageModel : public ServerModel, public ITauntMessageModel {
public:
    static constexpr char LogTag[] = "TauntMessageModel";
    /// The wait of a message that is never to be repeated.
    static constexpr int InfiniteTimeout = 9999;

    TauntMessageModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IScheduler> scheduler,
                      Ptr<IEventDispatcher> eventDispatcher, Ptr<IPlayerState> playerState,
                      Ptr<IGameSettingsServer> gameSettings, Ptr<ISimpleLibrary<TauntMessageTemplate>> library,
                      Ptr<IClock> clock);
    void Dispose() override;

    // In seconds; `TauntMessenger` multiplies it by 1000 for its hiding task.
    int showTime() const override;
    // In seconds. `TauntMessagerGroup` retries later on a value above 0 and shows a bubble at once
    // on 0 or less.
    int typeTimeout(MessageSource type) override;
    // Null means that there is nothing to show. `showDelay` is in seconds, and the messenger shows
    // the entry at once when it is below 1.
    Ptr<TauntMessageData> nextMessage(MessageSource type, const std::string& sourceId, int& showDelay) override;
    std::string currentDefendersMessage() const override;
    List<Ptr<TauntMessageTemplate>> getSettableMessages(TauntMessageTemplate::Category category) override;
    // The chooser panel passes the building's id as `type`.
    void setBuildingMessage(const std::string& type, const std::string& messageId) override;
    void setDefendersMessage(const std::string& messageId) override;

private:
    struct Kind {
        List<Ptr<TauntMessageData>> messages;
        /// The drawn pause between two bubbles; 0 until it is drawn.
        int betwixt = 0;
        Ptr<ISchedulerTask> refresh;
    };

    void onBuildingsStateChangedHandler();
    void onPvpShipsStateChangedHandler();
    void onTournamentsStateChangedHandler();
    void clearShownTime();

    // The enum's value is the index into `_kinds`, which has three elements, so the values must
    // stay within 0 to 2; a new source needs a longer list.
    Kind& kind(MessageSource type) { return _kinds[static_cast<int>(type)]; }
    Ptr<TauntMessageData> findMessage(MessageSource type, const std::string& sourceId);
    void addNotExists(MessageSource type, const std::string& userId, const std::string& messageId,
                      const std::string& groupKey);
    void addOrReplace(MessageSource type, const std::string& sourceId, const std::string& messageId,
                      const List<std::string>& additionalData);

    Ptr<CustomMessageSettings> settings() const;
    int getTimeout(const StringMap<List<int>>& timeouts, MessageSource type);
    int getScheduleTimer(MessageSource type, TauntMessageData& message);
    void setClosestUpdateTime(MessageSource type, int seconds);
    /// Until when another source of the kind says the same line, if one does now.
    std::optional<DateTime> lineSaidUntil(MessageSource type, const TauntMessageData& message) const;
    int secondsUntil(DateTime time) const;

    Ptr<IScheduler> _scheduler;
    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleLibrary<TauntMessageTemplate>> _library;
    Ptr<IClock> _clock;
    Ptr<IGameSettingsServer> _gameSettings;
    /// For settings that leave the taunts' timing out.
    Ptr<CustomMessageSettings> _defaultTiming;
    Disposables _subscriptions;
    Random _random;
    /// By `MessageSource`.
    List<Kind> _kinds = List<Kind>(3);
};

} // namespace tw
