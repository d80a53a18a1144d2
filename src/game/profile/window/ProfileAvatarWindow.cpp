/*
 * Fills a window with avatar cells by group, keeps one of them chosen, and runs the rename window.
 * `show` must build the cells before `setProfileAvatar` can find one. Taps and `setProfileAvatar`
 * both end in `setPlayerAvatar`, which moves `_currentSelected` and copies the choice to the
 * preview that `profileAvatar()` reads. Choices and new names are only passed on through events:
 * the shown name changes when `setProfileName` is called.
 */
#include "game/profile/window/ProfileAvatarWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/windows/create/ChangeNameWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ProfileAvatar, _back, _avatarView, _button, toggle);
TW_FIELDS(ProfileAvatarWindow, _profileAvatar, _profileName, _portraits, _groupTitleTemplate, _groupRowTemplate,
          _avatarTemplate, _grayscaleMaterial, _applyButton, _changeNameButton, _changeNameButtonImg,
          _changeNameTemplate);

namespace {

// The group's name fills the placeholder, so "vip" looks up "dialog/profile/avatars/group/vip".
constexpr char GroupTitleKey[] = "dialog/profile/avatars/group/{0}";
constexpr char DefaultGroup[] = "default";
constexpr char VipGroup[] = "vip";
constexpr float ToggleSeconds = 0.35f;

// Names are matched exactly, case included; any group other than these two gets the rare colour.
Color groupColor(const std::string& group, Color rareColor) {
    if (group == DefaultGroup) {
        return Color::white();
    }
    if (group == VipGroup) {
        return GUIConstant::settings()->miscellaniosColors.vipRewardsColor;
    }
    return rareColor;
}

} // namespace

void ProfileAvatar::setupButton() {
    _button->setTargetGraphic(_avatarView->avatarImage());
}

void ProfileAvatar::setToggle(bool selected) {
    toggle->setActive(selected);
    if (selected) {
        // The mark grows from nothing, and `easeOutBack` carries it a little past full size before
        // it settles at 1. Resetting the scale first makes each choice play from the start.
        // Unscaled time keeps it moving while the game is paused.
        toggle->transform()->setLocalScale(Vec3(0, 0, 0));
        Tweens::scaleTo(toggle, Vec3(1, 1, 1),
                        {.time = ToggleSeconds, .ease = EaseCurveType::easeOutBack, .ignoreTimeScale = true});
    }
}

void ProfileAvatarWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The templates stay hidden; `addGroup` switches on each copy once it is filled.
    _avatarTemplate->object()->setActive(false);
    _groupTitleTemplate->object()->setActive(false);
    _groupRowTemplate->object()->setActive(false);
    _applyButton->onClick += bind(this, [this] { onApply(); });
}

std::string ProfileAvatarWindow::profileName() const {
    return _profileName->text();
}

void ProfileAvatarWindow::setProfileName(const std::string& name) {
    _profileName->setText(name);
}

std::string ProfileAvatarWindow::profileAvatar() const {
    return _profileAvatar->avatarId();
}

void ProfileAvatarWindow::show(const StringMap<List<AvatarWrapper>>& avatars, bool editNameAvailable) {
    const Ptr<RarityColors> rare = GUISettingsExtension::rarityColors(GUIConstant::settings(), GOHeroRarity::rare);
    // White stands in when the style has no colours for this rarity.
    const Color rareColor = rare ? rare->levelBorder : Color::white();
    for (const auto& [group, list] : avatars) {
        addGroup(group, list, rareColor);
    }
    // The handlers depend on `editNameAvailable`, so those of an earlier `show` must go. Without
    // this, showing with false and then with true would leave one tap opening both the tooltip and
    // the rename.
    _changeNameButton->onClick.clear();
    if (editNameAvailable) {
        _changeNameButton->onClick += bind(this, &ProfileAvatarWindow::showChangeName);
        _changeNameButtonImg->setSprite(GUIConstant::ButtonAction());
    } else {
        // The locked button still takes taps, to tell why the name cannot be changed.
        _changeNameButton->onClick += bind(this, [this] { Tooltip::show("profile_rename_unable", _changeNameButton); });
        _changeNameButtonImg->setSprite(GUIConstant::ButtonLocked());
    }
    GUIDialog::show();
}

