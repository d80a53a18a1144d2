/*
 * Lets the player put together a clan's logo, access, entry limits and country, and hands the
 * result out as events. Four grids of cells feed one logo: a cell's click arrives in
 * OnClickGridItem, which updates the logo and keeps a single choice per grid. The window starts in
 * founding mode, where the create button depends on the name and the price; setEditMode turns it
 * into an editor. It needs initImages first, because it selects among existing cells. The params
 * method gathers the current choices for both modes.
 */
#include "game/clan/windows/create/ClanCreateWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/widgets/ClanFlagList.h"
#include "game/clan/windows/create/ChangeNameWindow.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_FIELDS(ClanCreateWindow, _windowName, _currentLogo, _clanNameInput, _clanName, _changeNameButton, _clanEditGO,
          _chaneItem, _createButton, _lockCreateButton, _lockButtonText, _lockButtonIcon, _editButton, _deleteButton,
          _deleteButtonImg, _tabPanel, _tabsContent, _gridItem, _changeNameTemplate, _backImgContainer,
          _colorBackImgContainer, _emblemImgContainer, _colorEmblemImgContainer, _accessToggle, _ratingInput,
          _powerInput, _ratingIcon, _powerIcon, _countryFlags);

namespace {

constexpr char ClanCreateUnavailable[] = "clan_create_unavailable";
constexpr char CollectionPower[] = "collection_power";
constexpr char PlayerRating[] = "player_rating";
constexpr char InWar[] = "clan_in_war";

// Colours and images have different template types, yet the cells need just their ids, so one
// helper reduces both to plain lists.
template <class Template>
List<std::string> idsOf(const List<Ptr<Template>>& templates) {
    List<std::string> ids;
    for (const Ptr<Template>& each : templates) {
        ids.push_back(each->id);
    }
    return ids;
}

/// Whole numbers only; anything else counts as none.
std::string wholeNumber(const std::string& text) {
    const std::string trimmed = text::trim(text);
    // Nine digits at most, so the largest result, 999999999, still fits a 32-bit integer. " 120 "
    // gives "120", while "-5", "12.5" and a ten-digit number give an empty string.
    const bool digits = !trimmed.empty() && trimmed.size() < 10 &&
                        std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? trimmed : std::string();
}

} // namespace

void ClanCreateWindow::whenCreated() {
    GUIDialog::whenCreated();
    const Ptr<ILocalization> localization = service<ILocalization>();
    _tabPanel->init({localization->localizedOrKey("dialog/clan_create/background_select"),
                     localization->localizedOrKey("dialog/clan_create/emblem_select"),
                     localization->localizedOrKey("dialog/clan_create/tab/other")});
    _tabPanel->onSelected += bind(this, &ClanCreateWindow::changeTab);
    _tabPanel->setCurrent(0);
    _accessToggle->init({localization->localizedOrKey("dialog/clan_create/type/toggle/public"),
                         localization->localizedOrKey("dialog/clan_create/type/toggle/private")});
    _accessToggle->onSelected += bind(this, &ClanCreateWindow::changeAcces);
    _accessToggle->setCurrent(0);
    _ratingInput->setText("0");
    _powerInput->setText("0");
    setLoadingActive(false);

    _createButton->onClickedCheckSuccess = bind(this, &ClanCreateWindow::create);
    _editButton->onClick += bind(this, &ClanCreateWindow::edit);
    _deleteButton->onClick += bind(this, &ClanCreateWindow::remove);
    _ratingIcon->onClick += bind(this, [this] { Tooltip::show(PlayerRating, _ratingIcon); });
    _powerIcon->onClick += bind(this, [this] { Tooltip::show(CollectionPower, _powerIcon); });
    _clanNameInput->onValueChanged += bind(this, [this](const std::string&) { refreshCreateButton(); });
    _changeNameButton->onClick += bind(this, &ClanCreateWindow::showChangeName);
    // Switched off before refreshCreateButton runs, because that method takes an active
    // _clanEditGO as the sign of edit mode and returns early.
    _clanEditGO->setActive(false);
    _chaneItem->setActive(false);
    refreshCreateButton();
}

// Exactly one page stays on for a valid index; the pages follow the order of the captions given to
// the tab panel.
void ClanCreateWindow::changeTab(int index) {
    for (int page = 0; page < _tabsContent.count(); ++page) {
        _tabsContent[page]->setActive(page == index);
    }
}

// Index 0 is the first caption of the toggle, the public type; any other index means private.
void ClanCreateWindow::changeAcces(int index) {
    _selectedClanType = index == 0 ? ClanType::tpublic : ClanType::tprivate;
}

