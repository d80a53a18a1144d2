#pragma once

#include "engine/math/Vec.h"
#include "game/battle/scene/IBattleScreen.h"
#include "game/gui/core/views/GUIScreen.h"

#include <array>
#include <optional>

namespace tw {

class Animator;
class BloomFlash;
class Button;
class ILog;
class Image;
class RageBar;
class SequenceLoader;
class SimpleWarningWindow;
class TacticsChoice;
class Text;
class TimerHint;

/// The screen of a hero battle: the HUD, and the owner of the hero models, the gestures and the shots. Its template is
/// "GUI/Screens/BattleScreen"; the scene map adds the arena to its scene. Battles are not recorded or replayed, so
/// there is no replay panel, and the template has no win or HUD-toggle buttons: buttons that did nothing would only
/// mislead the player.
class BattleScreen : public GUIScreen, public IBattleScreen {
    TW_CLASS(BattleScreen, GUIScreen);

    static constexpr char LogTag[] = "BattleScreen";

    ScreenKind kind() const override { return ScreenKind::Battle; }
    static constexpr char ModifierIconsPath[] = "GUI/Sprites/icon_modifiers";
    static constexpr float NearCamSetting = -500;
    static constexpr std::array AutobattleSpeed{1.0f, 1.5f, 2.0f};

    /// 0 is the pause.
    Event<float> onChangeSpeed;
    Event<> onAutobattleSkip;
    Event<> onSurrender;
    Event<> onSkipTutorial;

    bool isReady() const override;
    UIMode uiMode() const override { return UIMode::None; }
    void show() override;
    void hide() override;
    void onBackButton() override;

    Ref<BattleArenaMaterialHelper> battleArenaMaterialHelper() const override;
    Ref<HeroesManager> heroesManager() const override;
    Ref<GestureManagerView> gestureManager() const override;
    Ref<ISequenceLoader> sequenceLoader() const override;
    Ref<HeroesHealthPanel> initiativePanel() const override;

    void init(Ptr<IResourceManager> resourceManager, Ptr<IGUIAnimation> guiAnimation,
              Ptr<IParticlePlayer> particlePlayer, Ptr<IGameEffects> gameEffects) override;
    void shutdown() override;
    void startBattle() override;
    void onBattleEnd() override;

    void toggleUI(BattleInterface type) override;
    void unLetterboxing(Action<> action) override;
    void blinkFader(float time, Action<> onFadeIn) override;

    void setAutobattleButtonsActive(bool isActive, bool pauseButtonActive) override;
    void setAutobattleButtonsShowed(bool isShowed) override;
    void speedUp();
    void changeSpeed(float speed);
    void autobattleSkip();

    void setCanShowSurrenderButton(bool canShowSurrenderButton) override;
    void setSkipTutorialButtonVisible(bool visible);
    void showTurnCounter(int currentCounter, int maxCount) override;
    void hideCounter() override;
    void showSuspendedMessage();

    void createPortrait(int heroNum, const Ptr<GOHero>& hero, bool factionBuffActive,
                        const std::string& appendId) override;
    void removeAllPortraits() override;
    void setRageValue(float rageValue, const std::string& rageDescription) override;

    void showTactics(const List<Ptr<BattleTacticExtension>>& tacticsData) override;
    void tacticsTimeout() override;
    void showCurrentTactic(const Ptr<BattleTacticExtension>& tacticData, bool isPlayer) override;
    void setCurrentTactic(bool isPlayer) override;
    void hideCurrentTactic(bool hideBack) override;

    void setModification(const std::string& modification) override;
    void showModification() override;

    /// A hit after a successful gesture flashes the bloom; `setDefaultBloom` ends that at once.
    void heroDamaged(bool isQTESuccess);
    void setDefaultBloom();

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void frameUpdate() override;

    Routine announceStart();
    Routine waitForReady();
    void applyAutofocus();
    void setBattleUIVisible(bool visible);
    void slide(ObjectArg target, float offset, bool slideIn);
    void setLetterbox(bool on);
    void rageAnimationComplete(Ref<RageBar> bar);
    void onSkipTutorialButtonClick();

    bool maySurrender() const { return _canShowSurrenderButton && !_checkUnletterbox; }
    void onBackgroundClick();
    void revealSurrenderButton();
    void hideSurrenderButton();
    void askToSurrender();
    void closeSurrenderBox();

    Ref<SceneObject> battleUI;
    Ref<BattleArenaMaterialHelper> battleArenaMaterialHelperGO;
    Ref<HeroesManager> heroesManagerGO;
    Ref<GestureManagerView> gestureManagerGO;
    Ref<SequenceLoader> sequenceLoaderGO;
    Ref<HeroesHealthPanel> overallInitiativePanel;
    Ref<RageBar> rageBar;
    Ref<TacticsChoice> _tactics;
    Ref<BloomFlash> _bloomFlash;
    Ref<Button> _backgroundBtn;

    Ref<SceneObject> autobattlePanel;
    Ref<Button> pauseAutobattleButton;
    Ref<Button> _speedButton;
    Ref<Button> _autobattleSkipButton;
    List<Ref<SceneObject>> autobattlePlayElements;

    Ref<Animator> modificationAnimator;
    Ref<Image> modificationImage;
    Ref<Text> modificationName;
    Ref<Button> _skipTutorialButton;
    Ref<SceneObject> _turnsCounterRoot;
    Ref<Text> _turnCounterText;
    Ref<Animator> surrenderAnimator;
    Ref<Button> _surrenderBtn;
    /// While on, the screen decides when the autofocus runs.
    bool isAutofocusDisabled = true;

    Ptr<IResourceManager> _resourceManager;
    Ptr<IGUIAnimation> _guiAnimation;
    Ptr<IParticlePlayer> _particlePlayer;
    Ptr<IGameEffects> _gameEffects;
    LazyInjection<ILog> _log;

    /// Of the last tap on the letterbox, in unscaled seconds.
    std::optional<float> _lastClickTime;
    bool _checkUnletterbox = false;
    bool _isAutofocus = false;
    bool _hasWaitedForReady = false;
    bool _isBattleUIShowed = true;
    std::optional<float> _camNearValueTemp;
    bool _autobattleActive = false;
    /// -1 while paused.
    int _currentAutobattleSpeedIndex = 0;
    bool _canShowSurrenderButton = false;
    Ref<SimpleWarningWindow> _surrenderMsgBox;
    Ref<TimerHint> _timerHint;
    std::optional<std::string> _modification;
    Vec2 _modificationHome;
};

/// On a part of an arena that is to come and go with the screen.
class BattleArenaScreen : public Component {
    TW_CLASS(BattleArenaScreen, Component);

protected:
    void whenCreated() override;
};

} // namespace tw
