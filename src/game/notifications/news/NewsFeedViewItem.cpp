/*
 * Fills and redraws one row of the news feed. Init stores the news and then works through title,
 * picture or card, description, buttons, rewards, timer and requirements, with the steps reading
 * the news back through Data(). Title and text come from the settings entry where there is one,
 * and otherwise from the news itself. Offers, requirements and the leading clan are asked of the
 * owning view, which also receives the clicks, so setOwner has to come before Init.
 * showButtonState chooses between opening and reading more, and the claim button shows only when
 * it chooses neither.
 */
#include "game/notifications/news/NewsFeedViewItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/ClientOnly.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/notifications/news/INewsFeedView.h"
#include "game/notifications/news/RequirementTextDone.h"
#include "game/quest/WeeklyQuestHelper.h"

namespace tw {

TW_FIELDS(NewsFeedViewItem, title, doneTitle, headRect, headBackground, frame, grayscaler, picture, playerCard,
          playerPowerIcon, clanGroup, clanCard, clanPower, clanPowerIcon, description, rewardPanel,
          additionalRewardPanel, requirementLine, claimButton, showButton, moreInfoButton, timerText);

namespace {

using Subtype = GONewsSubtype;

constexpr char kPictureFolder[] = "Sprites/NewsFeed/";
constexpr char kIconSheet[] = "GUI/Sprites/news_feed_icons";
constexpr char kSocialPlatform[] = "android";
constexpr char kPlayerPowerTooltip[] = "collection_power";
constexpr char kClanPowerTooltip[] = "clan_collection_power";
/// The card names no member count.
constexpr int kNoMemberCount = -1;

bool isWeekly(Subtype subtype) {
    return subtype == Subtype::weekly_start || subtype == Subtype::weekly_end;
}

Color newsColor() {
    return GUIConstant::settings()->primaryColors.info;
}

Color warningColor() {
    return GUIConstant::settings()->primaryColors.warning;
}

Color rewardColor() {
    return GUIConstant::settings()->primaryColors.action;
}

// The rarity table of the interface settings may be shorter in a trimmed content set: the frame then falls back to
// the news colour or to white.
Color announcementColor() {
    const Ptr<GUISettings> settings = GUIConstant::settings();
    return settings->rarityColors.hasIndex(2) ? settings->rarityColors[2]->experienceBarFillColor : newsColor();
}

Color winColor() {
    const Ptr<GUISettings> settings = GUIConstant::settings();
    return settings->rarityColors.hasIndex(3) ? settings->rarityColors[3]->rarityBackColor : Color::white();
}

// The type decides the colour, which the frame and the head share. The subtype matters only for
// announcements, where the two weekly kinds stand out from the rest; a type not listed here gets
// white.
Color getColor(const GONewsFeedEvent& news) {
    switch (news.getType()) {
    case GONewsType::feature:
    case GONewsType::dmessage:
    case GONewsType::lost_reward:
    case GONewsType::event_description:
        return newsColor();
    case GONewsType::alert:
        return warningColor();
    case GONewsType::announcement:
        return isWeekly(news.getSubtype()) ? announcementColor() : newsColor();
    case GONewsType::ladder:
        return winColor();
    case GONewsType::reward:
        return rewardColor();
    default:
        return Color::white();
    }
}

bool techTreeLocked() {
    return GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), GlobalFlags::tech_tree_lock);
}

bool weeklyRunning() {
    // The helper reports through this argument whether the weekly is already over, so a faction
    // alone is not enough: it must be there and not finished.
    bool finished = false;
    const auto faction =
        WeeklyQuestHelper::getCurrentWeeklyFaction(WeeklyQuestHelper::getOrderedWeeklyFactions(), finished);
    return faction && !finished;
}

/// Letters, digits, "_" and "-": a name from the server must not lead elsewhere in the assets.
bool isPlainName(std::string_view name) {
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
    // for bytes beyond ASCII. "hero_01" passes, while "../x", "a#b" and an empty name fail.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

} // namespace

