#pragma once

#include "engine/scene/Component.h"
#include "game/gui/core/UIMode.h"

namespace tw {

class ClanInfoView;
class Image;
class Sprite;
class Text;
struct GOClanInfo;

/// Both clans of a war, the own on the left: their cards and ratings, the war's countdown and the ships still afloat
/// on each side. The sea scene and the war's result and statistics windows fill it.
class ShipBattlePanel : public Component, public IModePanel {
    TW_CLASS(ShipBattlePanel, Component);

    /// The sea screen's own panel shows only while the view on top asks for it; the windows' copies are theirs.
    void applyUIMode(UIMode mode, bool letterboxed) override;

    /// The sides only, before the clans' data has come.
    void setDefault(bool isPlayerAttacker);
    void updateData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan);
    /// A negative time ends the countdown at once.
    void updateTimer(int secondsLeft);
    /// The own side's count first.
    void updatePlayersCount(int friendCount, int foeCount);

    /// At the end of the countdown a waiting text shows instead of nothing.
    bool showWaitTimer = false;
    /// This is the sea screen's own panel.
    bool mainPanel = false;

private:
    void setSides(bool isPlayerAttacker);
    void showClan(const Ptr<GOClanInfo>& clan, const Ref<ClanInfoView>& card, const Ref<Text>& rating,
                  const Ref<Image>& ratingIcon);
    void timerEnd();

    Ref<Image> leftPart;
    Ref<Image> rightPart;
    Ptr<Sprite> attacker;
    Ptr<Sprite> defender;
    Ref<Text> playersCount;
    Ref<ClanInfoView> friendClanInfo;
    Ref<ClanInfoView> foeClanInfo;
    Ref<Image> friendClanRatingIcon;
    Ref<Image> foeClanRatingIcon;
    Ref<Text> friendClanRating;
    Ref<Text> foeClanRating;
    Ref<Text> timer;
    bool _isDataSet = false;
};

} // namespace tw
