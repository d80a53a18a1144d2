#pragma once

#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

class IHeroesLibrary;

/// A scripted battle, whose heroes a quest names. The server takes no part, and there is no end window.
class GUITutorialBattleMediator : public GUIBaseBattleMediator {
public:
    static constexpr char LevelSeparator = '#';

    /// Takes whether the player won.
    Event<bool> onBattleEnded;

    GUITutorialBattleMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                              Ptr<IGOHeroFactory> heroFactory, const Ptr<IHeroesLibrary>& heroesLibrary);

    /// Starts at once. A hero is "<id>#<level>"; the id "none" leaves a gap.
    void init(const Ptr<BattleFlowParameters>& battleParameters, const std::string& arena,
              const List<std::string>& playerHeroes, const List<std::string>& enemyHeroes);

private:
    List<Ptr<GOHero>> getHeroes(const List<std::string>& texts, HeroSide side) const;

    std::string getArena() override { return _arena; }
    bool isUseTactic() const override { return true; }
    bool isUseFatality() const override { return true; }
    List<Ptr<GOHero>> getPlayerHeroes() override;
    void battlePrepared() override;
    Ptr<IBattleController> initBattle(const Ref<IBattleScreen>& screen) override;
    void sendBattleStepUpdate() override {}
    void onBattleEnd() override { onBattleEndReceived(); }
    void showBattleEndDialogInner() override;

    std::string _arena;
    List<std::string> _playerHeroes;
};

} // namespace tw