void NewsFeedViewItem::whenCreated() {
    GUIView::whenCreated();
    // This line is only the template that updateRequirements() copies, so it stays hidden itself.
    requirementLine->object()->setActive(false);
    playerPowerIcon->onClick += bind(this, [this] { Tooltip::show(kPlayerPowerTooltip, playerPowerIcon); });
    clanPowerIcon->onClick += bind(this, [this] { Tooltip::show(kClanPowerTooltip, clanPowerIcon); });
}

void NewsFeedViewItem::whenEnabled() {
    GUIView::whenEnabled();
    startRoutine(layOutWhenShown());
}

Routine NewsFeedViewItem::layOutWhenShown() {
    // Waits a frame, so that texts and visibility set in the frame of the enabling are counted in
    // the layout.
    co_await nextFrame;
    // The head is the row that holds the title.
    GUIUtils::updateLayout(headRect, true);
    GUIUtils::updateLayout(description->object()->parent(), true);
}

void NewsFeedViewItem::setOwner(const Ref<INewsFeedView>& owner) {
    _owner = owner;
    // The old handlers go first, so a row that is given an owner again does not answer one click
    // twice.
    claimButton->onClick.removeAll(this);
    showButton->onClick.removeAll(this);
    moreInfoButton->onClick.removeAll(this);
    claimButton->onClick += bind(this, [this] {
        if (const Ref<INewsFeedView> view = _owner) {
            // Hidden before the claim goes out, so that a second click cannot send it again. A
            // later Init brings the button back if the reward is still claimable.
            claimButton->object()->setActive(false);
            view->onClaimButtonClick(Data());
        }
    });
    // Both buttons share this handler, as what opens depends on the news and not on the button.
    // Data() is read at the click, so a reused row reports the news it shows now.
    const auto open = [this] {
        if (const Ref<INewsFeedView> view = _owner) {
            view->onOpenButtonClick(Data());
        }
    };
    showButton->onClick += bind(this, open);
    moreInfoButton->onClick += bind(this, open);
}

Ref<Transform> NewsFeedViewItem::claimTransform() const {
    return claimButton->transform();
}

void NewsFeedViewItem::Init(const Ptr<NewsFeedInfoWrapper>& data) {
    // Has to come first, since the steps below read the news through Data().
    setData(data);
    const Color color = getColor(*data->info);
    frame->setColor(color);
    headBackground->setColor(color);
    updateTitle();
    doneTitle->setActive(data->info->getType() == GONewsType::reward && isDone());
    updateImage();
    // updateImage() has just switched the picture on or off, and the description follows it: a
    // player or clan card stands without text.
    description->object()->setActive(picture->object()->activeSelf());
    if (picture->object()->activeSelf()) {
        updateDescription();
    }
    // At most one of the two buttons shows, and with the state None neither does.
    const ShowButtonState state = showButtonState(*data, hasOffer());
    showButton->object()->setActive(state == ShowButtonState::Show);
    moreInfoButton->object()->setActive(state == ShowButtonState::ShowMore);
    updateRewards();
    updateTimer();
    updateRequirements();
    // Comes last, when the pictures, reward rows and requirement lines of this news are in place.
    // It takes the same condition as doneTitle, so the two marks of a collected reward appear
    // together.
    grayscaler->setGrayscaleMode(data->info->getType() == GONewsType::reward && isDone(), true, true);
}

bool NewsFeedViewItem::hasOffer() const {
    const Ref<INewsFeedView> owner = _owner;
    // A row without an owner counts as having no offer, which hides the button of an offer news.
    return owner && owner->offerData();
}

bool NewsFeedViewItem::isDone() const {
    // A news without a reward is never done; one with a reward is done as soon as it can no longer
    // be claimed.
    return Data()->info->hasReward() && !Data()->info->isRewardClaimable();
}

void NewsFeedViewItem::updateTitle() {
    const GONewsFeedEvent& news = *Data()->info;
    const Ptr<NewsFeedDataSubtype>& settings = Data()->settings;
    if (settings && !settings->title_l10n.empty()) {
        title->setText(localization()->localized(settings->title_l10n));
    } else {
        // Without a title in the settings the raw subtype is shown, or the raw type when that is
        // empty too, so the head still names the news.
        title->setText(news.subtype.empty() ? news.type : news.subtype);
    }
    if (headRect && title) {
        // The head is fitted to the new title, so this has to follow setText.
        const Ref<LinearLayoutGroup> row = title->object()->getComponentInParent<LinearLayoutGroup>();
        GUIUtils::updateTitleSize(headRect, row);
        GUIUtils::updateLayout(row, true);
    }
}

