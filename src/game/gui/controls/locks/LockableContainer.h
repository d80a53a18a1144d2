#pragma once

#include "base/Delegate.h"
#include "game/gui/controls/locks/NameChanger.h"

#include <optional>

namespace tw {

class ButtonExtended;
class Image;
enum class GlobalFlags;

enum class LockReason { Requirement, Temporary, Error };

/// Makes a view look unavailable: it swaps objects for their locked counterparts, dulls images, marks the name, and
/// can put a button that tells the reason in the place of the usual one.
class LockableContainer : public virtual Object {
public:
    using Objects = List<Ref<SceneObject>>;

    bool locked = false;
    /// For the owner's use.
    std::optional<GlobalFlags> lockingFlag;

    Ptr<LockableContainer> init(Objects ifLocked, Objects ifActive = {});
    /// `lockedText` may be a text key. The first name target stays for good. Without a parent no button is made.
    void lockMe(ObjectArg nameChangeTarget, ObjectArg lockedButtonParent, const std::string& lockedText,
                List<Ref<Image>> desaturate = {}, LockReason reason = LockReason::Requirement);
    void unlockMe();
    /// Greys the pictures, or gives back the ones that it greyed, without locking anything.
    void imageLock(List<Ref<Image>> images);
    void imageUnlock();

    const Ref<ButtonExtended>& lockButton() const { return _lockButton; }
    /// The only handler of the button that the last lock made.
    void onButtonClicked(Action<> action);

private:
    void showLocked(bool isLocked);

    Objects _ifLocked;
    Objects _ifActive;
    Ref<ButtonExtended> _lockButton;
    List<Ref<Image>> _desaturate;
    std::optional<NameChanger> _containerName;
};

/// For holders that make their container when they first need it.
namespace LazyLockableContainerExtension {

bool lockedNotNull(const Ptr<LockableContainer>& container);
void unlockNotNull(const Ptr<LockableContainer>& container);

} // namespace LazyLockableContainerExtension

class ILockableView : public virtual Object {
public:
    /// None before the first lock.
    virtual Ptr<LockableContainer> locker() const = 0;
    virtual void lockMe(const std::string& lockedText, LockReason reason) = 0;
    virtual void unlockMe() = 0;
};

} // namespace tw
