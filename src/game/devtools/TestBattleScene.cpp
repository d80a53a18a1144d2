/*
 * Sets up a test battle in a BattleSettings record, which the controls and hero rows edit in
 * place, and starts battles from it. whenStarted() loads the record, completes its parties and
 * fills the controls before it connects the buttons. An edit in a hero row comes back to
 * updateWeights(), which refreshes the weights and decides which buttons can be pressed. fight()
 * and startSeries() save the record, and each battle then gets its own GUIEditorMediator from
 * makeMediator(). Two free functions open a screen once a mission has loaded and register the
 * developer components.
 */
#include "game/devtools/TestBattleScene.h"

#include "game/devtools/RuntimeGraphicsSettingsMenu.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/JsonMapper.h"
#include "game/data/BattleArena.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/devtools/CutsceneTestScene.h"
#include "game/devtools/DeveloperAids.h"
#include "game/devtools/DeveloperAidsScene.h"
#include "game/devtools/GUIEditorMediator.h"
#include "game/devtools/HeroWeightsParametersExporter.h"
#include "game/devtools/HeroesHealthPanelHelper.h"
#include "game/devtools/SequnceChecker.h"
#include "game/devtools/ServiceScene.h"
#include "game/devtools/TestBattleRows.h"
#include "game/devtools/TutorialObjectsTest.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {
namespace {

std::string weightOf(const List<Ptr<TestBattle::HeroData>>& party) {
    std::int64_t sum = 0;
    // Both parties are built as the player's side here; these heroes serve only for the sum and
    // are then dropped. An empty party gives "(0)".
    for (const Ptr<GOHero>& hero : TestBattle::getHeroes(party, HeroSide::Player)) {
        sum += hero->Weight;
    }
    return format("({0})", sum);
}

struct ScreenOpener : virtual Object {
    void open() {
        // The subscription ends before the screen opens, so a later MissionLoaded event does not
        // open it a second time.
        subscription->Dispose();
        service<IGUIManager>()->openScreen(screenName);
    }

    std::string screenName;
    Ptr<IDisposable> subscription;
};

} // namespace

TW_FIELDS(TestBattleScene, arenaDropDown, modificationDropDown, attackProbabilitySlider, attackProbabilityValue,
          turnsLimit, hardMode, alliesWeight, enemiesWeight, playerHeroes, enemyHeroes, autobattleProgress,
          attemptCountText, battleCountText, winCountText, swapPartiesButton, fightButton, autoFightButton,
          exportWeightsButton, shotSearchText, findShotButton, shotSearchResult);

void TestBattleScene::whenStarted() {
    GUIScreen::whenStarted();
    _settings = service<IGameModel>()->localLoad<TestBattle::BattleSettings>(BattleSettingsFileName);
    if (!_settings) {
        _settings = make<TestBattle::BattleSettings>();
    }
    // This has to come before prepareHeroes(), which reads kPartySize entries from each side
    // without checking how many a saved file held.
    _settings->completeParties();

    // The heroes offered are those of the catalogue as it is now on disk.
    service<IHeroesLibrary>()->update();
    prepareRules();
    prepareHeroes();
    // The rows are connected after their first fill, for which prepareHeroes() has already updated
    // the weights itself.
    for (const Ref<TestHeroSettings>& row : getComponentsInChildren<TestHeroSettings>()) {
        row->onChanged += bind(this, &TestBattleScene::updateWeights);
    }
    fightButton->onClick += bind(this, &TestBattleScene::fight);
    autoFightButton->onClick += bind(this, &TestBattleScene::startSeries);
    swapPartiesButton->onClick += bind(this, &TestBattleScene::swapParties);
    exportWeightsButton->onClick +=
        bind(this, [] { make<WeightExporter::HeroWeightsParametersExporter>()->ExportWeightParams({}); });
    findShotButton->onClick += bind(this, &TestBattleScene::findSequences);
}

