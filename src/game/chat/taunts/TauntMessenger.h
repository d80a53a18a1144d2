#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class ILog;
class IScheduler;
class ISchedulerTask;
class ITauntMessageModel;
class ITauntMessagerGroup;
class RectTransform;
class TauntBubble;

/// Shows the taunts of one site, ship or tournament player in a bubble beside its view, when the taunt model says so.
/// Those of a tournament take turns through `ITauntMessagerGroup`.
class TauntMessenger : public Component {
    TW_CLASS(TauntMessenger, Component);

    static constexpr char LogTag[] = "TauntMessenger";

    /// A view has at most one messenger, which this makes or reuses.
    static Ref<TauntMessenger> append(ObjectArg target, MessageSource type, const std::string& sourceId);

    MessageSource type() const { return _type; }
    const std::string& sourceId() const { return _sourceId; }
    void changeSourceId(const std::string& sourceId) { _sourceId = sourceId; }

    /// Absent until the owner has said whether its view is in sight.
    std::optional<bool> canShow() const { return _canShow; }
    void setCanShow(bool canShow);
    /// The bubble is visible, or about to be.
    bool showing() const;
    /// Asks the model for the next message, unless a bubble is visible or none is allowed.
    void update();
    /// Where the bubble stands; see `TauntBubble::standIn`.
    void setBubblePlace(const Ref<RectTransform>& place);
    /// The bubble while it shows, for the view that keeps it clear of what stands around it.
    Ref<TauntBubble> shownBubble() const { return isBubbleVisible() ? _message : nullptr; }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    bool takesTurns() const { return _type == MessageSource::Tournament; }
    bool isBubbleVisible() const;
    void onMessagesUpdated(MessageSource type);
    void showMessage(const Ptr<TauntMessageData>& entry);
    void hideMessage();
    void requestNext();
    void report(const TauntMessageData& entry);

    MessageSource _type = MessageSource::Building;
    std::string _sourceId;
    std::optional<bool> _canShow;
    Ref<TauntBubble> _message;
    Ref<RectTransform> _bubblePlace;
    Ptr<ISchedulerTask> _hidingTask;
    Ptr<ISchedulerTask> _showTask;
    // Kept, not looked up, so that the messenger leaves the same ones after a restart of the game.
    Ptr<ITauntMessageModel> _model;
    Ptr<ITauntMessagerGroup> _group;
    Ptr<IScheduler> _scheduler;
    LazyInjection<ILog> _log;
};

} // namespace tw