void ProfileAvatarWindow::addGroup(const std::string& group, const List<AvatarWrapper>& avatars, Color rareColor) {
    const Ref<Text> title = GUIUtils::dupe(_groupTitleTemplate);
    title->setText(service<ILocalization>()->localizedOrKey(format(GroupTitleKey, group)));
    title->object()->setActive(true);
    const Ref<RectTransform> row = GUIUtils::dupe(_groupRowTemplate);
    for (const AvatarWrapper& avatar : avatars) {
        const Ref<ProfileAvatar> cell = instantiate(_avatarTemplate, row);
        cell->object()->setName(avatar.id);
        // An avatar without a template still gets a cell, with an empty image id and no dynamic
        // prefab.
        const std::string imageId = avatar.template_ ? avatar.template_->image_id : std::string();
        const std::string dynamic = avatar.template_ ? avatar.template_->dynamic_prefab : std::string();
        cell->avatarView()->setAvatarData(AvatarViewData{avatar.id, GUIConstant::getAvatar(imageId), dynamic});
        cell->setupButton();
        if (avatar.available) {
            cell->button()->onClick += bind(this, [this, cell] { setPlayerAvatar(cell); });
        } else {
            cell->avatarView()->MakeUnavailable(_grayscaleMaterial);
        }
        if (avatar.template_ && !avatar.template_->open_message.empty()) {
            // Copied, so the handler holds its own text and does not depend on the caller's list
            // after `show` returns.
            const std::string message = avatar.template_->open_message;
            // This is added beside the choosing handler, so an available avatar that has a message
            // does both on a tap.
            cell->button()->onClick += bind(this, [cell, message] {
                Tooltip::show(Tooltip::Settings(Tooltip::Type::avatar_requirements, message, cell), cell);
            });
            cell->explainsItself = true;
        }
        cell->choosable = avatar.available;
        // A cell that is neither owned nor has a message takes no taps.
        cell->button()->setInteractable(cell->choosable || cell->explainsItself);
        // Kept in the cell because choosing it paints the back over; `setPlayerAvatar` restores
        // this colour when the choice moves on.
        cell->backColor = groupColor(group, rareColor);
        cell->back()->setColor(cell->backColor);
        cell->setToggle(false);
        cell->object()->setActive(true);
    }
    row->object()->setActive(true);
}

void ProfileAvatarWindow::setPlayerAvatar(const Ref<ProfileAvatar>& cell) {
    // A chosen cell that explains itself stays tappable, so its taps arrive here again; returning
    // keeps the mark's animation from replaying.
    if (cell == _currentSelected) {
        return;
    }
    // Puts the former cell back as `addGroup` left it. On the first choice there is none.
    if (_currentSelected) {
        _currentSelected->setToggle(false);
        _currentSelected->back()->setColor(_currentSelected->backColor);
        _currentSelected->button()->setInteractable(_currentSelected->choosable || _currentSelected->explainsItself);
    }
    cell->setToggle(true);
    cell->back()->setColor(GUIConstant::ColorAction());
    // Choosing the chosen avatar again changes nothing.
    cell->button()->setInteractable(cell->explainsItself);
    _currentSelected = cell;
    // The preview is where the choice is read from: `profileAvatar()` returns the id held here.
    _profileAvatar->setAvatarData(cell->avatarView()->avatarData());
}

void ProfileAvatarWindow::setProfileAvatar(const std::string& avatarId) {
    Ref<ProfileAvatar> first;
    for (const Ref<ProfileAvatar>& cell : _portraits->object()->getComponentsInChildren<ProfileAvatar>()) {
        // An empty id matches no cell, not even one whose own id is empty, and so falls through to
        // the first cell.
        if (cell->avatarView()->avatarId() == avatarId && !avatarId.empty()) {
            setPlayerAvatar(cell);
            return;
        }
        first = first ? first : cell;
    }
    service<ILog>()->LogErrorFormat(LogTag, "portrait picture '{0}' not found, setting first one", avatarId);
    // With no cells at all, the former choice and preview stay as they are.
    if (first) {
        setPlayerAvatar(first);
    }
}

void ProfileAvatarWindow::closeChangeName() {
    // The rename window exists only after its first opening, so there may be nothing to hide.
    if (_changeNameWindow) {
        _changeNameWindow->hide();
    }
}

void ProfileAvatarWindow::onBackButton() {
    // The rename window is kept after it closes, so its existence is not enough: a hidden one must
    // let the back key through to this window.
    if (_changeNameWindow && _changeNameWindow->isShowed()) {
        _changeNameWindow->closeClick();
        return;
    }
    GUIDialog::onBackButton();
}

void ProfileAvatarWindow::showChangeName() {
    // Copied on the first opening and reused afterwards, which is why the values below are set
    // each time.
    if (!_changeNameWindow) {
        _changeNameWindow = ChangeNameWindow::copyUnder(_changeNameTemplate, object());
    }
    // Raised before `changeNamePrice` is read below, so a listener can still set the price for
    // this opening.
    onShowChangeName();
    _changeNameWindow->setCurrentName(_profileName->text());
    _changeNameWindow->setStateLoc("profile");
    _changeNameWindow->setPrice(changeNamePrice);
    // The reused window still has the handler from its last opening; without the removal, a second
    // opening would raise `onNameEdit` twice for one edit.
    _changeNameWindow->onNameChange.removeAll(this);
    _changeNameWindow->onNameChange += bind(this, [this](const std::string& name) { onNameEdit(name); });
    _changeNameWindow->show();
}

} // namespace tw
