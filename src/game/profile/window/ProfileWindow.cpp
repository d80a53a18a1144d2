/*
 * Builds the window of one player's profile and shows what its owner hands it: name, level, tabs
 * of statistics, the pie, the clan card and the buttons for chat, ship, invite and leaving. It
 * fetches no profile itself: setters write the data in, and taps go out again through events such
 * as onTabChanged and onClanLeave. The window starts with its blocks hidden, and dataReceived
 * turns them all on and resets the name, so the setters that fill or hide those parts belong after
 * it. Rows, panels, filter items and progress segments are copies of hidden templates. Locked
 * buttons stay tappable and answer with a tooltip.
 */
#include "game/profile/window/ProfileWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chat/ChatHelper.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/StringInjectExtension.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/profile/ProfileDetailed.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/TransitionSubbutton.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/platform/PhoneUtility.h"
#include "game/profile/ProfileModel.h"
#include "game/profile/window/ProfileChart.h"
#include "game/server/IServerTime.h"

namespace tw {

// The names are part of the localization keys: lower-cased, Defenders_Ship reads
// "dialog/profile/tab/defenders_ship". Renaming a value therefore changes the key that is looked
// up, and the order here is the order in which the filter items are created.
TW_ENUM_VALUES(ProfileTab, General, PvE, PvP, Clan, Defenders_Ship);
// These spellings reach the chat button's key too, so Avalible is looked up as
// "dialog/profile/private_chat/avalible"; the texts have to use the same spelling.
TW_ENUM_VALUES(ProfileButtonState, Invisible, Avalible, Unavalible, Blocked);
TW_FIELDS(ProfileStat, _statIconContainer, _statText);
TW_FIELDS(ProfileStatWithSeparateValue, _valueText);
TW_FIELDS(ProfileWindow, _level, _levelBlock, _profileName, _avatar, _score, _ratingIcon, _bunText, _bunReasonButton,
          _topClanName, _filterButton, _filterLabel, _filterContent, _filterItemTemplate, _generalContainer,
          _pveContainer, _pvpContainer, _clanContainer, _shipContainer, _contentBlock, _buttonsBlock,
          _statsPanelTemplate, _statImagesContainer, _chart, _mainProgress, _regionTemplate, _mainProgressText,
          _clanInfoView, _clanName, _clanAvatar, _clanCountry, _clanCountryText, _defaultImg, _editButton, _leaveButton,
          _leaveButtonImg, _inviteButton, _inviteButtonImg, _lookAtShipButton, _lookAtShipButtonImg, _privateChatButton,
          _privateChatButtonImg, _privateChatButtonText);

namespace {

constexpr char TabKey[] = "dialog/profile/tab/{0}";
constexpr char StatKey[] = "dialog/profile/stat/{0}";
constexpr char NoClanKey[] = "dialog/profile/no_clan";
constexpr char CountryKey[] = "dialog/clan_profile/country/{0}";
constexpr char ChatButtonKey[] = "dialog/profile/private_chat/{0}";
constexpr char BanKey[] = "dialog/profile/ban/{0}";
// Stands in for a country wherever a clan or a phone gives none that can be used; it goes through
// the same key and flag lookup as a real code.
constexpr char WorldWide[] = "WW";
constexpr char Placeholder[] = "...";
constexpr char ChatUnavailableReason[] = "chat_unavailable";
constexpr char YouOnBlacklistReason[] = "you_on_blacklist";
constexpr char TimedPath[] = "timed";
constexpr char ShipLockedState[] = "transition_requirements";
constexpr char ShipPath[] = "ship";
constexpr char CountKey[] = "count";

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

// Fills the numbered places one after another: the doubled braces yield literal ones, so for i = 1
// the text "{1}" is replaced by values[1]. A place with no value of its number stays in the text
// as it is.
std::string joinedValues(std::string pattern, const List<std::string>& values) {
    for (int i = 0; i < values.count(); ++i) {
        pattern = text::replace(pattern, format("{{{0}}}", i), values[i]);
    }
    return pattern;
}

} // namespace

// The rows

void ProfileStat::init(const std::string& key, const Ref<Image>& icon) {
    // A stat without a picture of its own arrives here with a null icon and simply gets a row of
    // text.
    if (icon) {
        const Ref<Image> copy = instantiate(icon, _statIconContainer);
        GUIUtils::placeAtOrigin(copy, _statIconContainer);
        copy->object()->setActive(true);
    }
    // The unfilled pattern is kept because every update starts from it again; filling the shown
    // text instead would leave no places for the second update.
    _formatString = localized(format(StatKey, key));
    _statText->setText(_formatString);
}

// Gives the formatted number only for a list of exactly one value that parses and is not zero. For
// {"1500"} that is formatNumber(1500); {"0"}, {"abc"}, {"3", "7"} and an empty list all give
// nothing, and the callers then show the values as they came.
std::optional<std::string> ProfileStat::singleNumber(const List<std::string>& values) {
    if (values.count() != 1) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> number = text::tryParseLong(values.front());
    if (!number || *number == 0) {
        return std::nullopt;
    }
    return GUIUtils::formatNumber(*number);
}

// Fills the place named "count" from the first value, ahead of the numbered places. The value goes
// in as a number if it parses and as a string otherwise; an empty list leaves the pattern
// untouched.
std::string ProfileStat::countedFormat(const List<std::string>& values) const {
    if (values.empty()) {
        return _formatString;
    }
    const std::optional<std::int64_t> number = text::tryParseLong(values.front());
    return StringInjectExtension::InjectSingleValue(_formatString, CountKey,
                                                    number ? Json(*number) : Json(values.front()));
}

// Works in two passes: countedFormat settles the named place with the raw first value, then
// joinedValues fills the numbered ones. A lone non-zero number goes into {0} in its formatted
// form, anything else unformatted.
void ProfileStat::update(const List<std::string>& values) {
    const std::string pattern = countedFormat(values);
    if (const std::optional<std::string> number = singleNumber(values)) {
        _statText->setText(joinedValues(pattern, {*number}));
        return;
    }
    _statText->setText(joinedValues(pattern, values));
}

void ProfileStatWithSeparateValue::update(const List<std::string>& values) {
    const std::optional<std::string> number = singleNumber(values);
    // The label keeps the text that init gave it and just the value changes here: the formatted
    // number, else the first value as it came, else nothing. Of several values, the ones after the
    // first are not shown.
    _valueText->setText(number ? *number : values.empty() ? std::string() : values.front());
}

// The window

void ProfileWindow::whenCreated() {
    GUIDialog::whenCreated();
    for (const Ref<Image>& image : _mainProgress->object()->getComponentsInChildren<Image>()) {
        image->setColor(GUIConstant::ColorAction());
    }
    // The row template lies inside the panel template, so each copied panel brings a copy of it
    // along. Switching it off here keeps that copy from showing as an empty row; the search passes
    // true so that it also finds a row that is already inactive.
    _defaultStatTemplate = _statsPanelTemplate->object()->getComponentInChildren<ProfileStat>(true);
    _statsPanelTemplate->object()->setActive(false);
    _defaultStatTemplate->object()->setActive(false);
    _regionTemplate->object()->setActive(false);
    // These pictures are a store to copy from: statImage finds one by its object's name, and
    // ProfileStat::init copies it into the row. They are coloured once here, so the copies come
    // out coloured, and the container itself stays hidden.
    _statImages = _statImagesContainer->object()->getComponentsInChildren<Image>(true);
    for (const Ref<Image>& image : _statImages) {
        image->setColor(GUIConstant::ColorAttention());
    }
    _statImagesContainer->object()->setActive(false);

    _filterButton->onClick += bind(this, [this] { _filterContent->setActive(!_filterContent->activeSelf()); });
    createFilterItems();

    // The buttons come fresh from the template, with no listeners to clear first.
    _editButton->onClick += bind(this, [this] { onOpenPortraits(); });
    _leaveButton->onClick += bind(this, &ProfileWindow::leaveClick);
    _inviteButton->onClick += bind(this, &ProfileWindow::inviteClick);
    if (_ratingIcon) {
        _ratingIcon->onClick += bind(this, [this] { Tooltip::show("player_rating", _ratingIcon); });
    }
    // The pie opens its gaps again each time the window comes back into view.
    onReady += bind(this, [this](const Ref<IGUIView>&) { _chart->animateAppear(); });
    showDefaultElements(false);
}

void ProfileWindow::createFilterItems() {
    _filterItemTemplate->object()->setActive(false);
    // Each item's click keeps its own copy of the tab. It closes the list and reports the choice,
    // but does not call showTab: whoever listens to onTabChanged has to do that.
    for (const ProfileTab tab : enumValues<ProfileTab>()) {
        const Ref<TransitionSubbutton> item = GUIUtils::dupe(_filterItemTemplate);
        item->object()->setName(enumName(tab));
        item->object()->setActive(true);
        item->translate({text::toLower(enumName(tab))});
        item->object()->getComponent<ButtonExtended>()->onClick += bind(this, [this, tab] {
            _filterContent->setActive(false);
            onTabChanged(tab);
        });
        item->changeSelected(false);
        item->initMonoChromeEffect();
        // Kept by tab so that disableTabButton can find the item later.
        _filterButtons[tab] = item;
    }
    _filterContent->setActive(false);
}

// Puts the placeholder into the name whether it shows or hides, so a name set before dataReceived
// is lost. The same call switches the clan tag and the ban text on, so revisibleClanItems and
// setBunStatus must run afterwards to hide them again.
void ProfileWindow::showDefaultElements(bool shown) {
    for (const Ref<SceneObject>& element : {_levelBlock, _topClanName->object(), _score->object(), _bunText->object(),
                                            _contentBlock, _buttonsBlock, _clanCountry->object()}) {
        element->setActive(shown);
    }
    if (_ratingIcon) {
        _ratingIcon->object()->setActive(shown);
    }
    _profileName->setText(Placeholder);
}

void ProfileWindow::dataReceived() {
    showDefaultElements(true);
}

void ProfileWindow::setLevel(int level) {
    _level->setText(toString(level));
}

void ProfileWindow::setProfileName(const std::string& name) {
    _profileName->setText(name);
}

void ProfileWindow::setProfileAvatarImage(const std::string& imageId) {
    // Both an empty id and an id that yields no sprite end at the default avatar, so the picture
    // is not left with the previous player's face.
    Ptr<Sprite> sprite = imageId.empty() ? nullptr : GUIConstant::getAvatar(imageId);
    _avatar->setSprite(sprite ? sprite : GUIConstant::getAvatar(GUIConstant::DefaultAvatarName));
}

void ProfileWindow::setEditButton(bool visible) {
    _editButton->object()->setActive(visible);
}

void ProfileWindow::setLeaveButton(bool visible) {
    _leaveButton->object()->setActive(visible);
}

void ProfileWindow::setChartActive(bool active) {
    _chart->object()->setActive(active);
}

void ProfileWindow::setBlockInput(bool blocked) {
    // Repeating the current state does nothing, which keeps each blockInput matched by one
    // unblockInput however often the caller asks.
    if (blocked == _inputBlocked) {
        return;
    }
    _inputBlocked = blocked;
    if (blocked) {
        service<IGameEffects>()->blockInput(false, true);
    } else {
        service<IGameEffects>()->unblockInput();
    }
}

void ProfileWindow::setPlayerScore(int score) {
    _score->setText(GUIUtils::formatNumber(score));
}

// Tabs, rows and the pie

Ref<RectTransform> ProfileWindow::container(ProfileTab tab) const {
    switch (tab) {
    case ProfileTab::General:
        return _generalContainer;
    case ProfileTab::PvE:
        return _pveContainer;
    case ProfileTab::PvP:
        return _pvpContainer;
    case ProfileTab::Clan:
        return _clanContainer;
    case ProfileTab::Defenders_Ship:
        return _shipContainer;
    }
    // Reached just by a number that is no value of the enum, such as one cast from elsewhere; a
    // new tab needs a case above, since showTab asks for the container of every value.
    throw std::out_of_range(format("no profile tab {0}", static_cast<int>(tab)));
}

void ProfileWindow::showTab(ProfileTab tab) {
    _shownTab = tab;
    // Goes through all tabs instead of hiding the previous one, so exactly one container is on
    // afterwards, whatever was on before.
    for (const ProfileTab each : enumValues<ProfileTab>()) {
        container(each)->object()->setActive(each == tab);
    }
    _filterLabel->setText(localized(format(TabKey, text::toLower(enumName(tab)))));
}

void ProfileWindow::showChart(List<Ptr<Chart>>& charts) {
    // The slices have to be in place before their gaps can open, hence show first. It edits the
    // list it is given, so the caller's own list comes back changed.
    _chart->show(charts);
    _chart->animateAppear();
}

void ProfileWindow::disableTabButton(ProfileTab tab) {
    // Hides the entry in the filter list but not the tab's container: a tab that is being shown
    // stays until showTab picks another.
    if (const auto item = _filterButtons.find(tab); item != _filterButtons.end()) {
        item->second->object()->setActive(false);
    }
}

Ref<RectTransform> ProfileWindow::createStatsPanel(ProfileTab tab) {
    const Ref<RectTransform> panel = instantiate(_statsPanelTemplate, container(tab));
    panel->object()->setActive(true);
    return panel;
}

// The stat's key doubles as the object name of its picture, so a picture is added by naming it
// after the key. Null means no picture, which init accepts.
Ref<Image> ProfileWindow::statImage(const std::string& key) const {
    for (const Ref<Image>& image : _statImages) {
        if (image->object()->name() == key) {
            return image;
        }
    }
    return nullptr;
}

Ref<ProfileStat> ProfileWindow::addStat(const Ref<RectTransform>& parent, const std::string& statKey) {
    return addStatFrom(_defaultStatTemplate, parent, statKey);
}

Ref<ProfileStat> ProfileWindow::addStat(const Ref<RectTransform>& parent, const std::string& statKey,
                                        const std::string& templateName) {
    Ref<ProfileStat> rowTemplate;
    // Searches the whole window, inactive objects included, because templates are kept switched
    // off. The first row of that name wins, so the name must exist and should be unique among the
    // rows.
    for (const Ref<ProfileStat>& row : object()->getComponentsInChildren<ProfileStat>(true)) {
        if (row->object()->name() == templateName) {
            rowTemplate = row;
            break;
        }
    }
    return addStatFrom(rowTemplate, parent, statKey);
}

Ref<ProfileStat> ProfileWindow::addStatFrom(const Ref<ProfileStat>& rowTemplate, const Ref<RectTransform>& parent,
                                            const std::string& statKey) {
    const Ref<ProfileStat> row = instantiate(rowTemplate, parent);
    // The copy takes over the template's inactive state, so it has to be switched on explicitly.
    row->object()->setActive(true);
    row->init(statKey, statImage(statKey));
    return row;
}

// Draws one segment per region and writes their mean as the percentage; the first argument is not
// used. With a bar 600 wide and three regions a segment is 200, and a region of 0.25 gets a right
// offset of -150, which leaves a quarter of it filled. The floor of 1 avoids a division by zero
// when there are no regions.
void ProfileWindow::setMainProgress(float, const List<float>& regions) {
    // The segments share the bar's own width, so that the template may size the bar to the room it has.
    const float segment = _mainProgress->rect().width / static_cast<float>(std::max(1, regions.count()));
    float sum = 0;
    for (int i = 0; i < regions.count(); ++i) {
        const Ref<RectTransform> region = instantiate(_regionTemplate, _mainProgress);
        const Ref<RectTransform> part = region->object()->findDescendant("Part")->getComponent<RectTransform>();
        part->setOffsetMax({-segment * (1.0f - regions[i]), part->offsetMax().y});
        // The breaker divides a segment from the next one, so the last has no use for it. A
        // template without a breaker is accepted.
        if (i == regions.count() - 1) {
            if (const Ref<SceneObject> breaker = region->object()->findDescendant("Breaker")) {
                breaker->setActive(false);
            }
        }
        region->object()->setActive(true);
        sum += regions[i];
    }
    // Regions count equally: 1, 0.5 and 0 give a mean of 0.5. An empty list gives 0 and not a
    // division by zero.
    const float mean = regions.empty() ? 0.0f : sum / static_cast<float>(regions.count());
    _mainProgressText->setText(GUIUtils::formatPercent(Utils::floatToPercent(mean)));
    // The segments were added after the text; moving it back to the end of the siblings keeps it
    // drawn over them.
    _mainProgressText->object()->setAsLastSibling();
}

// The clan

void ProfileWindow::setClanData(const std::string& clanId, const std::string& clanName, const std::string& clanAvatar,
                                const std::string& clanCountry, bool clanInWar, const std::string& league) {
    _clanInfoView->update(clanId, clanName, clanAvatar, -1, false);
    _clanInfoView->setLeagueInfo(league);
    _topClanName->setText("[" + clanName + "]");
    // A clan that has not named its country is shown as of the open sea, not with a key that names no country.
    showCountry(clanCountry.empty() ? WorldWide : clanCountry);
    _defaultImg->setActive(false);
    refreshLeaveBtn(clanInWar);
}

// Text and flag come from the same code, so they cannot disagree. The code must be non-empty: both
// callers put "WW" in place of a missing one.
void ProfileWindow::showCountry(const std::string& countryCode) {
    _clanCountryText->setText(localized(format(CountryKey, countryCode)));
    _clanCountry->setSprite(service<IClanHelper>()->getFlagSprite(countryCode));
}

void ProfileWindow::refreshLeaveBtn(bool inWar) {
    // leaveClick reads this flag. The button is not disabled during a war, only drawn locked, so
    // that a tap can still explain why.
    _canLeave = !inWar;
    _leaveButtonImg->setSprite(inWar ? GUIConstant::ButtonLocked() : GUIConstant::ButtonWarning());
}

void ProfileWindow::revisibleClanItems(bool isMe, bool personInClan) {
    _leaveButton->object()->setActive(personInClan);
    _clanAvatar->setActive(personInClan);
    // The card's ladder frame sits inside the emblem and goes with it.
    _defaultImg->setActive(!personInClan);
    // The clan's card names the clan; the tag under the player's name would only repeat it.
    _topClanName->object()->setActive(false);
    // A member keeps the clan that setClanData wrote; only a player without one gets the defaults.
    if (!personInClan) {
        setDefaultBottomData(isMe);
    }
    // Leaving is offered only where the edit button is on, so setEditButton must have run before
    // this; a later change there does not bring the leave button back.
    if (!_editButton->object()->activeSelf()) {
        _leaveButton->object()->setActive(false);
    }
}

void ProfileWindow::setDefaultBottomData(bool isMe) {
    _clanName->setText(localized(NoClanKey));
    const std::string region = isMe ? PhoneUtility::getRegion() : std::string();
    // The phone's region counts only if it is among the clan countries; otherwise, and for another
    // player, whose region stays empty here, the country is "WW".
    const bool clanCountry = !region.empty() && service<ClanCountries>()->countries.contains(region);
    const std::string country = clanCountry ? region : WorldWide;
    _clanInfoView->setLeagueInfo({});
    _clanInfoView->initEmptyClanName = false;
    if (isMe) {
        showCountry(country);
        return;
    }
    // For another player the country line repeats the "no clan" text, which is why the clan's name
    // has to be written first. The flag is then the "WW" one.
    _clanCountryText->setText(_clanName->text());
    _clanCountry->setSprite(service<IClanHelper>()->getFlagSprite(country));
}

// One reason settles three things: whether the button shows, which picture it has, and what
// inviteClick does. Every reason but none keeps it visible, and every one but canInvite draws it
// locked.
void ProfileWindow::setInviteClan(InviteReason reason) {
    _inviteButton->object()->setActive(reason != InviteReason::none);
    _inviteState = reason;
    _inviteButtonImg->setSprite(reason == InviteReason::canInvite ? GUIConstant::ButtonInfo()
                                                                  : GUIConstant::ButtonLocked());
}

void ProfileWindow::inviteClick() {
    switch (_inviteState) {
    case InviteReason::canInvite:
        // The state changes right after the event, without waiting for an answer, so a second tap
        // shows the tooltip and sends no second invitation. A listener that sets another state
        // during the event would have it overwritten by the next line.
        onInviteToClan();
        setInviteClan(InviteReason::alreadyInvited);
        return;
    case InviteReason::clanFull:
    case InviteReason::alreadyInvited:
    case InviteReason::clanInWar:
        showTooltip(_inviteButton, InviteReasonExtentions::getToolTipKey(_inviteState));
        return;
    case InviteReason::youngUser: {
        const Ptr<ClanData> clan = ClanGOHelper::playerClanData();
        // The level comes from the clan of the player who is looking, not of the one shown;
        // without a clan or its settings the tooltip says 0.
        const int level = clan && clan->settings ? clan->settings->req_level_invite : 0;
        // Loaded beside the button like the others: a tooltip moves under the object it is appended to whatever
        // it was loaded under, so loading this one under the window would change nothing.
        showTooltip(_inviteButton, InviteReasonExtentions::getToolTipKey(_inviteState), {std::to_string(level)});
        return;
    }
    case InviteReason::none:
        return;
    }
}

void ProfileWindow::leaveClick() {
    if (!_canLeave) {
        showTooltip(_leaveButton, "clan_in_war");
        return;
    }
    // Input is blocked only if someone listens, since the listener's side has to lift the block
    // again with setBlockInput(false). Blocking comes before the event, so a listener that
    // finishes at once can already unblock.
    if (onClanLeave) {
        setBlockInput(true);
        onClanLeave();
    }
}

void ProfileWindow::showTooltip(const Ref<ButtonExtended>& button, const std::string& state,
                                const List<std::string>& injections, const std::string& path) {
    // The injections keep their order as arguments, so the first one fills {0} of the tooltip's
    // text.
    FormatArgs args;
    for (const std::string& injection : injections) {
        args.push_back(FormatArg(injection));
    }
    Tooltip::show(Tooltip::Settings(button, state, path, std::move(args)), button);
}

// The buttons of another player's profile

// A refusal says what the player lacks: the level, the free rooms, or how long the block lasts.
void ProfileWindow::showChatRefusal(const std::string& reason, std::int64_t timeStamp) {
    // The chat settings may be absent; the limits below then read as 0.
    const Ptr<ChatSettingParam> chat = ChatHelper::chatData();
    if (ProfileModel::isChatBlockReasonRoomCountLimit(reason)) {
        showTooltip(_privateChatButton, reason, {std::to_string(chat ? chat->limit_private_room : 0)});
        return;
    }
    if (ProfileModel::isChatBlockReasonLevelReason(reason)) {
        showTooltip(_privateChatButton, reason, {std::to_string(chat ? chat->req_level : 0)});
        return;
    }
    Tooltip::Settings settings(_privateChatButton, reason);
    // Only a blacklist entry with a known end gets the timed text and a running timer. With a time
    // stamp of 0 the same reason shows its plain text.
    if (reason == YouOnBlacklistReason && timeStamp > 0) {
        settings.path = TimedPath;
        settings.timeEnd = timeStamp;
        // Chosen anew from the time left at each call: three days use the one-word form, five
        // hours the long one.
        settings.timerFormat = [](TimeSpan left) {
            return left.totalDays() >= 1 ? TimeFormatter::formatTimeOneWord(left) : TimeFormatter::formatTimeLong(left);
        };
    }
    Tooltip::show(std::move(settings), _privateChatButton);
}

void ProfileWindow::setPrivateChatButtonState(ProfileButtonState state, const std::string& reason,
                                              std::int64_t timeStamp) {
    // Every call adds a listener, so the old one must go first; otherwise one tap would also act
    // on an earlier state.
    _privateChatButton->onClick.clear();
    _privateChatButton->object()->setActive(state != ProfileButtonState::Invisible);
    if (state == ProfileButtonState::Invisible) {
        return;
    }
    // State, reason and time stamp are captured by value, so the tap acts on what this call was
    // given, even after the caller's strings are gone.
    _privateChatButton->onClick += bind(this, [this, state, reason, timeStamp] {
        switch (state) {
        case ProfileButtonState::Blocked:
            onUnblockPrivateChat();
            return;
        case ProfileButtonState::Avalible:
            onOpenPrivateChat();
            return;
        case ProfileButtonState::Unavalible:
            // A refusal that the server gave no reason for would show an empty tooltip; it reads as the chat's own.
            showChatRefusal(reason.empty() ? ChatUnavailableReason : reason, timeStamp);
            return;
        case ProfileButtonState::Invisible:
            return;
        }
    });
    _privateChatButtonText->setText(localized(format(ChatButtonKey, text::toLower(enumName(state)))));
    // Blocked keeps the action picture because a tap there does something: it lifts the block.
    // Only the refusing state looks locked.
    _privateChatButtonImg->setSprite(state == ProfileButtonState::Unavalible ? GUIConstant::ButtonLocked()
                                                                             : GUIConstant::ButtonAction());
}

void ProfileWindow::setOpenShipButtonState(ProfileButtonState state) {
    _lookAtShipButton->onClick.clear();
    _lookAtShipButton->object()->setActive(state != ProfileButtonState::Invisible);
    if (state == ProfileButtonState::Invisible) {
        return;
    }
    if (state == ProfileButtonState::Avalible) {
        _lookAtShipButton->onClick += bind(this, [this] { onLookAtShip(); });
        _lookAtShipButtonImg->setSprite(GUIConstant::ButtonAction());
        return;
    }
    // Unavalible and Blocked both end up here and behave alike.
    _lookAtShipButtonImg->setSprite(GUIConstant::ButtonLocked());
    // Where no level lifts the lock, the tooltip only says that the ship lies further along.
    _lookAtShipButton->onClick += bind(this, [this] {
        // The level is looked up at the tap and not when the button is set up, so it follows the
        // quest library's current requirements.
        const int level =
            RequirementsHelper::level(service<IQuestLibrary>()->requirements(GlobalFlags::tech_tree_lock));
        if (level <= 0) {
            showTooltip(_lookAtShipButton, ShipLockedState);
            return;
        }
        showTooltip(_lookAtShipButton, ShipLockedState, {std::to_string(level)}, ShipPath);
    });
}

void ProfileWindow::setBunStatus(bool banned, const Ptr<BanProfileInfo>& banInfo) {
    _bunReasonButton->onClick.clear();
    _bunText->object()->setActive(banned);
    // An earlier countdown is tied to the same text and would go on overwriting it, so it is
    // removed before anything new is written, and also when the player is no longer banned.
    service<IGUITimer>()->tryRemoveTimer(_bunText);
    if (!banned || !banInfo) {
        return;
    }
    // The permanent mark is tested first, so the end time of such a ban is never looked at.
    if (banInfo->is_permanent) {
        _bunText->setText(localized(format(BanKey, "banned_permanent")));
    } else if (banInfo->expired_at > service<IServerTime>()->nowTimestamp()) {
        showBanEnd(banInfo->expired_at);
    }
    // A missing reason falls back to "cheat", which gives the tooltip "ban_reason_cheat". The
    // listener holds its own copy of the string and does not need banInfo to live on.
    const std::string reason = banInfo->reason.empty() ? "cheat" : banInfo->reason;
    _bunReasonButton->onClick += bind(this, [this, reason] {
        Tooltip::show(Tooltip::Settings(_bunText, format("ban_reason_{0}", reason)), _bunText);
    });
}

// A ban of a day or more reads in one word; the last day counts down.
void ProfileWindow::showBanEnd(std::int64_t expiredAt) {
    const std::string pattern = localized(format(BanKey, "banned_temporary"));
    const TimeSpan left = DateTime::fromUnixSeconds(expiredAt) - service<IServerTime>()->now();
    // With 36 hours left the text is written once and no timer starts, so it does not turn into a
    // countdown while the window stays open; that takes another setBunStatus. With five hours left
    // the timer below takes over.
    if (left.totalDays() >= 1) {
        _bunText->setText(format(pattern, TimeFormatter::formatTimeOneWord(left)));
        return;
    }
    // The pattern is captured by value because the timer calls this long after the method has
    // returned.
    const auto describe = [pattern](TimeSpan left) {
        return format(pattern, TimeFormatter::formatTimeShortTimer(left));
    };
    service<IGUITimer>()->createUpdateTimer(GUITimerSettings::fromStop(_bunText, expiredAt).apply(describe));
}

} // namespace tw
