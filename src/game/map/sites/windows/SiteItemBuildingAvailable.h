/*
 * Declares the card that turns one site's state into owner, buttons and progress, with setData()
 * driving the three show helpers.
 */
#pragma once

#include "game/map/sites/windows/SiteItem.h"

namespace tw {

class Button;
class Image;
class ProfileView;
class SceneObject;
class SiteCountdown;
class SitesWindow;
class Slider;
class Text;
struct PvPBuildingData;
struct PvPBuildingWrapper;
struct SiteWrapper;

/// The card of a site that the player can visit, attack or claim from.
class SiteItemBuildingAvailable : public SiteItem {
    TW_CLASS(SiteItemBuildingAvailable, SiteItem);

    void setData(const Ptr<SiteWrapper>& site) override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    Ref<SitesWindow> window() const;
    void claim();
    void showOwner(const PvPBuildingWrapper& site, const PvPBuildingData& data);
    void showButtons(const PvPBuildingWrapper& site, const PvPBuildingData& data);
    void showProgress(const PvPBuildingWrapper& site, const PvPBuildingData& data);
    // Serves both showProgress() and the countdown's ticks; at 0 the bar is full and the text says
    // completed.
    void showTimeLeft(int secondsLeft);

    Ref<SceneObject> _ownMarker;
    Ref<SceneObject> _emptyOwner;
    Ref<ProfileView> _ownerProfile;
    Ref<Slider> _progress;
    Ref<Image> _progressFill;
    Ref<Text> _timerText;
    Ref<Button> _showButton;
    Ref<Button> _fightButton;
    Ref<Button> _claimButton;
    Ref<Button> _lockedButton;
    Ref<Button> _closedButton;

    // Kept because clicks and ticks read it long after setData() has returned.
    Ptr<SiteWrapper> _site;
    // Runs only for a site that the player holds and whose reward is not yet waiting.
    Ptr<SiteCountdown> _countdown;
};

} // namespace tw
