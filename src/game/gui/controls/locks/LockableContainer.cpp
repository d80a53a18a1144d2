/*
 * Switches a view between its locked and usual looks. Both lockMe and unlockMe go through
 * showLocked, which flips the paired objects, marks the name, gives dulled images their material
 * back and removes the lock button. lockMe then adds its own images and button on top. imageLock
 * shares the same image list, so a later lock also takes its greying back.
 */
#include "game/gui/controls/locks/LockableContainer.h"

#include "base/Text.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

namespace {

std::string captionOf(const std::string& lockedText) {
    // Only text with a slash is tried as a key. A key that is not found is shown as it stands,
    // without upper case.
    const auto found =
        text::contains(lockedText, '/') ? service<ILocalization>()->tryLocalize(lockedText) : std::nullopt;
    return found ? service<ILocalization>()->upperCase(*found) : lockedText;
}

Ptr<Sprite> backgroundFor(LockReason reason) {
    switch (reason) {
    case LockReason::Requirement:
        return GUIConstant::ButtonLocked();
    case LockReason::Temporary:
        return GUIConstant::ButtonRecharge();
    default:
        return GUIConstant::ButtonWarning();
    }
}

void setActive(const LockableContainer::Objects& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->setActive(active);
        }
    }
}

void setMaterial(const List<Ref<Image>>& images, const Ptr<Material>& material) {
    for (const Ref<Image>& image : images) {
        if (image) {
            image->setMaterial(material);
        }
    }
}

} // namespace

Ptr<LockableContainer> LockableContainer::init(Objects ifLocked, Objects ifActive) {
    _ifLocked = std::move(ifLocked);
    _ifActive = std::move(ifActive);
    return this;
}

void LockableContainer::lockMe(ObjectArg nameChangeTarget, ObjectArg lockedButtonParent, const std::string& lockedText,
                               List<Ref<Image>> desaturate, LockReason reason) {
    // Has to come before showLocked, which writes the locked mark through this object.
    if (nameChangeTarget && !_containerName) {
        _containerName.emplace(nameChangeTarget);
    }
    // Must run before the new images are stored, or it would strip their grey again at once and
    // leave those of the earlier lock dulled.
    showLocked(true);
    _desaturate = std::move(desaturate);
    if (!_desaturate.empty()) {
        setMaterial(_desaturate, GUIConstant::Materials::desaturated());
    }
    if (lockedButtonParent) {
        _lockButton = GUIUtils::createButton(backgroundFor(reason), captionOf(lockedText));
        GUIUtils::placeAtOrigin(_lockButton, lockedButtonParent);
    }
}

void LockableContainer::unlockMe() {
    // Without a lock nothing is touched, so images greyed by imageLock alone stay grey.
    if (locked) {
        showLocked(false);
    }
}

void LockableContainer::imageLock(List<Ref<Image>> images) {
    // Restores the earlier images while they are still known; the next line forgets them.
    imageUnlock();
    _desaturate = std::move(images);
    setMaterial(_desaturate, GUIConstant::Materials::desaturated());
}

void LockableContainer::imageUnlock() {
    setMaterial(std::exchange(_desaturate, {}), nullptr);
}

// Also takes back what an earlier lock did.
void LockableContainer::showLocked(bool isLocked) {
    locked = isLocked;
    if (_containerName) {
        _containerName->appendToBase(isLocked ? NameChanger::Locked : "");
    }
    setMaterial(std::exchange(_desaturate, {}), nullptr);
    setActive(_ifActive, !isLocked);
    setActive(_ifLocked, isLocked);
    SceneUtils::disableDestroyAndReset(_lockButton);
}

void LockableContainer::onButtonClicked(Action<> action) {
    // Needs a button, so it is called after a lockMe that was given a parent. Each such lock makes
    // a new button, so the handler has to be set again.
    _lockButton->onClick.clear();
    _lockButton->onClick += action;
}

bool LazyLockableContainerExtension::lockedNotNull(const Ptr<LockableContainer>& container) {
    return container && container->locked;
}

void LazyLockableContainerExtension::unlockNotNull(const Ptr<LockableContainer>& container) {
    if (container) {
        container->unlockMe();
    }
}

} // namespace tw
