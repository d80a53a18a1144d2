/*
 * Fills the label over one cabin and turns a tap on it into a camera move. The presenter calls
 * setCabinName, which keeps the id that a tap reports, then setBuffInfo, which keeps the buff that
 * showValues and setNextValues read, so neither may run before it. A tap selects the cabin and
 * gives the camera a callback that raises onCabinClick; the camera's onRestore takes the selection
 * back. Selection reaches the labels through a global event, not directly.
 */
#include "game/ships/techtree/scene/CabinInfo.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/Position.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/ships/TechTreeBuffWrapper.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/ships/techtree/BuffPercent.h"
#include "game/ships/techtree/scene/CabinInfoButtonRedirect.h"
#include "game/ships/techtree/scene/ShipCameraController.h"

namespace tw {

TW_FIELDS(CabinInfo, buffImage, cabinName, level, progressGo, progress, progressNext, progressNum, titleBackRect,
          lockImg, updateTimer, cabinButton, animator, deckParent, canvasGroup);

namespace {

constexpr char kNameKey[] = "player_tech_tree/cabin/{0}/name";
constexpr char kOutlineName[] = "outline";
constexpr float kTitleStartWidth = 385;
constexpr float kZoomSeconds = 0.5f;

// A buff with no player data counts as locked.
bool isUnlocked(const TechTreeBuffWrapper& buff) {
    return buff.playerBuffData && buff.playerBuffData->status == TechTreeBuffStatus::unlocked;
}

/// A card bonus is shown rounded, a percent buff with its decimals: 0.025 is "+2.5%". Both in the language's form.
std::string valueText(const TechTreeBuffWrapper& buff, int level) {
    if (!buff.buffData) {
        return {};
    }
    // The card bonus wins: when there is one, the levels list is not read.
    if (buff.buffData->hasCardBonus()) {
        return "+" + GUIUtils::formatPercent(BuffPercent::rounded(buff.buffData->getHeroExp(level)));
    }
    // A level outside the list counts as 0, so a level past its end is never used as an index.
    const float value = buff.buffData->levels.hasIndex(level) ? buff.buffData->levels[level] : 0;
    return "+" + GUIUtils::formatPercent(BuffPercent::percent(value), 0, 2);
}

void setColorOf(const Ref<SceneObject>& object, Color color) {
    if (const Ref<MeshRenderer> renderer = object->getComponent<MeshRenderer>()) {
        renderer->material()->setColor(color);
    }
}

} // namespace

// Our animator reads its parameters on every update and is never left disabled by the template, so the label needs
// neither to be switched off and on again nor its animator to be enabled before the states are set.
void CabinInfo::whenStarted() {
    cabinButton->onClick += bind(this, &CabinInfo::cabinClicked);
    // setBuffInfo can run on a new label before this does, so the flags it stored are set again
    // here, ahead of the IsInit trigger.
    animator->setBool("Opened", _openedState);
    animator->setBool("Updated", _updatedState);
    animator->setTrigger("IsInit");
    if (const Ref<ShipCameraController> camera = SceneObjects::ShipCamera::instance()) {
        camera->onRestore += bind(this, &CabinInfo::removeSelect);
    }
}

void CabinInfo::whenDestroyed() {
    // The camera is looked up afresh, as it may already be gone when the label is destroyed.
    if (const Ref<ShipCameraController> camera = SceneObjects::ShipCamera::instance()) {
        camera->onRestore.removeAll(this);
    }
}

void CabinInfo::setCabinName(const std::string& cabinId) {
    _currentBuffId = cabinId;
    const std::string key = format(kNameKey, cabinId);
    // A name without a translation shows its key: "bow" would give
    // "player_tech_tree/cabin/bow/name".
    cabinName->setText(service<ILocalization>()->tryLocalize(key).value_or(key));
    if (titleBackRect) {
        GUIUtils::updateTitleSize(titleBackRect, cabinName, kTitleStartWidth);
    }
}

void CabinInfo::addAdditionalGO(const std::string& outlineName, const std::string& deckName) {
    if (const Ref<SceneObject> outline = SceneObject::findActive(outlineName)) {
        outline->setParent(object(), true);
        // After the renaming the outline can't be found by its scene name, so the reference kept
        // here is what select works with.
        outline->setName(kOutlineName);
        _outline = outline;
        select(false);
    }
    if (const Ref<SceneObject> deck = SceneObject::findActive(deckName)) {
        deck->setParent(deckParent->object(), true);
        _deck = deck;
    }
}

/// While one cabin is selected the others' labels step aside.
void CabinInfo::select(bool isSelect) {
    if (_outline) {
        setColorOf(_outline, isSelect ? Color::white() : Color::black());
        _outline->setActive(isSelect);
    }
    // The event carries the visibility of the labels, hence the negation: select(true) sends
    // false. It goes out even when the cabin has no outline, and the presenter applies it to this
    // label too.
    _eventDispatcher->executeEvent(GlobalEventsName::ChangeCabinVisible, !isSelect);
}

void CabinInfo::removeSelect() {
    select(false);
}

void CabinInfo::changeCabinVisible(bool isShow) {
    // Only the alpha changes; the object itself stays active.
    canvasGroup->setAlpha(isShow ? 1 : 0);
}

// The buff must not be null. The presenter calls this again on each refresh, so every part is set
// both ways, on and off.
void CabinInfo::setBuffInfo(const Ptr<TechTreeBuffWrapper>& techTreeBuff, std::int64_t updateTime) {
    _techTreeBuff = techTreeBuff;
    const bool unlocked = isUnlocked(*techTreeBuff);
    buffImage->setSprite(BuffIconHelper::getSprite(techTreeBuff->buffId));
    lockImg->setActive(!unlocked);
    titleBackRect->object()->setActive(unlocked);
    progressGo->setActive(unlocked);
    const Ptr<GOTechTreeBuff>& player = techTreeBuff->playerBuffData;
    const int current = player ? player->current_lvl : 0;
    // At least 1, so that the divisions below never divide by zero. Level 3 of 10 fills the bars
    // to 0.3 and 0.4.
    const int most = player && player->max_level > 0 ? player->max_level : 1;
    showValues(current);
    progress->setFillAmount(static_cast<float>(current) / static_cast<float>(most));
    progressNext->setFillAmount(static_cast<float>(current + 1) / static_cast<float>(most));
    updateTimer->object()->setActive(updateTime > 0);
    if (updateTime > 0) {
        _guiTimer->createUpdateTimer(GUITimerSettings::fromStop(updateTimer, updateTime).apply([](TimeSpan left) {
            return TimeFormatter::formatTimeLong(left);
        }));
    } else {
        // A countdown left from an earlier refresh has to go once no step is running.
        _guiTimer->tryRemoveTimer(updateTimer);
    }
    _openedState = unlocked;
    _updatedState = updateTime > 0;
    animator->setBool("Opened", _openedState);
    animator->setBool("Updated", _updatedState);
}

// Changes the two texts only, not the bars; level 3 of 10 reads "3/10".
void CabinInfo::showValues(int shownLevel) {
    const Ptr<GOTechTreeBuff>& player = _techTreeBuff->playerBuffData;
    level->setText(format("{0}/{1}", shownLevel, player ? player->max_level : 0));
    progressNum->setText(valueText(*_techTreeBuff, shownLevel));
}

void CabinInfo::setNextValues() {
    const Ptr<GOTechTreeBuff>& player = _techTreeBuff->playerBuffData;
    // Counts from the player's level, not the shown one, so repeated calls don't climb further.
    showValues((player ? player->current_lvl : 0) + 1);
}

void CabinInfo::cabinClicked() {
    const Ref<ShipCameraController> camera = SceneObjects::ShipCamera::instance();
    if (cabinButton->isDragging() || !camera) {
        return;
    }
    // The cabin being looked at is outlined and the other labels step aside, until the camera comes back.
    select(true);
    const Vec3 at = cabinButton->transform()->position();
    const auto target = make<Position4D>(at.x, at.y, at.z, camera->FovMinMaxDefault.x);
    // The id is read when the callback runs, not at the tap.
    camera->animateChangePosition(target, kZoomSeconds, bind(this, [this] { onCabinClick(_currentBuffId); }),
                                  TargetScreenPosition::RightZoomed);
}

} // namespace tw
