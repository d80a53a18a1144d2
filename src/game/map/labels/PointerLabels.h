#pragma once

#include "game/map/labels/LabelWithPointer.h"
#include "game/map/objects/MapObject.h"

// The labels of a region's fixed places, which become arrows.

namespace tw {

class AutobotVictimView;
class Sprite;
class TauntMessenger;
class Text;
class TimerRound;

namespace Labels {

/// The sprites of the regions' emblems, and of their last encounters.
inline constexpr char EmblemsPath[] = "GUI/Sprites/achievements";

class Encounter : public LabelWithPointer, public IAutobotVictim {
    TW_CLASS(Encounter, LabelWithPointer);

    void init(const Ref<MapSceneObject>& target) override;
    bool isVictim() const override { return _isVictim; }
    Ref<SceneObject> victimAnchor() const override;
    void pushCurrentVictim(const Ptr<IAutoBotModel>& autobotModel) override;

private:
    std::optional<NotificationType> notificationType() const override;
    void display(const Ptr<MapObject>& data) override;
    bool showParts() override;
    void showIcon();
    Color color() const;
    bool isIn(MapObjectEncounter::State state) const { return _encounter->state == state; }

    Ref<Image> _encounterIcon;
    Ref<SceneObject> _lastRegionIcon;
    /// The mark of a side encounter.
    Ref<SceneObject> _labelArrowContainer;
    /// Beckons to the next encounter of the story.
    Ref<SceneObject> _beacon;
    Ref<Text> _encounterName;
    Ref<Text> _encounterProgress;
    Ref<TimerRound> _timer;
    Ref<AutobotVictimView> _autobotLockView;
    Ptr<Sprite> _encounterMainSprite;
    Ptr<Sprite> _encounterExtraSprite;
    Ptr<Sprite> _encounterHardModeSprite;
    Ptr<Sprite> _encounterShieldHardModeSprite;

    Ptr<MapObjectEncounter> _encounter = make<MapObjectEncounter>();
    Ptr<Sprite> _orgEncounterShieldSprite;
    bool _isLastRegion = false;
    bool _isVictim = false;
};

class Boss : public LabelWithPointer {
    TW_CLASS(Boss, LabelWithPointer);

    void init(const Ref<MapSceneObject>& target) override;

private:
    std::optional<NotificationType> notificationType() const override;
    void display(const Ptr<MapObject>& data) override;
    bool showParts() override;

    Ref<Image> _bossIcon;
    Ref<Text> _bossName;
    Ref<TimerRound> _timer;
    MapObjectBoss::State _state = MapObjectBoss::State::NotExisting;
};

/// A site's shield and icon: by themselves on a region's label, and as part of the site's own.
class PvPBuildingMini : public Component {
    TW_CLASS(PvPBuildingMini, Component);

    /// Hides without a site, or in a locked region.
    void update(const Ptr<MapObjectPvPBuilding>& building, MapObjectRegion::State regionState);
    void display(const MapObjectPvPBuilding& building);

private:
    Ref<IconMaterialWrapper> _iconMaterialWrapper;
    Ref<Image> _icon;
    Ref<Image> _iconBackground;
    Ptr<Sprite> _rewardSprite;
    Ptr<Sprite> _ownerSprite;
    Ptr<Sprite> _notOwnerSprite;
};

class PvPBuilding : public LabelWithPointer {
    TW_CLASS(PvPBuilding, LabelWithPointer);

protected:
    void whenStarted() override;
    Ref<TauntMessenger> messenger() const override { return _messenger; }

private:
    std::optional<NotificationType> notificationType() const override;
    void display(const Ptr<MapObject>& data) override;
    bool showParts() override;

    Ref<PvPBuildingMini> _shield;
    Ref<Image> _buildingIcon;
    Ref<Text> _buildingName;
    Ref<TauntMessenger> _messenger;
    std::string _realBuildingId;
    bool _isLocked = true;
};

} // namespace Labels
} // namespace tw
