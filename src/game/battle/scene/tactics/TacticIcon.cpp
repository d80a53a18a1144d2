/*
 * Shows a tactic's sprite, found by name and level, and turns a press into one event carrying the
 * icon's id. Showing restores scale, tint and input and then fades the icon in; releasing a press
 * disables the component until it is enabled or shown again.
 */
#include "game/battle/scene/tactics/TacticIcon.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/graphics/audio/AudioHelper.h"

namespace tw {
namespace {

constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1};

} // namespace

TW_FIELDS(TacticIcon, tacticId, interactable, iconObject, hideOnAwake, showTime);

void TacticIcon::whenCreated() {
    _defaultScale = transform()->localScale();
    if (hideOnAwake) {
        hide();
    }
}

void TacticIcon::setIconsCache(List<Ptr<Sprite>> sprites) {
    _tacticSprites = std::move(sprites);
}

void TacticIcon::setIcon(const std::string& iconName, int level) {
    if (_tacticSprites.empty()) {
        _tacticSprites = Assets::findAll<Sprite>(IconPath);
    }
    const std::string name = format("{0}_{1}", iconName, level);
    // The name "rage" at level 2 looks for a sprite called "rage_2"; when none is found, the image
    // is switched off below rather than drawn empty.
    iconObject->setSprite(_tacticSprites.find([&](const Ptr<Sprite>& sprite) { return sprite->name() == name; }));
    iconObject->setEnabled(static_cast<bool>(iconObject->sprite()));
}

void TacticIcon::show(const std::string& iconName, int level) {
    // An icon that wakes only now must not hide again.
    hideOnAwake = false;
    // Activation precedes the scale: an icon waking here first records its own scale in
    // whenCreated, and until then _defaultScale is merely one.
    object()->setActive(true);
    setEnabled(true);
    transform()->setLocalScale(_defaultScale);
    iconObject->setColor(Color::white());
    setIcon(iconName, level);
    changeAlpha(0);
    // A fade still running from an earlier showing would write its alpha against the new one.
    Tweens::stop(object());
    Tweens::value(object(), 0.0f, 1.0f, bind(this, &TacticIcon::changeAlpha),
                  {.time = showTime, .ignoreTimeScale = true});
}

void TacticIcon::changeAlpha(float newAlpha) {
    object()->getOrAddComponent<CanvasGroup>()->setAlpha(newAlpha);
}

void TacticIcon::onPointerDown(PointerEventData&) {
    if (interactable) {
        iconObject->setColor(kPressedTint);
    }
}

void TacticIcon::onPointerUp(PointerEventData&) {
    if (interactable) {
        iconObject->setColor(Color::white());
        // Every control of our interface answers a touch with a sound as well as a pressed look; the icon is no
        // button, so it plays its own.
        AudioHelper::playGUISounds("click");
        // Disabled before the event, so that a listener which enables or shows the icon again has
        // the last word.
        setEnabled(false);
        onUseTactic(tacticId);
    }
}

} // namespace tw
