#pragma once

#include "base/Delegate.h"
#include "engine/ui/UiComponent.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/chat/Message.h"
#include "game/gui/controls/carousel/ICarouselItem.h"

namespace tw {

class Button;
class IGUITimer;
class Image;
class LayoutElement;
class ProfileView;
class Slider;
class Text;
struct GOUserInfoWrapper;
struct RecompenseHelper;

/// What a message item needs of its list. A position is a chunk and the index within it.
struct ChatMessageEnvironment {
    using RewardReceiver = Action<const Ptr<RecompenseHelper>&>;

    std::int64_t selfUserId = 0;
    RoomType roomType = RoomType::global;
    /// Both take a request's id.
    Action<const std::string&> onShowInfo;
    Action<const std::string&, const RewardReceiver&> onDonateHero;
    Action<const std::string&, int, int> onMessageReport;
    /// The item has opened its menu; (-1, -1) when it has closed it.
    Action<int, int> onActivateContext;
    /// Takes the room's id and the position.
    Action<const std::string&, int, int> onSeen;
    Action<int, int> onPinned;
    Delegate<bool(const Ptr<Message>&)> isMyReport;
    /// The list's visible area.
    Ref<RectTransform> scrollRect;
};

/// The view of one message in a `ChatView`.
///
/// Players write what they like, so their text is shown, and measured, literally: tags in it are no markup.
class ChatMessage : public UiComponent, public ICarouselItem<Ptr<Message>> {
    TW_CLASS(ChatMessage, UiComponent);

    /// The height of one line of message text; a longer message takes longer to read.
    static constexpr float LineHeight = 62.11148f;
    static constexpr float ReadDelay = 0.75f;
    static constexpr float ReadDelayPerLine = 0.25f;
    static constexpr float LongestReadDelay = 2;
    /// Around the text of a message: the writer's card above it inside the bubble, and the margins.
    static constexpr float TextPadding = 156;
    static constexpr float RequestHeight = 440;
    static constexpr float ServiceHeight = 120;
    static constexpr float WideServiceHeight = 200;
    static constexpr float WidestServiceText = 1110;
    /// Characters of a message that its bubble shows; a longer one is cut there, and the cut is marked.
    static constexpr int LongestShownLength = 2000;
    /// So long a message tells how long ago it came; after that it shows its date.
    static constexpr std::int64_t RecentSeconds = 3600;

    /// What the main text shows of a message: its text as typed, and the moderators' note after it.
    static std::string shownText(const Message& message, const std::string& moderatedNote);
    /// How long the message must be wholly visible before it counts as read.
    static float seenDelay(const Message& message);

    void SetEnvironment(ChatMessageEnvironment environment) { _environment = std::move(environment); }
    const ChatMessageEnvironment& environment() const { return _environment; }

    void Init(const Ptr<Message>& message) override;
    void Clear() override { _seenTimer.reset(); }

    void updateReport(bool canReport);
    /// The room's seen position has moved.
    void updateSeenStatus();
    void closeSubMenu();

    bool isOurMsg() const;
    bool isMyReport() const;
    bool canClickReportButton() const;
    bool isSeen() const { return _isSeen; }

protected:
    void whenCreated() override;
    void frameUpdate() override;

private:
    void showText();
    void showWriterRank(const Message& message);
    void showReports();
    void placeSide(bool right);
    void updateBackgroundColor();
    void messageClicked();
    void reportClicked();
    void copyClicked();
    void pinClicked();
    void setServiceMessage();
    void showServiceText();
    void subscribeUserInfo();
    void dropBannedUserRequest();
    void startTimeCounter();
    void showRequest();
    void donateClicked();
    bool canPin() const;

    ChatMessageEnvironment _environment;

    Ref<LayoutElement> _layout;
    Ref<RectTransform> _messageArea;
    Ref<Image> _background;
    Ref<ProfileView> _profile;
    Ref<SceneObject> _rankLine;
    Ref<Text> _time;
    Ref<Text> _mainText;
    Ref<Button> _messageButton;
    Ref<Button> _copyButton;
    Ref<Button> _pinButton;
    Ref<Button> _reportButton;
    Ref<Text> _reportText;
    Ref<Image> _reportIcon;
    Ref<SceneObject> _alreadyReported;
    Ref<Text> _reportCount;
    Ref<Image> _reportedIcon;
    Ref<SceneObject> _banIcon;
    Ref<SceneObject> _serviceParent;
    Ref<Text> _serviceText;
    // A request for hero cards: the hero, the cards given of those asked, and the button that gives one (or, on the
    // player's own request, shows who gave).
    Ref<SceneObject> _requestObject;
    Ref<Image> _requestHero;
    Ref<Text> _requestLabel;
    Ref<SceneObject> _requestData;
    Ref<SceneObject> _requestLoading;
    Ref<Text> _requestCount;
    Ref<Slider> _requestSlider;
    Ref<RectTransform> _ownProgress;
    Ref<Text> _cardsHave;
    Ref<Button> _donateButton;
    Ref<Text> _donateText;

    bool _isSeen = false;
    bool _canReport = true;
    /// Seconds of being wholly visible so far; none while not.
    std::optional<float> _seenTimer;
    std::string _bannedUserId;
    Action<const Ptr<GOUserInfoWrapper>&> _userUpdateAction;
    LazyInjection<IGUITimer> _guiTimer;
};

} // namespace tw
