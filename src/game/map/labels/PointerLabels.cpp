/*
 * Fills and switches the markers of encounters, bosses and player buildings, which can stay on the
 * screen as pointers when their objects are out of range. `display` stores the state and sets
 * colours, texts and timers; `showParts` later reads that stored state together with the range to
 * choose the parts that show. `PvPBuildingMini` knows nothing of the range and is also driven by
 * region markers, which hand it the region's state.
 */
#include "game/map/labels/PointerLabels.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/gui/controls/locks/AutobotVictimView.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw::Labels {
namespace {

using EncounterState = MapObjectEncounter::State;

/// The emblem of a region's last encounter leaves room for its wreath.
constexpr float kEmblemScale = 0.8f;

std::string localized(const std::string& key) {
    return service<ILocalization>()->localizedOrKey(key);
}

// The timer takes the shield's place during a cooldown, so its clicks are passed to the label and
// count as clicks on the marker.
void wireTimer(TimerRound& timer, Label& label) {
    timer.OnPointerClick = bind(&label, &Label::click);
    timer.showBack(GUIConstant::ColorCooldown());
}

// `loose` matters only for a finished boss: a lost fight warns, a won one calls for attention. A
// boss in a state without a case takes the plain boss colour.
Color shieldColor(const MapObjectBoss& boss) {
    switch (boss.state) {
    case MapObjectBoss::State::NotExisting:
        return GUIConstant::ColorPaltry();
    case MapObjectBoss::State::Finished:
        return boss.loose ? GUIConstant::ColorWarning() : GUIConstant::ColorAttention();
    case MapObjectBoss::State::Cooldown:
        return GUIConstant::ColorCooldown();
    default:
        return GUIConstant::ColorBoss;
    }
}

// The order of the tests is the priority: locked beats a reward, and a reward beats ownership. An
// owned building with a reward waiting therefore gets the attention colour, not the owner's.
Color shieldColor(const MapObjectPvPBuilding& building) {
    if (building.state == MapObjectPvPBuilding::State::Locked) {
        return GUIConstant::ColorPaltry();
    }
    if (building.hasReward) {
        return GUIConstant::ColorAttention();
    }
    const bool owned = building.state == MapObjectPvPBuilding::State::UserIsOwner;
    return owned ? GUIConstant::ColorInfo() : GUIConstant::ColorWarning();
}

} // namespace

TW_FIELDS(Encounter, _encounterIcon, _lastRegionIcon, _labelArrowContainer, _beacon, _encounterName, _encounterProgress,
          _timer, _autobotLockView, _encounterMainSprite, _encounterExtraSprite, _encounterHardModeSprite,
          _encounterShieldHardModeSprite);

void Encounter::init(const Ref<MapSceneObject>& target) {
    wireTimer(*_timer, *this);
    // Kept before the base's `init` and before `showIcon` can put the hard mode shield in its
    // place; read after that, it could hold the wrong shield and an ordinary encounter would never
    // get its own back.
    _orgEncounterShieldSprite = _iconBackground->sprite();
    LabelWithPointer::init(target);
}

std::optional<NotificationType> Encounter::notificationType() const {
    return NotificationType::RegionExtraEncounter;
}

Ref<SceneObject> Encounter::victimAnchor() const {
    return _encounterIcon->object();
}

// Recoloured as soon as the bot takes or leaves it, so that the colour never lags behind the lock.
void Encounter::pushCurrentVictim(const Ptr<IAutoBotModel>& autobotModel) {
    // Reads the id from `_encounter`, so `display` must have stored one before a model is pushed.
    const bool victim = autobotModel && autobotModel->isCurrentPveVictim(_encounter->id);
    if (std::exchange(_isVictim, victim) != victim) {
        _autobotLockView->setIsLocked(victim);
        _iconMaterialWrapper->colorize(color());
        // The colour alone is not enough: `showParts` also reads `_isVictim`, and a victim loses
        // its beacon and its pointer.
        invalidate();
    }
}

// The first match wins, so state comes before type and type before the bot. A hard mode encounter
// in a cooldown has the cooldown colour, and an extra encounter keeps its own colour even while it
// is the bot's victim.
Color Encounter::color() const {
    if (isIn(EncounterState::Locked)) {
        return GUIConstant::ColorPaltry();
    }
    if (isIn(EncounterState::OnCooldown)) {
        return GUIConstant::ColorCooldown();
    }
    if (_encounter->isHardMode) {
        return GUIConstant::ColorHardMode;
    }
    if (_encounter->isExtraEncounter) {
        return GUIConstant::ColorActionExtra();
    }
    return _isVictim ? GUIConstant::ColorCooldown() : GUIConstant::ColorAction();
}

