#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIView.h"
#include "game/notifications/news/NewsFeedRecords.h"

namespace tw {

class ButtonExtended;
class Grayscaler;
class GUILocalized;
class INewsFeedView;
class Image;
class ProfileView;
class ClanInfoView;
class Button;
class RequirementTextDone;
class RewardPanel;
class Sprite;
class Text;
struct GONewsFeedEvent;
struct RecompenseHelper;

/// One news of the feed: its frame in the colour of its kind, title, picture or leader's card, description, reward
/// and countdown. Its buttons report to the window, which decides what they do.
class NewsFeedViewItem : public GUIView, public ICarouselItem<Ptr<NewsFeedInfoWrapper>> {
    TW_CLASS(NewsFeedViewItem, GUIView);

    enum class ShowButtonState { None, Show, ShowMore };

    void Init(const Ptr<NewsFeedInfoWrapper>& data) override;
    Ref<RectTransform> Rect() const override { return rectTransform(); }
    void setOwner(const Ref<INewsFeedView>& owner);
    Ref<Transform> claimTransform() const;

    /// Whether the news can be opened, and by which of the two buttons.
    static ShowButtonState showButtonState(const NewsFeedInfoWrapper& news, bool hasOffer);
    /// A key, a text in several languages, or the text itself.
    static std::string getLocalization(GUILocalized& localized, const std::string& text);
    /// What a news shows as its reward; none for a news without one.
    static Ptr<RecompenseHelper> shownReward(const GONewsFeedEvent& news);
    /// A picture of the downloaded news art; none for a name that is no plain asset name.
    static Ptr<Sprite> newsPicture(const std::string& name);

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    bool isDone() const;
    bool hasOffer() const;
    void updateTitle();
    void updateImage();
    void updateClanCard();
    void updateDescription();
    void updateRewards();
    void updateTimer();
    void updateRequirements();
    Ptr<Sprite> defaultIcon() const;
    Routine layOutWhenShown();

    Ref<Text> title;
    Ref<SceneObject> doneTitle;
    Ref<RectTransform> headRect;
    Ref<Image> headBackground;
    Ref<Image> frame;
    Ref<Grayscaler> grayscaler;
    Ref<Image> picture;
    Ref<ProfileView> playerCard;
    Ref<Button> playerPowerIcon;
    Ref<SceneObject> clanGroup;
    Ref<ClanInfoView> clanCard;
    Ref<Text> clanPower;
    Ref<Button> clanPowerIcon;
    Ref<Text> description;
    Ref<RewardPanel> rewardPanel;
    Ref<RewardPanel> additionalRewardPanel;
    Ref<RequirementTextDone> requirementLine;
    Ref<ButtonExtended> claimButton;
    Ref<ButtonExtended> showButton;
    Ref<ButtonExtended> moreInfoButton;
    Ref<Text> timerText;

    Ref<INewsFeedView> _owner;
    List<Ref<RequirementTextDone>> _requirementLines;
};

} // namespace tw
