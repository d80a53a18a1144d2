/*
 * Shows what hired-out heroes earned, one row for each hero and, inside it, one row for each
 * player who hired that hero. Records pass down from the window to the hero rows and on to the
 * hirer rows, each made by cloning a hidden template and switched on by its own `initItem`. Hirer
 * rows are built only when a hero row is first unfolded. With a reward to claim, the claim button
 * comes first and the continue button takes its place after the tap; without one, the continue
 * button shows from the start.
 */
#include "game/heroes/development/mercenary/views/MercEndHeroWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"

namespace tw {
namespace {

// Turns of the arrow about the z axis, in degrees: unfolding turns it upside down.
constexpr float kFolded = 0;
constexpr float kUnfolded = 180;

} // namespace

TW_FIELDS(MercEndHeroWindow, _itemTemplate, _comission, _claimNum, _claimButton, _continueButton);
TW_FIELDS(MercEndHeroItem, _layoutElement, _name, _card, _fights, _gold, _unfold, _arrow, _holders, _holderTemplate);
TW_FIELDS(MercEndHolderItem, _profileContainer, _fights, _gold);

// The window

void MercEndHeroWindow::whenCreated() {
    GUIDialog::whenCreated();
    _itemTemplate->object()->setActive(false);
    // Handlers already on the button are dropped, so one tap raises the claim once.
    _claimButton->onClick.clear();
    _claimButton->onClick += bind(this, [this] {
        // With no listener the tap changes nothing, and the claim button stays for a later tap.
        if (onClaimClick) {
            onClaimClick();
            // The continue comes where the claim stood: a quick tap more meant for the claim must not close.
            _claimButton->object()->setActive(false);
            _continueButton->object()->setActive(true);
            ButtonExtended::settle(_continueButton);
        }
    });
    _continueButton->onClick.clear();
    _continueButton->onClick += bind(this, [this] {
        // Listeners hear of the continue while the window is still open; the close comes after
        // them.
        onContinueClick();
        close();
    });
}

void MercEndHeroWindow::setRewardNum(int reward) {
    _claimNum->setText(GUIUtils::formatNumber(reward));
}

void MercEndHeroWindow::setComissionNum(float percent) {
    // The label's localized text is the pattern that takes the percentage. It is looked up at each
    // call, so a second call does not try to fill a text already filled.
    _comission->setText(format(localization()->localized(_comission), percent));
}

void MercEndHeroWindow::initHeroList(const List<Ptr<MercEndHeroGO>>& heroes, bool haveClaim) {
    for (const Ptr<MercEndHeroGO>& hero : heroes) {
        const Ref<MercEndHeroItem> item = instantiate(_itemTemplate, _itemTemplate->object()->parent());
        item->initItem(hero);
        _items.push_back(item);
    }
    // The claim and the commission show together, and the continue button shows just when they do
    // not, so one of the two buttons is there at the start.
    _claimButton->object()->setActive(haveClaim);
    _comission->object()->setActive(haveClaim);
    _continueButton->object()->setActive(!haveClaim);
    // The new rows were added after the label was placed, so it is moved to the end again to
    // follow them.
    _comission->object()->setAsLastSibling();
}

// One hero

void MercEndHeroItem::whenCreated() {
    _unfold->onClick.clear();
    _unfold->onClick += bind(this, &MercEndHeroItem::openContext);
    _holderTemplate->object()->setActive(false);
}

void MercEndHeroItem::initItem(const Ptr<MercEndHeroGO>& data) {
    _data = data;
    // A `HeroName` of "knight" gives the key "hero/hero/knight_grade_1/name"; where no text is
    // found, the key itself is shown.
    const std::string key = format("hero/hero/{0}_grade_1/name", data->hero->HeroName);
    _name->setText(service<ILocalization>()->tryLocalize(key).value_or(key));
    HeroPortraitInitializingExtension::initFromCast(_card, data->hero, HeroPortraitSize::Small);
    _fights->setText(format("{0}/{1}", data->leftFights, data->allFights));
    // A hero with `leftFights` at 0 gets no unfold button, so its row stays folded.
    _unfold->object()->setActive(data->leftFights != 0);
    _gold->setText(GUIUtils::formatNumber(data->gold));
    object()->setActive(true);
}

int MercEndHeroItem::holderCount() const {
    return _holderItems.count();
}

float MercEndHeroItem::minHeight() const {
    return _layoutElement->minHeight();
}

/// The hirers' rows, each with its player card, are made once and filled again at each unfolding.
void MercEndHeroItem::openContext() {
    _unfolded = !_unfolded;
    _arrow->transform()->setLocalEulerAngles({0, 0, _unfolded ? kUnfolded : kFolded});
    // A row that was given no record unfolds with no hirers.
    const int hirers = _data ? _data->persons.count() : 0;
    if (!_unfolded) {
        for (const Ref<MercEndHolderItem>& row : _holderItems) {
            row->object()->setActive(false);
        }
        // Folding hides the rows but keeps them for the next unfolding, and brings the height back
        // to that of the hero's own line.
        _layoutElement->setMinHeight(HolderHeight);
        return;
    }
    // Only the rows still lacking are made: the first unfolding with 3 hirers makes 3, the next
    // makes none.
    while (_holderItems.count() < hirers) {
        _holderItems.push_back(instantiate(_holderTemplate, _holders));
    }
    for (int index = 0; index < hirers; ++index) {
        _holderItems[index]->initItem(_data->persons[index]);
    }
    // Each hirer adds a row and a gap to the hero's own line: 3 hirers give 3 * (180 + 20) + 180 =
    // 780.
    _layoutElement->setMinHeight(static_cast<float>(hirers) * (HolderHeight + Space) + HolderHeight);
}

// One hirer

/// The container holds one card, filled again at each unfolding, so that a hirer never shows twice.
void MercEndHolderItem::initItem(const Ptr<MercEndPersonGO>& person) {
    _fights->setText(std::to_string(person->fights));
    _gold->setText(GUIUtils::formatNumber(person->gold));
    // A card already under the container is taken before a new one is loaded. Once found, it is
    // kept in `_profile`, and later calls only update it.
    if (!_profile) {
        _profile = _profileContainer->getComponentInChildren<ProfileView>(true);
    }
    if (!_profile) {
        _profile = ProfileView::load(_profileContainer);
    }
    ProfileViewExtension::update(_profile, person->id);
    object()->setActive(true);
}

} // namespace tw
