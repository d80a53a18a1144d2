#pragma once

#include "game/clan/widgets/ClanIconItem.h"
#include "game/data/clan/ClanEnums.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

class Button;
class ChangeNameWindow;
class ClanFlagList;
class GridLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class PayElement;
class TabPanel;
class Text;
struct ColourTemplate;
struct GOInnerClanInfo;
struct ImageTemplate;
struct RecompenseHelper;

/// Founds a clan, or changes the settings of the player's: name, access, emblem, country and what applicants need.
/// Founding is paid; in the editing the name has a paid rename of its own, and the clan can be dissolved.
class ClanCreateWindow : public GUIDialog {
    TW_CLASS(ClanCreateWindow, GUIDialog);

    Event<const ClanCreateParams&> onCreate;
    Event<const ClanCreateParams&> onEdit;
    Event<const std::string&> onChangeName;
    Event<> onDelete;

    bool isClanInWar = false;

    void initImages(const List<Ptr<ColourTemplate>>& colours, const List<Ptr<ImageTemplate>>& emblems,
                    const List<Ptr<ImageTemplate>>& backgrounds, const List<std::string>& countries,
                    const std::string& country);
    void setEditMode(const Ptr<GOInnerClanInfo>& clanInfo);
    void setPrice(const Ptr<RecompenseHelper>& price);
    void setClanName(const std::string& name);
    /// The text of the emblem that the preview shows.
    std::string emblem() const { return _currentLogo->formattedId(); }
    std::string selectedCountry() const;
    /// The back key closes an open rename first.
    void onBackButton() override;

protected:
    void whenCreated() override;

private:
    void changeTab(int index);
    void changeAcces(int index);
    void OnClickGridItem(ImageType imageType, const std::string& id);
    void addCells(const Ref<GridLayoutGroup>& grid, List<Ref<ClanIconItem>>& cells, ImageType type,
                  const List<std::string>& ids);
    void selectCell(List<Ref<ClanIconItem>>& cells, ImageType type, const std::string& id);
    void refreshCreateButton();
    ClanCreateParams params(const std::string& name) const;
    void create();
    void edit();
    void remove();
    void showChangeName();

    Ref<Text> _windowName;
    Ref<ClanIconItem> _currentLogo;
    Ref<InputField> _clanNameInput;
    Ref<Text> _clanName;
    Ref<Button> _changeNameButton;
    Ref<SceneObject> _clanEditGO;
    Ref<SceneObject> _chaneItem;
    Ref<PayElement> _createButton;
    Ref<Button> _lockCreateButton;
    Ref<SceneObject> _lockButtonText;
    Ref<SceneObject> _lockButtonIcon;
    Ref<Button> _editButton;
    Ref<Button> _deleteButton;
    Ref<Image> _deleteButtonImg;
    Ref<TabPanel> _tabPanel;
    List<Ref<SceneObject>> _tabsContent;
    Ref<ClanIconItem> _gridItem;
    Ref<GridLayoutGroup> _backImgContainer;
    Ref<GridLayoutGroup> _colorBackImgContainer;
    Ref<GridLayoutGroup> _emblemImgContainer;
    Ref<GridLayoutGroup> _colorEmblemImgContainer;
    Ref<TabPanel> _accessToggle;
    Ref<InputField> _ratingInput;
    Ref<InputField> _powerInput;
    Ref<Button> _ratingIcon;
    Ref<Button> _powerIcon;
    Ref<ClanFlagList> _countryFlags;

    List<Ref<ClanIconItem>> _backIcons;
    List<Ref<ClanIconItem>> _backColorIcons;
    List<Ref<ClanIconItem>> _emblemIcons;
    List<Ref<ClanIconItem>> _emblemColorIcons;
    ClanType _selectedClanType = ClanType::tpublic;
    bool _priceKnown = false;
    bool _isBtnPress = false;
    /// The rename window's template; its copy lives under this window.
    Ref<ChangeNameWindow> _changeNameTemplate;
    Ref<ChangeNameWindow> _changeNameWindow;
};

} // namespace tw
