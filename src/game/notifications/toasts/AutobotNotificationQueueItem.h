#pragma once

#include "game/notifications/toasts/AbstractNotificationQueueItem.h"

namespace tw {

class Button;
class Image;
class Text;
class TweenAnimation;

/// An auto-battle toast: a coloured strip with one line, shown by its tweens, held for a while or until tapped, then
/// hidden. It fires `onShown` only once it has gone, so these toasts follow one another.
class AutobotNotificationQueueItem : public AbstractNotificationQueueItem {
    TW_CLASS(AutobotNotificationQueueItem, AbstractNotificationQueueItem);

    static constexpr char LogTag[] = "AutobotNotificationQueueItem";

    void Show(const NotificationQueueItemData& data) override;
    void Shift() override {}

    // Called by the tweens of `_contentContainer`.
    void OnTweenShown();
    void OnTweenDestroy();

protected:
    void whenCreated() override;

private:
    Routine holdThenHide();
    void hideToast();

    float _showDuration = 3;
    Ref<Text> _description;
    std::string _showGroupTweenId = "show";
    std::string _hideGroupTweenId = "hide";
    Ref<Image> _backgroud;
    float backgroundAlpha = 0.9f;
    Ref<TweenAnimation> _contentContainer;
    Ref<Button> _button;
    Ref<RectTransform> _rectTransform;

    bool _hiding = false;
    Type _type = Type::AutobotBattleCompleteWin;
    std::string _id;
};

} // namespace tw