// The colours fill two grids, one for the background and one for the emblem, so each part has a
// colour choice of its own. Meant to run once per window, since addCells appends to the lists
// without emptying them.
void ClanCreateWindow::initImages(const List<Ptr<ColourTemplate>>& colours, const List<Ptr<ImageTemplate>>& emblems,
                                  const List<Ptr<ImageTemplate>>& backgrounds, const List<std::string>& countries,
                                  const std::string& country) {
    addCells(_backImgContainer, _backIcons, ImageType::Background, idsOf(backgrounds));
    addCells(_colorBackImgContainer, _backColorIcons, ImageType::BackColor, idsOf(colours));
    addCells(_colorEmblemImgContainer, _emblemColorIcons, ImageType::EmblemColor, idsOf(colours));
    addCells(_emblemImgContainer, _emblemIcons, ImageType::Emblem, idsOf(emblems));
    // Each grid grows to its rows of cells through its size fitter (see the template), so no height is worked out here.
    // The flags are filled and chosen on their list itself; nothing outside asks the window to do either.
    _countryFlags->updateFlagList(countries);

    for (const auto& [cells, type] :
         {std::pair{&_backIcons, ImageType::Background}, std::pair{&_emblemIcons, ImageType::Emblem},
          std::pair{&_backColorIcons, ImageType::BackColor}}) {
        // An empty catalogue leaves its part without a default, as front() needs a cell.
        if (!cells->empty()) {
            cells->front()->selectItem(type);
        }
    }
    // The catalogue lists its palest colour last, so the first emblem stands out on the first, dark background.
    if (!_emblemColorIcons.empty()) {
        _emblemColorIcons.back()->selectItem(ImageType::EmblemColor);
    }
    _countryFlags->selectFlag(country);
}

void ClanCreateWindow::addCells(const Ref<GridLayoutGroup>& grid, List<Ref<ClanIconItem>>& cells, ImageType type,
                                const List<std::string>& ids) {
    for (const std::string& id : ids) {
        const Ref<ClanIconItem> cell = instantiate(_gridItem, grid->object());
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        cell->object()->setActive(true);
        cell->ClickGridItem += bind(this, &ClanCreateWindow::OnClickGridItem);
        cell->init(type, id);
        cells.push_back(cell);
    }
}

// Choosing a colour also repaints the matching shapes: a BackColor click recolours all the
// background cells, and an EmblemColor click all the emblem cells, so the grids preview the chosen
// tint. Afterwards the other cells of the clicked grid are unselected, which keeps one choice per
// grid.
void ClanCreateWindow::OnClickGridItem(ImageType imageType, const std::string& id) {
    _currentLogo->changeLogo(imageType, id);
    // Each case below has to set this pointer, because the last loop dereferences it. A new
    // ImageType therefore needs a case of its own.
    List<Ref<ClanIconItem>>* grid = nullptr;
    switch (imageType) {
    case ImageType::Background:
        grid = &_backIcons;
        break;
    case ImageType::BackColor:
        grid = &_backColorIcons;
        for (const Ref<ClanIconItem>& cell : _backIcons) {
            cell->changeItemColor(id);
        }
        break;
    case ImageType::Emblem:
        grid = &_emblemIcons;
        break;
    case ImageType::EmblemColor:
        grid = &_emblemColorIcons;
        for (const Ref<ClanIconItem>& cell : _emblemIcons) {
            cell->changeItemColor(id);
        }
        break;
    }
    for (const Ref<ClanIconItem>& cell : *grid) {
        if (cell->elementId() != id) {
            cell->unSelectItem();
        }
    }
}

// Falls back to the first cell when the id is not in the grid, so a clan whose image left the
// catalogue still gets a selection. An empty grid is left alone.
void ClanCreateWindow::selectCell(List<Ref<ClanIconItem>>& cells, ImageType type, const std::string& id) {
    const auto cell = cells.find([&](const Ref<ClanIconItem>& each) { return each->elementId() == id; });
    if (cell) {
        cell->selectItem(type);
    } else if (!cells.empty()) {
        cells.front()->selectItem(type);
    }
}

void ClanCreateWindow::setEditMode(const Ptr<GOInnerClanInfo>& clanInfo) {
    _windowName->setText(service<ILocalization>()->localizedOrKey("dialog/clan_edit/title"));
    // From here on refreshCreateButton does nothing, so a price that arrives later cannot bring
    // the hidden create buttons back.
    _clanEditGO->setActive(true);
    _chaneItem->setActive(true);
    _clanNameInput->object()->setActive(false);
    _createButton->object()->setActive(false);
    _lockCreateButton->object()->setActive(false);
    _clanName->setText(clanInfo->name);
    _accessToggle->setCurrent(clanInfo->type == ClanType::tprivate ? 1 : 0);
    // The avatar lists background, background colour, emblem and emblem colour, in that order.
    // "b2;c1;e5;c3" selects background b2 in colour c1 and emblem e5 in colour c3. With a
    // different number of pieces the defaults from initImages stay selected.
    if (const List<std::string> pieces = text::split(clanInfo->avatar, ';'); pieces.count() == ClanIconItem::Parts) {
        selectCell(_backIcons, ImageType::Background, pieces[0]);
        selectCell(_emblemIcons, ImageType::Emblem, pieces[2]);
        selectCell(_backColorIcons, ImageType::BackColor, pieces[1]);
        selectCell(_emblemColorIcons, ImageType::EmblemColor, pieces[3]);
    }
    if (_countryFlags->selectedFlag() != clanInfo->region) {
        _countryFlags->selectFlag(clanInfo->region);
    }
    if (isClanInWar) {
        _deleteButtonImg->setSprite(GUIConstant::ButtonLocked());
    }
    _ratingInput->setText(std::to_string(clanInfo->min_rating));
    // A clan without a power limit gets an empty field, which wholeNumber later returns as an
    // empty string, so "no limit" stays distinct from "0".
    _powerInput->setText(clanInfo->min_power ? std::to_string(*clanInfo->min_power) : std::string());
}

