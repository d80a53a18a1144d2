#pragma once

#include "base/List.h"
#include "base/Weak.h"
#include "game/battle/entry/mediators/IGUIMediatorState.h"

namespace tw {

class BattleWindow;
class IEventDispatcher;
class IGUIManager;
enum class BattleType;
enum class ProfileStatus;
struct GOHero;
struct PvPShipWrapper;
struct RecompenseHelper;

/// Shows what a battle is about. Once the window is gone it raises `onNext` for a fight, and else `onCancel`.
class BattlePresenter : public IGUIMediatorState {
public:
    BattlePresenter(Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager);

    Event<> onCancel;

    /// The preview shows no price, so it takes none.
    void init(BattleType type, const std::string& battleId, const List<Ptr<GOHero>>& enemies,
              const Ptr<RecompenseHelper>& rewards);
    /// With the ship's owner as the captain.
    void init(const Ptr<PvPShipWrapper>& ship, const List<Ptr<GOHero>>& enemies);

    // After `init`. Both make the captain's card visible.
    void setCaptain(std::int64_t userId);
    void setCaptain(std::int64_t userId, const std::string& avatarImage, const std::string& name, ProfileStatus status,
                    std::int64_t last_online, bool locked);

private:
    void onAttack();
    void onClosed();

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IGUIManager> _guiManager;
    Ref<BattleWindow> _view;
    bool _isAttacking = false;
};

} // namespace tw