void TestBattleScene::findSequences() {
    const std::string shot = text::trim(shotSearchText->text());
    // A search for nothing, or for spaces alone, clears the last result instead of loading the
    // sequences.
    if (shot.empty()) {
        shotSearchResult->setText({});
        return;
    }
    const int count = make<SequnceChecker>()->findSequences(shot).count();
    shotSearchResult->setText(format("{0} sequences use it", count));
}

void TestBattleScene::prepareRules() {
    offer(*arenaDropDown, enumValues<BattleArena>().map(enumName<BattleArena>), _settings->arena);
    // The helper beside the screen follows the choice, for the tools that place things on the chosen arena.
    const Ref<BattleEditorHelper> editor = getComponent<BattleEditorHelper>();
    editor->selectedArena = arenaDropDown->value();
    arenaDropDown->onValueChanged += bind(this, [this, editor](int index) {
        _settings->arena = arenaDropDown->options()[index];
        editor->selectedArena = index;
    });

    const auto library = service<ISimpleLibrary<ModificationData>>();
    library->update();
    List<std::string> modifications = library->keys();
    modifications.insertAt(0, TestBattle::BattleSettings::NoModification);
    offer(*modificationDropDown, modifications, _settings->modification);
    // The handler keeps its own copy of the list that was offered, so an index still means the
    // same name if the library is updated later. Index 0 is NoModification.
    modificationDropDown->onValueChanged +=
        bind(this, [this, modifications](int index) { _settings->modification = modifications[index]; });

    attackProbabilitySlider->setValue(static_cast<float>(_settings->attackProbability));
    attackProbabilityValue->setText(toString(attackProbabilitySlider->value()));
    attackProbabilitySlider->onValueChanged += bind(this, [this](float value) {
        attackProbabilityValue->setText(toString(value));
        _settings->attackProbability = static_cast<int>(value);
    });
    // A typed number goes to the slider and not to the settings, so that the slider's handler
    // stays the one place that stores the probability. Text that is not an integer counts as 0.
    attackProbabilityValue->onEndEdit += bind(this, [this](const std::string& text) {
        attackProbabilitySlider->setValue(static_cast<float>(text::tryParseInt(text).value_or(0)));
    });

    turnsLimit->setText(toString(_settings->turnsLimit));
    // Text that is not an integer sets the limit to 0, without the log entry that readInteger()
    // would make.
    turnsLimit->onEndEdit +=
        bind(this, [this](const std::string& text) { _settings->turnsLimit = text::tryParseInt(text).value_or(0); });
    hardMode->setIsOn(_settings->isHardMode);
    hardMode->onValueChanged += bind(this, [this](bool on) { _settings->isHardMode = on; });
}

void TestBattleScene::prepareHeroes() {
    const List<std::string> names = service<IHeroesLibrary>()->heroKeys;
    // Row i edits entry i of its side directly, so nothing has to be copied back before a save or
    // a battle. Both lists of rows need at least kPartySize members.
    for (int i = 0; i < TestBattle::BattleSettings::kPartySize; ++i) {
        playerHeroes[i]->show(_settings->allies[i], names);
        enemyHeroes[i]->show(_settings->enemies[i], names);
    }
    // show() raises no event even where it resets a lost hero to none, so the weights and buttons
    // are brought up to date here.
    updateWeights();
}

void TestBattleScene::updateWeights() {
    alliesWeight->setText(weightOf(_settings->allies));
    enemiesWeight->setText(weightOf(_settings->enemies));
    // A battle needs a hero on each side. With one ally and no enemy chosen, both fight buttons
    // are off, while the parties differ and can still be swapped.
    const bool bothSidesManned = !TestBattle::getHeroes(_settings->allies, HeroSide::Player).empty() &&
                                 !TestBattle::getHeroes(_settings->enemies, HeroSide::Enemy).empty();
    fightButton->setInteractable(bothSidesManned);
    autoFightButton->setInteractable(bothSidesManned);
    // Two alike parties, such as two empty ones, would swap into the same screen.
    swapPartiesButton->setInteractable(toJson(_settings->allies).dump() != toJson(_settings->enemies).dump());
}