void NewsFeedViewItem::updateImage() {
    const GONewsFeedEvent& news = *Data()->info;
    const Subtype subtype = news.getSubtype();
    const bool player = subtype == Subtype::user_change_leader;
    const bool clan = subtype == Subtype::clan_change_leader;
    playerCard->object()->setActive(player);
    clanGroup->setActive(clan);
    // Exactly one of player card, clan group and picture is active. Init relies on this when it
    // decides about the description.
    picture->object()->setActive(!player && !clan);
    if (player) {
        ProfileViewExtension::update(playerCard, news.short_message);
        return;
    }
    if (clan) {
        updateClanCard();
        return;
    }
    const bool article = subtype == Subtype::patchnote || subtype == Subtype::game_news;
    // An article gets an empty name on purpose: newsPicture() refuses it and the default icon is
    // used. A faction news names its picture in short_message, the other kinds in img_id.
    const std::string name = article ? std::string() : subtype == Subtype::faction ? news.short_message : news.img_id;
    const Ptr<Sprite> own = newsPicture(name);
    picture->setSprite(own ? own : defaultIcon());
}

/// The leading clan comes from the window once the clans' cache has it; until then the card stays as it was.
void NewsFeedViewItem::updateClanCard() {
    const Ref<INewsFeedView> owner = _owner;
    const Ptr<GOClanInfo> info = owner ? owner->clanInfo() : nullptr;
    if (!info) {
        return;
    }
    // The clan card can be filled only from the owner's record; the news itself carries no name,
    // avatar or power that is used here.
    clanCard->update(info->id, info->name, info->avatar, kNoMemberCount, false);
    clanPower->setText(GUIUtils::formatNumber(info->power));
}

Ptr<Sprite> NewsFeedViewItem::newsPicture(const std::string& name) {
    // An unusable name and a missing picture both end in null, which makes updateImage() take the
    // default icon. The name "harbor" is looked up as "Sprites/NewsFeed/harbor".
    return isPlainName(name) ? Assets::find<Sprite>(kPictureFolder + name) : nullptr;
}

Ptr<Sprite> NewsFeedViewItem::defaultIcon() const {
    const Ptr<NewsFeedDataSubtype>& settings = Data()->settings;
    const Subtype subtype = Data()->info->getSubtype();
    // The subtype's own name is the last resort. The settings' default_img wins over it, and two
    // event kinds have icons under a shorter name, so event_mercenary leads to
    // "GUI/Sprites/news_feed_icons#mercenary".
    std::string name = enumName(subtype);
    if (settings && !settings->default_img.empty()) {
        name = settings->default_img;
    } else if (subtype == Subtype::event_mercenary) {
        name = "mercenary";
    } else if (subtype == Subtype::event_treasure_hunt) {
        name = "treasure_hunt";
    }
    // The "#" parts the sheet from the sprite in it. A name that contains one itself is refused by
    // isPlainName(), as it would break this path.
    return isPlainName(name) ? Assets::find<Sprite>(format("{0}#{1}", kIconSheet, name)) : nullptr;
}

void NewsFeedViewItem::updateDescription() {
    const GONewsFeedEvent& news = *Data()->info;
    const Ptr<NewsFeedDataSubtype>& settings = Data()->settings;
    // Without a text in the settings the news' own short message is used, and the raw subtype if
    // that is empty.
    if (!settings || settings->short_message_l10n.empty()) {
        description->setText(news.short_message.empty() ? news.subtype
                                                        : getLocalization(*localization(), news.short_message));
        return;
    }
    std::string key = settings->short_message_l10n;
    const Subtype subtype = news.getSubtype();
    if (subtype == Subtype::faction) {
        // Here the value completes the key before the lookup: the pattern "news_{0}" with the
        // short message "red" looks up "news_red". Each faction can thus have a text of its own.
        key = format(key, news.short_message);
    } else if (subtype == Subtype::no_social) {
        key = format(key, kSocialPlatform);
    }
    std::string text = localization()->localized(key);
    if (subtype == Subtype::tournaments) {
        // For tournaments the value goes into the translated text instead, so it must follow the
        // lookup: "Won in {0}" with "Arena" reads "Won in Arena".
        text = format(text, news.short_message);
    }
    description->setText(text);
}

