// The moments of a shot that concern its heroes, who are named by their positions.
#pragma once

#include "base/Event.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

class TrailRenderer;

/// The blow lands.
class HeroDamage : public TimelineItem {
    TW_CLASS(HeroDamage, TimelineItem);

    static inline Event<> onHeroDamaged;

    void Trigger() override { onHeroDamaged(); }
};

class HeroChangeWeapon : public TimelineItem {
    TW_CLASS(HeroChangeWeapon, TimelineItem);

    // Static, so one subscription hears the items of all shots; the hero's position, the first
    // argument, tells them apart.
    static inline Event<const std::string&, const std::string&> onChangeWeapon;

    void Trigger() override { onChangeWeapon(heroName, weaponName); }

    std::string heroName;
    std::string weaponName;
};

class HeroChangeWeaponHands : public TimelineItem {
    TW_CLASS(HeroChangeWeaponHands, TimelineItem);

    static inline Event<const std::string&> onChangeWeaponHands;

    void Trigger() override { onChangeWeaponHands(heroName); }

    std::string heroName;
};

class ChangeWeaponVisible : public TimelineItem {
    TW_CLASS(ChangeWeaponVisible, TimelineItem);

    // The flags come right hand first, then left. Swapped, they would still compile.
    static inline Event<const std::string&, bool, bool> onChangeWeaponVisible;

    void Trigger() override { onChangeWeaponVisible(heroName, showRightWeapon, showLeftWeapon); }

    std::string heroName;
    bool showRightWeapon = true;
    bool showLeftWeapon = true;
};

/// While it lasts, the hero's blades draw their arcs.
class Trail : public TimelineAction {
    TW_CLASS(Trail, TimelineAction);

    void Trigger() override;
    void End() override;
    void Stop() override;

    // Looked up below the shot's root at each `Trigger`; if it isn't found, no trail starts.
    std::string heroName;
    bool isRightTrail = true;
    bool isLeftTrail = true;
    // Copied to the renderer in `startTrail`, so a later change waits for the next `Trigger`.
    float trailTime = 0.3f;

private:
    // Does nothing when the bone or its renderer is absent, so a hero with one blade still gets
    // that blade's arc.
    void startTrail(SceneObject& hero, std::string_view boneName);

    // What the last `Trigger` started. `Stop` clears these and empties the list.
    List<Ref<TrailRenderer>> _trails;
};

} // namespace tw
