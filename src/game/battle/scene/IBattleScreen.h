#pragma once

#include "base/List.h"
#include "game/gui/core/IGUIView.h"

namespace tw {

class BattleArenaMaterialHelper;
class GestureManagerView;
class HeroesHealthPanel;
class HeroesManager;
class IGameEffects;
class IGUIAnimation;
class IParticlePlayer;
class IResourceManager;
class ISequenceLoader;
struct BattleTacticExtension;
struct GOHero;

/// The modes of the HUD. It is in view only in `Battle`; in `LetterboxMode` a double tap skips the cutscene.
enum class BattleInterface : std::int16_t {
    PreviewEnemy,
    PreparePlayerPreviewEnemy,
    PreparePlayerNoPreviewEnemy,
    Battle,
    BattleComplete,
    LetterboxMode
};
TW_ENUM(BattleInterface);

/// The screen as the battle controller drives it. It holds no rules.
class IBattleScreen : public virtual IGUIScreen {
public:
    /// Two frames after the screen starts.
    Event<> onBattleStart;
    Event<> onBattleClose;
    /// The player tapped the portrait of this hero, whose special ability is ready.
    Event<int> onUseAbility;
    /// A double tap on the letterbox.
    Event<> onUnletterboxing;
    /// The tactic's index, -1 for the normal attack, and whether the player chose before the time ran out.
    Event<int, bool> onTacticSelected;

    virtual Ref<BattleArenaMaterialHelper> battleArenaMaterialHelper() const = 0;
    virtual Ref<HeroesManager> heroesManager() const = 0;
    virtual Ref<GestureManagerView> gestureManager() const = 0;
    virtual Ref<ISequenceLoader> sequenceLoader() const = 0;
    virtual Ref<HeroesHealthPanel> initiativePanel() const = 0;

    /// The screen is ready two frames later. It needs no scheduler or platform of its own, so none is handed in.
    virtual void init(Ptr<IResourceManager> resourceManager, Ptr<IGUIAnimation> guiAnimation,
                      Ptr<IParticlePlayer> particlePlayer, Ptr<IGameEffects> gameEffects) = 0;
    virtual void shutdown() = 0;
    virtual void startBattle() = 0;
    virtual void onBattleEnd() = 0;

    virtual void toggleUI(BattleInterface type) = 0;
    /// Removes the letterbox behind the fader, and then runs the action.
    virtual void unLetterboxing(Action<> action) = 0;
    /// Fades in and out, over `time` seconds each.
    virtual void blinkFader(float time, Action<> onFadeIn) = 0;

    virtual void setAutobattleButtonsActive(bool isActive, bool pauseButtonActive) = 0;
    virtual void setAutobattleButtonsShowed(bool isShowed) = 0;
    virtual void setCanShowSurrenderButton(bool canShowSurrenderButton) = 0;
    virtual void showTurnCounter(int currentCounter, int maxCount) = 0;
    virtual void hideCounter() = 0;

    /// A dead hero gets none.
    virtual void createPortrait(int heroNum, const Ptr<GOHero>& hero, bool factionBuffActive,
                                const std::string& appendId) = 0;
    virtual void removeAllPortraits() = 0;
    /// The bar shows the value whatever the side; only the player's rage is ever told, so no side is passed.
    virtual void setRageValue(float rageValue, const std::string& rageDescription) = 0;

    virtual void showTactics(const List<Ptr<BattleTacticExtension>>& tacticsData) = 0;
    virtual void tacticsTimeout() = 0;
    /// No tactic stands for the normal attack.
    virtual void showCurrentTactic(const Ptr<BattleTacticExtension>& tacticData, bool isPlayer) = 0;
    /// The shot has come to the blow: the player's own clears the tactics on show. Clearing needs neither the tactic
    /// nor its picture, so only the side is passed.
    virtual void setCurrentTactic(bool isPlayer) = 0;
    virtual void hideCurrentTactic(bool hideBack) = 0;

    virtual void setModification(const std::string& modification) = 0;
    virtual void showModification() = 0;
};

} // namespace tw