void TestBattleScene::swapParties() {
    // Only the lists change places. The rows stay where they are and are shown again, each with
    // the entry from the other side.
    std::swap(_settings->allies, _settings->enemies);
    prepareHeroes();
}

void TestBattleScene::fight() {
    // Saved before the battle starts, so that the next visit to this screen begins with the same
    // setup.
    service<IGameModel>()->localSave(_settings, BattleSettingsFileName);
    makeMediator()->startFight();
}

void TestBattleScene::startSeries() {
    // An unreadable count is logged and changes nothing: no save is made, and a series already
    // running goes on.
    if (const std::optional<int> attemptCount = readInteger(attemptCountText->text())) {
        service<IGameModel>()->localSave(_settings, BattleSettingsFileName);
        // The running series has to stop first, since two at once would add to the same win count
        // and write over each other's labels.
        _series.stop();
        _series = playSeries(*attemptCount);
        startRoutine(_series);
    }
}

// An automatic battle is generated whole within startAutoBattle, so its end, and its win, are in before the labels are
// written; a frame passes before the next, as it would after each battle's end.
Routine TestBattleScene::playSeries(int attemptCount) {
    _winCount = 0;
    // With a count of 0 or less no battle is played, the labels keep their old text, and the
    // division below is not reached.
    for (int attempt = 1; attempt <= attemptCount; ++attempt) {
        // Each battle gets a new mediator with a single win handler. Using one mediator again
        // would add a handler each round, and a win in the third battle would count three times.
        const Ptr<GUIEditorMediator> mediator = makeMediator();
        // Connected before the start, because the battle ends inside startAutoBattle() and its
        // result would otherwise be missed.
        mediator->onBattleEnded += bind(this, [this](bool isWin) { _winCount += isWin ? 1 : 0; });
        mediator->startAutoBattle();
        battleCountText->setText(toString(attempt));
        winCountText->setText(toString(_winCount));
        // The bar shows the share of battles done: after the third of four it stands at 0.75.
        autobattleProgress->setValue(static_cast<float>(attempt) / static_cast<float>(attemptCount));
        co_await nextFrame;
    }
}

Ptr<GUIEditorMediator> TestBattleScene::makeMediator() const {
    const Ptr<BattleFlowParameters> parameters = make<BattleFlowParameters>();
    parameters->battleArena = _settings->arena;
    const Ptr<GUIEditorMediator> mediator = IoCHelper::instantiate<GUIEditorMediator>();
    // The mediator is given the screen's own settings record, while the arena's name also goes in
    // through the flow parameters.
    mediator->init(parameters, _settings);
    return mediator;
}

void openScreenAfterStart(const std::string& screenName) {
    const Ptr<ScreenOpener> opener = make<ScreenOpener>();
    opener->screenName = screenName;
    // The screen's name is set before this, because open() reads it when the event comes. The
    // subscription is kept in the opener so that open() can end it.
    opener->subscription = service<IEventDispatcher>()->addEventListener(GlobalEventsName::MissionLoaded,
                                                                         bind(opener, &ScreenOpener::open));
}

void installDeveloperComponents() {
    // The list holds parts as well as whole screens: TestHeroSettings and GearSettingItem belong
    // to the test battle, and CheatCategoryLayout marks the pages of ServiceScene.
    ComponentClasses::add<TestBattleScene, TestHeroSettings, GearSettingItem, RuntimeGraphicsSettingsMenu, ServiceScene,
                          CheatCategoryLayout, DebugVersion, BattleEditorHelper, DebugPanelController,
                          DeveloperAidsScene, HeroesHealthPanelHelper, TutorialObjectsTest, CutsceneTestScene>();
}

} // namespace tw
