#pragma once

#include "base/DateTime.h"
#include "engine/math/Vec.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class IGUITimer;
class Image;
class Text;

/// The one banner that counts down to something that concerns the whole game. Its type, in lower case, is the state
/// of its text. Ask `canBeShown`, and look for it with `getInstance` before loading another.
class TimerHint : public GUIView, public IPointerClickHandler {
    TW_CLASS(TimerHint, GUIView);

    static constexpr char Reconnect[] = "Reconnect";
    static constexpr char SuspendEnd[] = "suspend_end";

    enum class Position { Top, Center };

    static Ref<TimerHint> getInstance();
    /// A hint for a later event never replaces one of another type for an earlier event.
    static bool canBeShown(int secondsLeft, const std::string& type);

    using GUIView::show;
    void show(Position position, int secondsLeft, const std::string& type);
    void showTop(int secondsLeft);
    void showCenter(int secondsLeft);
    void hide() override;

    bool isReconnect() const { return _type == Reconnect; }
    bool isSuspendEnd() const { return _type == SuspendEnd; }

    void onPointerClick(PointerEventData& event) override;

private:
    void showAt(Vec2 anchor, Vec2 position, bool withImage, int secondsLeft);

    Ref<Image> _reconnectImage;
    Ref<Text> _messageText;
    Position _position = Position::Top;
    DateTime _finishDate;
    std::string _type;
    LazyInjection<IGUITimer> _guiTimer;
};

} // namespace tw
