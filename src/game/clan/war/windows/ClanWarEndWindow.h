#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Animator;
class Button;
class ClanWarStatPresenter;
class IClansLibrary;
class IClanWarModel;
class Image;
class IPlayerState;
class Material;
class RewardPanel;
class ShipBattlePanel;
class Text;
struct GOClanInfo;
struct GOClanWar;
struct RecompenseHelper;

/// Victory or defeat in a clan war: both clans with the ships they have left, and the stash and rating that changed
/// hands.
class ClanWarEndWindow : public GUIDialog {
    TW_CLASS(ClanWarEndWindow, GUIDialog);

    Event<> onShowStat;

    void setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan, bool result,
                 const Ptr<RecompenseHelper>& resultReward, int friendsPlayersCount, int foePlayersCount);

protected:
    void whenCreated() override;
    void whenEnabled() override;

private:
    Routine showResult(bool result);
    /// Paints the flag in the clan's colours and puts its emblem on it.
    void changeFlag(const Ref<Image>& flagBack, const std::string& avatar);

    Ref<ShipBattlePanel> _battlePanel;
    Ref<Text> _resultText;
    Ref<RewardPanel> _resultRewardPanel;
    Ref<Button> _showStatButton;
    Ref<Button> _continueButton;
    Ref<Image> _winImage;
    Ref<Image> _looseImage;
    Ref<Image> _ribbonImage;
    Ref<Image> _clanEmblem;
    Ptr<Material> _desaturateMaterial;
    Ref<Animator> _animator;
    bool _bannerRisen = false;
};

/// Opens the result of one war of the player's clan.
class ClanWarEndPresenter : public virtual Object {
public:
    ClanWarEndPresenter(Ptr<IGUIManager> guiManager, Ptr<IClansLibrary> clansLibrary, Ptr<IPlayerState> playerState);

    /// Nothing for a war that the document no longer holds.
    void init(const std::string& warId);

private:
    void openStatistics();
    void onClosing();

    Ptr<IGUIManager> _guiManager;
    Ptr<IClansLibrary> _clansLibrary;
    Ptr<IPlayerState> _playerState;
    Ref<ClanWarEndWindow> _view;
    std::string _warId;
    Ptr<GOClanWar> _war;
    bool _isPlayerAttacker = false;
    Ptr<GOClanInfo> _friendClan;
    Ptr<GOClanInfo> _foeClan;
};

/// The ships still afloat on each side of a war: the attackers' and the defenders'.
std::pair<int, int> shipsAfloat(const GOClanWar& war);

} // namespace tw
