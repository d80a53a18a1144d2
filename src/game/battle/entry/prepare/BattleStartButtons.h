#pragma once

#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class PayElement;
class Text;
struct RecompenseHelper;

/// The start button's caption: a place without defenders is captured.
enum class BattleTypeCapture { battle, capture };

/// Which start button was pressed. The developer's skips the price check, and the template ships it switched off.
enum class BattleStart { Manual, Auto, AutoDebug };

/// The buttons that start a battle, with their prices and their lock. The preparation and tactics windows share them.
class BattleStartButtons : public GUIView {
    TW_CLASS(BattleStartButtons, GUIView);

    /// The player can pay the price.
    Event<BattleStart> onAttack;

    const Ptr<RecompenseHelper>& battlePrice() const;
    void setBattlePrice(const Ptr<RecompenseHelper>& price);
    const Ptr<RecompenseHelper>& autobattlePrice() const;
    void setBattleButtonVisibility(bool visible);
    void setBattleButtonText(BattleTypeCapture type);
    /// Unless `isActive`, the button only tells when auto-battle will be unlocked.
    void setAutoBattleButton(const Ptr<RecompenseHelper>& price, bool isActive, bool isShow);
    void hideAutoButton();

    const Ptr<LockableContainer>& locker() const { return _locker; }
    /// A button that tells the reason takes the place of all others. The window's name is marked.
    void lockMe(ObjectArg window, const std::string& lockedText, LockReason reason);
    void unlockMe();

protected:
    void whenCreated() override;

private:
    void showButtons();
    void showUnlockLevel();

    Ref<PayElement> _startBattleButton;
    Ref<PayElement> _startAutoBattleButton;
    Ref<Button> _startAutoBattleButtonLocked;
    Ref<Button> _startAutoBattleButtonDebug;

    Ptr<LockableContainer> _locker;
    bool _isBattleShow = true;
    bool _isAutoBattleActive = false;
    bool _isAutoBattleShow = false;
};

} // namespace tw