void Encounter::display(const Ptr<MapObject>& data) {
    // Stored before the visibility test, so the other methods read the new state even when the
    // encounter is invisible and nothing below runs.
    _encounter = data.as<MapObjectEncounter>();
    if (!setShown(object(), !MapObjectEncounterStateExtention::isInvisible(_encounter->state))) {
        return;
    }
    showIcon();
    _iconMaterialWrapper->colorize(color());
    const std::string& name = object()->name();
    // Only the part of the object's name before '@' belongs to the key: `fort@2` is looked up as
    // `fort`. Without an '@', `find` gives npos and `substr` takes the whole name.
    _encounterName->setText(localized("dialog/encounter/title/" + name.substr(0, name.find('@'))));
    _encounterProgress->setText(format("({0}/{1})", _encounter->finishedEpisodes, _encounter->episodesCount));
    if (isIn(EncounterState::OnCooldown)) {
        _timer->showRemaining(_encounter->cooldownRemaining(), _encounter->cooldownDuration);
    } else {
        _timer->hide();
    }
}

void Encounter::showIcon() {
    Ptr<Sprite> icon = _encounter->isHardMode ? _encounterHardModeSprite : _encounterExtraSprite;
    // Cleared first because hard mode and extra encounters skip the block below, and would
    // otherwise keep the wreath of earlier data.
    _isLastRegion = false;
    if (!_encounter->isHardMode && !_encounter->isExtraEncounter) {
        const std::string& special = _encounter->specialIconName;
        const Ptr<Sprite> emblem =
            special.empty() ? nullptr : Assets::find<Sprite>(format("{0}#{1}", EmblemsPath, special));
        // Only an emblem that was really found counts. A special name without a sprite falls back
        // to the main icon and gets no wreath.
        _isLastRegion = static_cast<bool>(emblem);
        icon = emblem ? emblem : _encounterMainSprite;
    }
    _encounterIcon->setSprite(icon);
    // Both shields are drawn to the template's box, so the box stays as it is.
    _iconBackground->setSprite(_encounter->isHardMode ? _encounterShieldHardModeSprite : _orgEncounterShieldSprite);
}

// The progress stands on the plate beside its background, so it hides with the background, out of range too; in a
// cooldown the timer takes its place.
bool Encounter::showParts() {
    const bool inRange = isInScreenRange();
    // A finished encounter is not open: in range it keeps its name but loses its icon, shield,
    // plate background and progress.
    const bool open = inRange && !MapObjectEncounterStateExtention::isFinished(_encounter->state);
    const bool cooldown = isIn(EncounterState::OnCooldown);
    // At most the story's own active encounter gets a pointer or a beacon: the pointer while it is
    // out of range, the beacon while it is in range, so never both.
    const bool nextInStory =
        isIn(EncounterState::Active) && !_encounter->isExtraEncounter && !_encounter->isHardMode && !_isVictim;
    const bool pointer = setShown(_pointerBackground, nextInStory && !inRange);
    // The icon serves the pointer as well as the shield. For an active story encounter out of
    // range, `pointer` is true and `open` false: the icon shows on the pointer, and the name,
    // plate and shield hide.
    setShown(_encounterIcon, pointer || (open && !cooldown));
    setShown(_labelBackground, open);
    setShown(_iconBackground, open && !cooldown);
    setShown(_encounterProgress, open && !cooldown);
    setShown(_encounterName, inRange);
    setShown(_timer, inRange && cooldown);
    setShown(_autobotLockView, inRange);
    setShown(_labelArrowContainer, inRange && _encounter->isExtraEncounter);
    setShown(_beacon, inRange && nextInStory);
    const bool wreathed = setShown(_lastRegionIcon, open && _isLastRegion);
    // Set on each pass in both directions. Out of range the wreath is hidden, so the same icon
    // returns to full size for the pointer.
    _encounterIcon->transform()->setLocalScale(Vec3::one() * (wreathed ? kEmblemScale : 1));
    // In range the marker counts as shown even when finished, since its name still stands.
    return inRange || pointer;
}

TW_FIELDS(Boss, _bossIcon, _bossName, _timer);

void Boss::init(const Ref<MapSceneObject>& target) {
    wireTimer(*_timer, *this);
    LabelWithPointer::init(target);
}

std::optional<NotificationType> Boss::notificationType() const {
    return NotificationType::RegionBoss;
}

