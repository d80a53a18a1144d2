#pragma once

#include "game/data/heroes/HeroEnums.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/gui/controls/locks/LockableContainer.h"

namespace tw {

class IGUIManager;
class IHeroesLibrary;
class TacticsWindow;
enum class BattleStart;
struct BattleTactic;
struct PlayerHero;
struct RecompenseHelper;

/// Opens the tactics window over the preparation window, whose start buttons and lock it repeats.
class TacticWindowPresenter : public virtual Object {
public:
    struct Parameters {
        List<Ptr<PlayerHero>> heroes;
        bool isAutobattle = false;
        bool isAutoBattleVisible = false;
        Ptr<RecompenseHelper> battlePrice;
        Ptr<RecompenseHelper> autobattlePrice;
        Action<BattleStart> onAttack;
        std::string lockedText; // empty for no lock
        LockReason reason = LockReason::Requirement;
    };

    TacticWindowPresenter(Ptr<IGUIManager> guiManager, Ptr<ISimpleLibrary<BattleTactic>> tacticLibrary,
                          Ptr<IHeroesLibrary> heroesLibrary);

    void init(const Parameters& parameters);

    // These do nothing once the window is gone.
    void lockMe(const std::string& lockedText, LockReason reason);
    void unlockMe();
    void shutdown();

private:
    void updateCurrentTactics(const List<Ptr<PlayerHero>>& heroes);
    void factionSelected(GOHeroFaction faction);

    Ptr<IGUIManager> _guiManager;
    Ptr<ISimpleLibrary<BattleTactic>> _tacticLibrary;
    Ptr<IHeroesLibrary> _heroesLibrary;
    Ref<TacticsWindow> _currentWindow;
};

} // namespace tw