// A null price marks the price as unknown and locks the button again; the pay element then keeps
// its earlier requirement.
void ClanCreateWindow::setPrice(const Ptr<RecompenseHelper>& price) {
    _priceKnown = bool(price);
    if (price) {
        _createButton->setRequired(price);
    }
    refreshCreateButton();
}

void ClanCreateWindow::setClanName(const std::string& name) {
    _clanName->setText(name);
}

std::string ClanCreateWindow::selectedCountry() const {
    return _countryFlags->selectedFlag();
}

// Creating is possible with a non-empty name and a known price. If just the name is missing, the
// locked button shows its text and explains itself in a tooltip; if the price is missing, it shows
// the icon and has no click handler.
void ClanCreateWindow::refreshCreateButton() {
    if (_clanEditGO->activeSelf()) {
        return;
    }
    const bool possible = !_clanNameInput->text().empty() && _priceKnown;
    _createButton->object()->setActive(possible);
    _lockCreateButton->object()->setActive(!possible);
    _lockButtonText->setActive(_priceKnown);
    _lockButtonIcon->setActive(!_priceKnown);
    // This method runs at every change of the name, so without the clearing the tooltip handlers
    // would pile up.
    _lockCreateButton->onClick.clear();
    if (_priceKnown) {
        _lockCreateButton->onClick += bind(this, [this] { Tooltip::show(ClanCreateUnavailable, _lockCreateButton); });
    }
}

// The values are matched by position. Rating and power are both strings here, so swapping them
// would go unnoticed by the compiler.
ClanCreateParams ClanCreateWindow::params(const std::string& name) const {
    return {name,
            _selectedClanType,
            _currentLogo->formattedId(),
            _countryFlags->selectedFlag(),
            wholeNumber(_ratingInput->text()),
            wholeNumber(_powerInput->text())};
}

void ClanCreateWindow::create() {
    // The loading sign goes on before the event, so that a failure reported during the call can
    // still switch it off.
    setLoadingActive(true);
    onCreate(params(_clanNameInput->text()));
}

void ClanCreateWindow::edit() {
    // The flag drops repeated clicks, and remove shares it, so no edit goes out while the delete
    // warning is open. The name comes from the label, not from the input, which is hidden in edit
    // mode.
    if (std::exchange(_isBtnPress, true)) {
        return;
    }
    onEdit(params(_clanName->text()));
    setLoadingActive(true);
}

// War blocks deletion with a tooltip, before the press flag is touched. Otherwise the flag is held
// while the warning is open, which prevents a second warning, and is released when the warning
// closes or could not be shown. The clan is deleted only after the player confirms.
void ClanCreateWindow::remove() {
    if (isClanInWar) {
        Tooltip::show(InWar, _deleteButton);
        return;
    }
    if (std::exchange(_isBtnPress, true)) {
        return;
    }
    const Ref<SimpleWarningWindow> warning = SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::DeleteClan);
    if (!warning) {
        _isBtnPress = false;
        return;
    }
    warning->onOk += bind(this, [this] {
        onDelete();
        close(true, true);
    });
    warning->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { _isBtnPress = false; });
}

// The rename window lies inside this one as a child, so the back button has to close it first; a
// second press then reaches this window.
void ClanCreateWindow::onBackButton() {
    if (_changeNameWindow && _changeNameWindow->isShowed()) {
        _changeNameWindow->closeClick();
        return;
    }
    GUIDialog::onBackButton();
}

// Needs the player's clan data with its settings, which hold the price of a rename. The copy is
// made once and reused, so name, texts and price are set anew at each opening.
void ClanCreateWindow::showChangeName() {
    if (!_changeNameWindow) {
        _changeNameWindow = ChangeNameWindow::copyUnder(_changeNameTemplate, object());
    }
    _changeNameWindow->setCurrentName(_clanName->text());
    _changeNameWindow->setStateLoc("clan");
    _changeNameWindow->setPrice(ClanGOHelper::playerClanData()->settings->name_change_price);
    // The copy keeps its handlers between openings; without this, a second rename would be sent
    // twice.
    _changeNameWindow->onNameChange.clear();
    _changeNameWindow->onNameChange += bind(this, [this](const std::string& name) {
        // Shown at once, before the model answers; setClanName puts the old name back if the
        // change fails.
        _clanName->setText(name);
        onChangeName(name);
    });
    _changeNameWindow->show();
}

} // namespace tw