std::string NewsFeedViewItem::getLocalization(GUILocalized& localized, const std::string& text) {
    if (text.empty()) {
        return text;
    }
    // Only text without a space or "[" can be a key. "news_hello" is looked up directly, while
    // "Hello all" goes straight to the message parser below.
    if (text.find(' ') == std::string::npos && text.find('[') == std::string::npos) {
        if (std::string found = localized.localized(text); !found.empty()) {
            return found;
        }
    }
    // Also reached when the key lookup found nothing. Text that the parser cannot resolve is shown
    // as it came.
    return service<ILocalization>()->extractLocalizedStringFromMsg(text).value_or(text);
}

/// A reward shows with the player's bonuses where there are any, and as it is where there are none: a player whose
/// VIP status carries no bonus data would otherwise see neither the reward nor its claim button, and could never
/// collect it. A claimed reward shows what was paid: today's bonuses were not the ones it was paid with, and a player
/// risen a VIP level since would read a sum that never reached them. Without the server's record of the payment it
/// shows as it was offered, never with a bonus it may not have had.
Ptr<RecompenseHelper> NewsFeedViewItem::shownReward(const GONewsFeedEvent& news) {
    // The lines below read news.data without a check, so hasReward() may be true only for a news
    // that has a data record.
    if (!news.hasReward()) {
        return nullptr;
    }
    if (!news.isRewardClaimable()) {
        return news.data->paid_reward ? news.data->paid_reward : news.data->reward_info;
    }
    const Subtype subtype = news.getSubtype();
    // For these two kinds the reward is shown as sent, with no bonuses added.
    if (subtype == Subtype::mercenary || subtype == Subtype::direct_message) {
        return news.data->reward_info;
    }
    const Ptr<RecompenseHelper> withBonuses = BonusesHelper::addBonuses(news.data->reward_info, false);
    return withBonuses ? withBonuses : news.data->reward_info;
}

/// The currencies and the goods go to the two rows, and each row shows only when it holds something.
void NewsFeedViewItem::updateRewards() {
    const GONewsFeedEvent& news = *Data()->info;
    Ptr<RecompenseHelper> reward = shownReward(news);
    // An unopened booster carries no reward of its own, so one is made up for display: a single
    // piece of the booster named in the news.
    const bool unopenedBooster =
        !reward && news.getSubtype() == Subtype::booster_unopen && news.data && !news.data->booster_id.empty();
    if (unopenedBooster) {
        reward = make<RecompenseHelper>();
        reward->inventory.set(news.data->booster_id, 1);
    }
    // Set on each call, not only for boosters, because a reused row would otherwise keep the
    // format of the news it showed before.
    additionalRewardPanel->setItemNameFrmt(unopenedBooster ? RewardPanel::ItemNameFormat::XCountName
                                                           : RewardPanel::ItemNameFormat::Count);
    for (const Ref<RewardPanel>& panel : {rewardPanel, additionalRewardPanel}) {
        // Both panels are given the whole reward. itemsCount() tells only after setRewards()
        // whether a panel found something to show, so the panel is switched on first and hidden
        // again if it is empty.
        panel->object()->setActive(reward != nullptr);
        if (reward) {
            panel->setRewards(reward);
            panel->setDone(isDone());
            panel->object()->setActive(panel->itemsCount() > 0);
        }
    }
    // Claiming in the row is offered only where there is nothing to open. A direct message always
    // has the state ShowMore, so its reward gets no claim button here.
    claimButton->object()->setActive(reward && showButtonState(*Data(), hasOffer()) == ShowButtonState::None &&
                                     news.hasReward() && news.isRewardClaimable());
}

