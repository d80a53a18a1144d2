#pragma once

#include "game/notifications/toasts/AbstractNotificationQueueItem.h"

namespace tw {

class Button;
class IGUIScreen;
class Image;
class Sprite;
class Text;
class TransitionPanel;

/// A general toast: an icon, a line of text and perhaps a count or a completed mark. Its clip brings it in, holds it
/// and takes it away, calling `fireShown` and `fireDestroy`; new toasts stack below the ones still on screen. A tap
/// opens what the toast is about.
class NotificationQueueItem : public AbstractNotificationQueueItem {
    TW_CLASS(NotificationQueueItem, AbstractNotificationQueueItem);

    static constexpr char LogTag[] = "NotificationQueueItem";
    /// The gap between stacked toasts.
    static constexpr float VerticalMargin = 20.0f;
    /// Seconds of one move up.
    static constexpr float ShiftDuration = 0.5f;

    void Show(const NotificationQueueItemData& data) override;
    void Shift() override;

    // Called by the clip.
    void fireShown();
    void fireDestroy();

    /// Once in, a toast leaves at once when a window, another screen or the navigation bar's list comes over the place
    /// where it showed: it would cover the controls of what came, which are often the very ones it speaks of.
    static constexpr char CoveredTrigger[] = "Covered";

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    Ptr<Sprite> iconOf(Type type, const std::string& id) const;
    void updateStatus(const NotificationQueueItemData& data);
    void onTap();
    Routine shiftUp();
    Routine leaveOnceCovered();
    bool covered();

    Ref<Image> _image;
    Ref<Text> _description;
    Ref<Text> _count;
    Ref<Image> _completed;
    Ref<Button> _button;
    Ref<RectTransform> _rectTransform;
    /// The screen that it came onto.
    Ref<IGUIScreen> _screen;
    /// The navigation bar, where the screen has one; found once, as the toast leaves with its screen.
    Ref<TransitionPanel> _bar;

    Ptr<Sprite> _questSprite;
    Ptr<Sprite> _buildingRewardSprite;
    Ptr<Sprite> _buildingLostSprite;
    Ptr<Sprite> _pvpSpriteSprite;
    Ptr<Sprite> _heroTaskSprite;
    Ptr<Sprite> _dailyRewardSprite;
    Ptr<Sprite> _clanSprite;
    Ptr<Sprite> _clanEvent;
    Ptr<Sprite> _clanStore;
    Ptr<Sprite> _clanBoss;
    Ptr<Sprite> _clanStash;
    Ptr<Sprite> _techTree;
    Ptr<Sprite> _chat;
    Ptr<Sprite> _shopSubscriptionSprite;
    Ptr<Sprite> _treashureHuntScript;
    Ptr<Sprite> _coupling;
    Ptr<Sprite> _merc;

    Type _type = Type::Quest;
    std::string _id;
    /// Where the running move ends; a second gap that opens meanwhile moves the goal on.
    std::optional<float> _shiftGoal;
    float _shiftFrom = 0;
    float _shiftStart = 0;
};

} // namespace tw
