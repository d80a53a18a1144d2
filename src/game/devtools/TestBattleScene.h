#pragma once

#include "game/devtools/TestBattle.h"
#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class Button;
class Dropdown;
class GUIEditorMediator;
class InputField;
class Slider;
class TestHeroSettings;
class Text;
class Toggle;

/// A developers' screen: sets up two parties, and then fights one battle or counts the wins of a series.
class TestBattleScene : public GUIScreen {
    TW_CLASS(TestBattleScene, GUIScreen);

    static constexpr char BattleSettingsFileName[] = "TestBattleSettings";

    UIMode uiMode() const override { return UIMode::None; }

protected:
    void whenStarted() override;

private:
    void prepareRules();
    void prepareHeroes();
    void updateWeights();
    void swapParties();
    void findSequences();
    void fight();
    void startSeries();
    Routine playSeries(int attemptCount);
    Ptr<GUIEditorMediator> makeMediator() const;

    Ref<Dropdown> arenaDropDown;
    Ref<Dropdown> modificationDropDown;
    Ref<Slider> attackProbabilitySlider;
    Ref<InputField> attackProbabilityValue;
    Ref<InputField> turnsLimit;
    Ref<Toggle> hardMode;
    Ref<Text> alliesWeight;
    Ref<Text> enemiesWeight;
    List<Ref<TestHeroSettings>> playerHeroes;
    List<Ref<TestHeroSettings>> enemyHeroes;
    Ref<Slider> autobattleProgress;
    Ref<InputField> attemptCountText;
    Ref<Text> battleCountText;
    Ref<Text> winCountText;
    Ref<Button> swapPartiesButton;
    Ref<Button> fightButton;
    Ref<Button> autoFightButton;
    /// Writes the weights of the player's own heroes, factor by factor, for the designers.
    Ref<Button> exportWeightsButton;
    /// The battle cutscenes that use the shot named in the field.
    Ref<InputField> shotSearchText;
    Ref<Button> findShotButton;
    Ref<Text> shotSearchResult;

    /// The settings being edited, held by the screen itself rather than by a component beside it.
    Ptr<TestBattle::BattleSettings> _settings;
    Routine _series;
    int _winCount = 0;
};

/// Opens a screen by name as soon as the first region is there, and with it the player's document and texts. This and
/// the developer scene that holds the test battle screen itself stand in for a starter component of that scene: the
/// mediator needs the player's team, which only a loaded document gives.
void openScreenAfterStart(const std::string& screenName);

void installDeveloperComponents();

} // namespace tw