void NewsFeedViewItem::updateTimer() {
    const GONewsFeedEvent& news = *Data()->info;
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    // A reused row may still have the timer of its previous news, which would go on writing into
    // this text.
    timers->tryRemoveTimer(timerText);
    // A countdown shows only for announcements that expire, and not for the weekly ones. An expiry
    // of 0 means there is none.
    const bool counting =
        news.getType() == GONewsType::announcement && !isWeekly(news.getSubtype()) && news.expiration_time > 0;
    timerText->object()->setActive(counting);
    if (counting) {
        // At the end only the text is hidden; taking the news off the list is left to the
        // presenter's own refresh.
        timers->createUpdateTimer(GUITimerSettings::fromStop(timerText, news.expiration_time)
                                      .apply([](TimeSpan left) { return TimeFormatter::formatTimeLong(left); },
                                             bind(this, [this] { timerText->object()->setActive(false); })));
    }
}

void NewsFeedViewItem::updateRequirements() {
    // The member list is emptied before the old lines are destroyed, so it never holds lines of
    // the previous news. Lines that are already gone are skipped.
    for (const Ref<RequirementTextDone>& line : std::exchange(_requirementLines, {})) {
        if (line) {
            line->object()->destroy();
        }
    }
    const Ref<INewsFeedView> owner = _owner;
    if (!owner) {
        return;
    }
    // Requirements are kept by subtype, so two news of the same subtype show the same lines. A
    // subtype without an entry shows none.
    if (const List<Ptr<Requirement>>* requirements = owner->requirements().find(Data()->info->getSubtype())) {
        for (const Ptr<Requirement>& requirement : *requirements) {
            // The copy is placed beside its hidden template and starts out hidden as well, hence
            // the setActive(true).
            const Ref<RequirementTextDone> line = instantiate(requirementLine, requirementLine->object()->parent());
            line->object()->setActive(true);
            line->init(*requirement);
            _requirementLines.push_back(line);
        }
    }
}

NewsFeedViewItem::ShowButtonState NewsFeedViewItem::showButtonState(const NewsFeedInfoWrapper& wrapper, bool hasOffer) {
    // The subtypes that give Show here need a link in NewsFeedPresenter::entryLink, or their
    // button would open nothing.
    const GONewsFeedEvent& news = *wrapper.info;
    switch (news.getSubtype()) {
    case Subtype::patchnote:
    case Subtype::game_news:
        // An article offers more only if its full text adds something: with an empty message, or
        // one equal to the short message in the row, there is no button.
        return !news.message.empty() && news.message != news.short_message ? ShowButtonState::ShowMore
                                                                           : ShowButtonState::None;
    case Subtype::shop_update: {
        const std::optional<ProductCategory> category =
            news.data ? enumFromName<ProductCategory>(news.data->shop_category, true) : std::nullopt;
        if (!category) {
            return ShowButtonState::None;
        }
        // The tech tree lock holds back only the ship category; news of other shop categories keep
        // their button.
        return *category == ProductCategory::ship && techTreeLocked() ? ShowButtonState::None : ShowButtonState::Show;
    }
    case Subtype::new_ship:
        return techTreeLocked() ? ShowButtonState::None : ShowButtonState::Show;
    case Subtype::new_hero:
    case Subtype::booster_unopen:
    case Subtype::faction:
        return ShowButtonState::Show;
    case Subtype::holyday_offer:
        // The news may outlast its offer, so the button depends on whether the owner has offer
        // data at this moment.
        return hasOffer ? ShowButtonState::Show : ShowButtonState::None;
    case Subtype::direct_message:
        return ShowButtonState::ShowMore;
    case Subtype::weekly_start:
    case Subtype::weekly_end:
        // Both weekly kinds depend on the weekly that runs now, so a start news still listed after
        // the end loses its button.
        return weeklyRunning() ? ShowButtonState::Show : ShowButtonState::None;
    default:
        // Kinds that are claimed in the row, such as treasure_hunt, tournaments and clan_salary,
        // end up here. None is what lets updateRewards() show their claim button.
        return ShowButtonState::None;
    }
}

} // namespace tw