void Boss::display(const Ptr<MapObject>& data) {
    const MapObjectBoss& boss = *data.as<MapObjectBoss>();
    // Kept because `showParts` gets no data of its own and has to decide from the last state.
    _state = boss.state;
    _iconMaterialWrapper->colorizeShield(shieldColor(boss));
    _iconMaterialWrapper->colorizeLabel(GUIConstant::ColorBoss);
    _bossName->setText(localized(LocPath::RegionObjects::BossName(object()->name())));
    if (_state == MapObjectBoss::State::Cooldown) {
        _timer->showRemaining(boss.remainCooldownDuration, boss.cooldownDuration);
    } else {
        _timer->hide();
    }
}

// The plate holds its name beside its background, not under it, so the name of a boss that does not exist hides with
// the background rather than float on its own. The boss's icon is the template's: no state changes it.
bool Boss::showParts() {
    const bool exists = _state != MapObjectBoss::State::NotExisting;
    const bool cooldown = _state == MapObjectBoss::State::Cooldown;
    // Only a boss that can be fought gets a pointer. A finished one, or one in a cooldown, keeps
    // its marker in range but leaves nothing at the screen's edge.
    const bool canBeFought = exists && !cooldown && _state != MapObjectBoss::State::Finished;
    const bool pointer = setShown(_pointerBackground, canBeFought && !isInScreenRange());
    const bool shown = setShown(_labelBackground, exists && isInScreenRange());
    // `pointer` needs the boss out of range and `shown` needs it in range, so at most one of them
    // is true. In a cooldown both sides are false and the timer stands in for the icon.
    setShown(_bossIcon, pointer || (shown && !cooldown));
    setShown(_iconBackground, shown && !cooldown);
    setShown(_bossName, shown);
    setShown(_timer, shown && cooldown);
    return shown || pointer;
}

TW_FIELDS(PvPBuildingMini, _iconMaterialWrapper, _icon, _iconBackground, _rewardSprite, _ownerSprite, _notOwnerSprite);

// A null building hides the label and leaves its last look untouched. In a locked region the label
// hides too, but is still filled, so it is up to date when the region opens.
void PvPBuildingMini::update(const Ptr<MapObjectPvPBuilding>& building, MapObjectRegion::State regionState) {
    object()->setActive(building && regionState != MapObjectRegion::State::Locked);
    if (building) {
        display(*building);
    }
}

void PvPBuildingMini::display(const MapObjectPvPBuilding& building) {
    _iconMaterialWrapper->setMaterialTo({_iconBackground});
    _iconMaterialWrapper->colorizeShield(shieldColor(building));
    const bool owned = building.state == MapObjectPvPBuilding::State::UserIsOwner;
    const Ptr<Sprite>& flag = owned ? _ownerSprite : _notOwnerSprite;
    // A reward covers the flag whoever owns the building; without one, any state but UserIsOwner
    // shows the other flag.
    _icon->setSprite(building.hasReward ? _rewardSprite : flag);
}

TW_FIELDS(PvPBuilding, _shield, _buildingIcon, _buildingName);

// Start and `display` work in either order: an id displayed earlier is already in
// `_realBuildingId` and is handed over here, while one that comes later reaches the messenger
// through `changeSourceId`.
void PvPBuilding::whenStarted() {
    LabelWithPointer::whenStarted();
    _messenger = TauntMessenger::append(_iconBackground, MessageSource::Building, _realBuildingId);
}

std::optional<NotificationType> PvPBuilding::notificationType() const {
    return NotificationType::PvPBuildingNew;
}

void PvPBuilding::display(const Ptr<MapObject>& data) {
    const MapObjectPvPBuilding& building = *data.as<MapObjectPvPBuilding>();
    _isLocked = building.state == MapObjectPvPBuilding::State::Locked;
    _realBuildingId = building.id;
    if (_messenger) {
        _messenger->changeSourceId(building.id);
    }
    _shield->display(building);
    _iconMaterialWrapper->colorizeLabel(_isLocked ? GUIConstant::ColorPaltry() : GUIConstant::ColorInfo());
    // The name goes by the object's name on the map, while taunts go by `building.id`.
    _buildingName->setText(localized("dialog/pvp_building/name/" + object()->name()));
}

bool PvPBuilding::showParts() {
    const bool inRange = isInScreenRange();
    // A locked building gets no pointer, so out of range its icon hides as well.
    const bool pointer = setShown(_pointerBackground, !inRange && !_isLocked);
    setShown(_buildingIcon, inRange || pointer);
    setShown(_labelBackground, inRange);
    setShown(_iconBackground, inRange);
    setShown(_buildingName, inRange);
    if (_messenger) {
        // Taunts need the shield they stand beside, so they are barred out of range, even while
        // the pointer shows, and for a locked building.
        _messenger->setCanShow(inRange && !_isLocked);
    }
    return true;
}

} // namespace tw::Labels
