#include "base/Format.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundGroup.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/steps/GestureMeta.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/battle/entry/mediators/GUIBattleMediator.h"
#include "game/battle/entry/mediators/GUIEncounterMediator.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"
#include "game/battle/scene/gestures/GestureCircle.h"
#include "game/battle/scene/gestures/GestureClick.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/gestures/GestureMultiSelect.h"
#include "game/battle/scene/gestures/GestureSwipe.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/devtools/TestBattleRows.h"
#include "game/devtools/TestBattleScene.h"
#include "game/quest/IQuestController.h"
#include "game/sequences/CutsceneSequence.h"
#include "support/battle/MapBattle.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace tw {
namespace {

// Length of a drag in screen units; startAnswer() negates it to swipe the wrong way.
constexpr float kSwipeLength = 150;
/// The player reads the tactics, or looks over the enemies, before choosing.
constexpr int kReadingFrames = 30;
/// Metres from a hero's feet to the top of the head.
constexpr float kHeroHeight = 1.7f;

/// Seeds that follow from one number, so that a battle can be played again.
struct SeedsFrom final : IRandomSeeds {
    // The first seed handed out is the number itself: from 4711 the calls give 4711, 4712, 4713
    // and so on.
    explicit SeedsFrom(int first) : next(first) {}
    int nextSeed() override { return next++; }
    int next;
};

/// Plays the battle on show as a player does: it watches the screen for gestures, tactics and a full rage bar, and
/// answers them. It also keeps what the battle showed, and checks that no turn is resolved twice.
class BattleJourney : public Journey {
protected:
    // For a timed gesture a hit is a tap in the perfect zone and a miss a tap at once. For a swipe
    // they are the way shown and the opposite way. For a selector a hit taps an enemy's portrait
    // and a miss taps the middle of the screen.
    enum class Answer { Hit, Miss };

    /// What the player does with a gesture of a kind: "bar", "dial", "ring", "swipe" or "selector".
    std::function<Answer(const std::string& kind)> answerFor = [](const std::string&) { return Answer::Hit; };
    // While this is false, tactics on offer are left untouched by playFrame().
    bool picksTactics = false;
    bool usesSpecials = false;

    /// Per kind of gesture, how often the player hit and missed it.
    std::map<std::string, std::pair<int, int>> gestureOutcomes;
    // Filled by noteSequence() from each sequence that a watched battle starts, and kept across
    // the battles of one test.
    std::set<SequenceType> shownActions;
    std::set<CutsceneSequenceCategory> shownCategories;
    // The highest set number the model has reported so far.
    int wavesSeen = 0;
    // Copied from the model on each pass while a controller exists. It keeps its last value
    // afterwards, so a test can read it once the battle screen has gone, and a test with several
    // battles clears it between them.
    bool reachedItsEnd = false;
    int tacticsPicked = 0;
    int specialsUsed = 0;
    int targetsChosen = 0;
    // Choices whose hero then was the defender of the player's next hit. Equal to targetsChosen
    // when each choice was obeyed.
    int targetsHonoured = 0;
    /// Turns whose outcome was worked out more than once: each would apply its damage again.
    int turnsResolvedTwice = 0;
    /// Arrivals of a second wave, and those at which the portraits of all its enemies stood out as its targets.
    int wavesPresented = 0;
    int wavesMarked = 0;

    // Looked up anew on each call because another battle brings another controller. It can be null
    // outside a battle, and model() does not check for that, so call model() only while a battle
    // exists.
    Ptr<BattleController> controller() const { return BattleController::instance(); }
    Ptr<IBattleModel> model() const { return controller()->battleModel(); }

    /// Until the end window opens, or the battle screen gives way to another.
    void playToTheEnd(float limitSeconds = 600) {
        // The limit counts simulated frames, not time on the clock. Hooking comes before playing
        // in each pass, so that a new battle's events are already noted when the player first
        // reacts. A failed assertion leaves only this function, and the calling test goes on.
        for (float waited = 0; !isOver(); waited += kFrameSeconds) {
            ASSERT_LT(waited, limitSeconds) << "the battle did not end";
            runFrames();
            watchBattle();
            playFrame();
        }
    }

    /// Starts the battle of `kEncounter` and follows it from its first step.
    void fight(bool isAutoBattle = false) {
        startBattleFromMap(*this, kEncounter, isAutoBattle);
        // Hooked at once rather than on the first pass, so that no early sequence or turn slips by
        // uncounted. No pass has been played yet when this returns, so a test can still set
        // picksTactics, usesSpecials or answerFor.
        watchBattle();
    }

    // Unlike playToTheEnd(), running out of time is no failure here, and a battle that ends sooner
    // just stops the loop. With kFrameSeconds as the argument it plays a single pass.
    void playFor(float seconds) {
        for (float waited = 0; waited < seconds && !isOver(); waited += kFrameSeconds) {
            runFrames();
            watchBattle();
            playFrame();
        }
    }

    /// Waits for an enemy's attack, whose outcome comes with it, and asks for a gesture in its shot, as a shot may.
    void askForAGestureInAnEnemysAttack() {
        // Action types are named from the player's side, so an enemy's attack is a Defend step.
        // The step can be null, hence the check first.
        const auto isEnemyAttack = [this] {
            const Ptr<BattleStep> step = model()->currentStep();
            return step && step->ActionType() == SequenceType::Defend && !controller()->isPlayerTurn();
        };
        for (float waited = 0; !isEnemyAttack(); waited += kFrameSeconds) {
            ASSERT_LT(waited, 120) << "no enemy attacked";
            ASSERT_FALSE(isOver());
            runFrames();
            watchBattle();
            playFrame();
        }
        // The gesture is raised directly instead of waiting for a shot to ask for one. The turn's
        // outcome is already worked out by now, so answering must not work it out again, which
        // turnsResolvedTwice would reveal.
        ShowGestureGlobal::onShowGesture(ShowGestureGlobal::Filters::None, "Click", make<GestureChangedMeta>(), true);
    }

    /// The places in the shot, by number, of the heroes whose feet or head lie off the screen or under the tactics.
    static std::vector<int> heroesHiddenByTheTactics() {
        // Needs the tactics to be on show, since the placeholder is looked up among active objects
        // and used unchecked.
        const Rect panel = RectTransform::of(SceneObject::findActive("tacticsPlaceholder"))->screenRect();
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        std::vector<int> hidden;
        const List<Ref<SceneObject>>& heroes = *SceneObject::findOfType<CutscenePlayer>()->cutsceneHeroes();
        for (int place = 0; place < heroes.count(); ++place) {
            const Ref<SceneObject>& hero = heroes[place];
            // Two points stand for the whole figure: the hero's position and a point 1.7 m above
            // it, each projected to the screen. Leaving the loop at the first hidden point lists a
            // hero once even when both are hidden.
            for (const float height : {0.0f, kHeroHeight}) {
                const Vec2 seen =
                    Camera::main()->worldToScreenPoint(hero->transform()->position() + Vec3::up() * height).xy();
                if (!screen.contains(seen) || panel.contains(seen)) {
                    hidden.push_back(place);
                    break;
                }
            }
        }
        return hidden;
    }

    // A battle that gives way to another screen without an end window counts as over too. The same
    // test is true before the battle screen has opened, so playFor() and playToTheEnd() do nothing
    // if called that early.
    bool isOver() const { return topWindowName() == "BattleEndWindow" || screenName() != "BattleScreen"; }

    void playFrame() {
        // One pass of the player's attention, run after the frame has advanced. Gestures are
        // followed before specials are considered, so the check for an open gesture below sees
        // this frame's state.
        ++_frame;
        if (controller()) {
            wavesSeen = std::max(wavesSeen, model()->getCurrentSet());
            reachedItsEnd = model()->isBattleComplete();
        }
        // The flag is set inside the sequence's event, while the frame is still running. Looking
        // here instead gives the portraits the rest of that frame to change, and the exchange
        // makes it one look per wave.
        if (std::exchange(_isWaveArriving, false)) {
            checkTheArrivingWave();
        }
        followGesture();
        if (_shotIn > 0 && --_shotIn == 0) {
            saveShot("battle_gesture_" + _kind);
        }
        // Counts passes in a row with the choice open and falls back to 0 when it closes.
        // Comparing for equality with 30 below therefore gives one tap for each opening, not one
        // on each later pass.
        _tacticsFrames = SceneObject::findActive("Tactic1") ? _tacticsFrames + 1 : 0;
        if (picksTactics && _tacticsFrames == kReadingFrames) {
            // The first choice of a test also checks the layout, before the tap closes it.
            if (tacticsPicked == 0) {
                saveShot("battle_tactics");
                EXPECT_THAT(heroesHiddenByTheTactics(), testing::IsEmpty());
            }
            tap("Tactic1");
            ++tacticsPicked;
            EXPECT_EQ(model()->getCurrentTactic(), model()->getTactics().front());
        }
        // Rage is looked at on every 25th pass, and not while a gesture is open, as a tap meant
        // for a portrait could be taken as its answer.
        if (usesSpecials && _frame % 25 == 0 && !_gesture) {
            useFullRage();
        }
    }

    Vec2 centre() const { return Screen::size() / 2; }

    void expectOneFinish(int result) {
        // Fatal on purpose: the next line takes the first request and must not run on an empty
        // list. The tests expect result 1 for a victory and 0 after a surrender.
        ASSERT_EQ(standin().requests("battle_finish").size(), 1U);
        EXPECT_EQ(battleResult(standin().requests("battle_finish").front()), result);
    }

    /// The statistics events of battles with that result.
    std::vector<standin::Json> battleReports(const std::string& result) {
        std::vector<standin::Json> reports;
        for (const standin::Request& request : standin().requests()) {
            const standin::Json& body = request.body;
            // The body has to be an object before value() may be asked for a key. The part after
            // the slash belongs to the key as sent, so it must be spelled out.
            if (body.is_object() && body.value("type", "") == "battle_data" &&
                body.value("result/td16", "") == result) {
                reports.push_back(body);
            }
        }
        return reports;
    }

    static int battleResult(const standin::Request& finish) { return finish.body.at("result").get<int>(); }

    /// Hooks onto each new battle: the controller's sequences and the generator's turns.
    void watchBattle() {
        const Ptr<BattleController> battle = controller();
        // Makes the call cheap and repeatable: without this guard each pass would add the same
        // handlers again and every count would be multiplied.
        if (!battle || battle == _watched) {
            return;
        }
        _watched = battle;
        battle->onPlayNextSequence += [this](const Ptr<CutsceneSequence>& sequence) { noteSequence(*sequence); };
        const Ptr<IBattleGenerator> generator = battle->battleModel()->battleGenerator();
        // A step starts the count at 0 and each resolved attack raises it. The sum below adds 1
        // only when the count reaches exactly 2, so a turn resolved three times still counts as
        // one faulty turn.
        generator->onBeforeStep += [this] { _resolutions = 0; };
        generator->onPostAttack += [this](const Ptr<BattleStep>&) { turnsResolvedTwice += ++_resolutions == 2; };
        // The gesture view must already be in the scene when the controller is first seen. Its two
        // events only store the grade or the chosen hero; followGesture() draws the conclusions on
        // the next pass.
        const Ref<GestureManagerView> gestures = SceneObject::findOfType<GestureManagerView>();
        gestures->onGestureComplete += [this](QTEResult grade) { _grade = grade; };
        gestures->onGestureData += [this](int heroId) { _chosen = heroId; };
    }

private:
    void noteSequence(const CutsceneSequence& sequence) {
        // Assigned for each sequence, so the mark goes again if another sequence starts before
        // playFrame() has looked.
        _isWaveArriving = sequence.category == CutsceneSequenceCategory::PhaseEnd;
        shownCategories.insert(sequence.category);
        shownActions.insert(sequence.sequenceType);
        const Ptr<BattleStep> step = model()->currentStep();
        // A choice waits here until the player's next Hit step, past any other sequences. The
        // exchange empties it, so one choice is compared with one defender and cannot be counted
        // again on a later hit.
        if (_chosen && sequence.category == CutsceneSequenceCategory::Action && step &&
            step->ActionType() == SequenceType::Hit) {
            targetsHonoured += step->firstWithRole(HeroRole::Defender)->Id == *std::exchange(_chosen, std::nullopt);
        }
    }

    void checkTheArrivingWave() {
        const Ref<HeroesHealthPanel> panel = SceneObject::findOfType<BattleScreen>()->initiativePanel();
        const List<Ptr<GOHero>> heroes = model()->getHeroes();
        bool isMarked = true;
        // A hero's index in the model's list doubles as the id of the portrait. One live enemy
        // without a portrait, or with a dimmed one, is enough to leave the wave unmarked.
        for (int id = 0; id < heroes.count(); ++id) {
            if (heroes[id]->Side == HeroSide::Enemy && heroes[id]->IsLive()) {
                const Ref<BattlePortrait> portrait = panel->getPortraitById(id);
                isMarked = isMarked && portrait && portrait->isActiveLook() && portrait->saturation() == 1;
            }
        }
        // The increment after the comparison lets only the first wave of a test save a picture.
        if (wavesPresented++ == 0) {
            saveShot("battle_wave_arrives");
        }
        wavesMarked += isMarked ? 1 : 0;
    }

    // Falls through to "bar", so a gesture that matches none of the tested types is treated as a
    // bar.
    static std::string kindOf(const Ref<ISpecialGesture>& gesture) {
        if (gesture.as<GestureMultiSelect>()) {
            return "selector";
        }
        if (gesture.as<GestureSwipe>()) {
            return "swipe";
        }
        if (gesture.as<GestureCircle>()) {
            return "ring";
        }
        return gesture.as<GestureCircleRadial>() ? "dial" : "bar";
    }

    void followGesture() {
        const Ref<GestureManagerView> gestures = SceneObject::findOfType<GestureManagerView>();
        const Ref<ISpecialGesture> shown = gestures ? gestures->currentGesture() : nullptr;
        // A gesture ends in one of three ways: the view shows another or none, a grade has come,
        // or a selector has its target. This runs before the search for a new one, so one pass can
        // close a gesture and take up its successor.
        if (_gesture && (shown != _gesture || _grade || (_chosen && _kind == "selector"))) {
            concludeGesture();
        }
        // A finished gesture may stay on show for some frames. Comparing with _concluded keeps it
        // from being taken up and counted a second time.
        if (!_gesture && shown && shown->isActive() && shown != _concluded) {
            _gesture = shown;
            _kind = kindOf(shown);
            _answer = answerFor(_kind);
            // Cleared before startAnswer(), because the swipe or early tap made there can already
            // bring the new grade, which a later reset would lose.
            _grade.reset();
            _tappedInZone = false;
            _selectorFrames = 0;
            if (!gestureOutcomes.contains(_kind)) {
                _shotIn = kReadingFrames - 2;
            }
            startAnswer();
        } else if (_gesture && _answer == Answer::Hit && (_kind == "bar" || _kind == "dial" || _kind == "ring")) {
            // Reached on passes after the one that took the gesture up, and repeated until it
            // ends, since the right moment for a tap has to be waited for.
            tapInThePerfectZone();
        } else if (_gesture && _answer == Answer::Hit && _kind == "selector" && ++_selectorFrames == kReadingFrames) {
            // The player looks the enemies over for 30 passes first. The equality gives a single
            // attempt, so a selector without a suitable portrait is not tried again.
            chooseTarget();
        }
    }

    void startAnswer() {
        if (_kind == "swipe") {
            // The way to swipe is read from the object's name, with y pointing up; a name other
            // than the three tested means down.
            const std::string name = _gesture.as<Component>()->object()->name();
            Vec2 way = name == "SwipeLeft"    ? Vec2(-1, 0)
                       : name == "SwipeRight" ? Vec2(1, 0)
                       : name == "SwipeUp"    ? Vec2(0, 1)
                                              : Vec2(0, -1);
            // A miss turns the drag round: for "SwipeLeft" a hit moves by (-150, 0) and a miss by
            // (150, 0). A timed gesture that is to be hit gets nothing here and is left to
            // tapInThePerfectZone().
            way = way * (_answer == Answer::Hit ? kSwipeLength : -kSwipeLength);
            dragBetween(centre(), centre() + way);
        } else if (_answer == Answer::Miss) {
            tapAt(centre()); // far too early
        }
    }

    void tapInThePerfectZone() {
        const Ref<GestureClick> click = _gesture.as<GestureClick>();
        const bool isPerfect = click && click->isActive() && click->gradeOfTapNow() == QTEResult::Great;
        // Taps on entering the zone, not on each pass spent inside it. The flag drops when the
        // marker leaves, so a gesture still open at the next entry is tapped again.
        if (isPerfect && !_tappedInZone) {
            tapAt(centre());
        }
        _tappedInZone = isPerfect;
    }

    /// The first enemy on show whose name no other live enemy shares, so that its portrait is its own.
    void chooseTarget() {
        const List<Ptr<GOHero>> enemies =
            model()->getHeroes(HeroSide::Enemy).filter([](const Ptr<GOHero>& hero) { return hero->IsLive(); });
        for (const Ptr<GOHero>& enemy : enemies) {
            // The portrait's path holds only the hero's name, so two live enemies of one name
            // cannot be told apart. Each enemy counts itself, hence 1: with smuggler, smuggler and
            // marine alive, the marine is chosen. If all names are shared nothing is tapped, and
            // the gesture later counts as missed.
            if (enemies.countIf([&](const Ptr<GOHero>& other) { return other->HeroName == enemy->HeroName; }) == 1) {
                tap("BattlePortrait-initiative-id_" + enemy->HeroName);
                ++targetsChosen;
                return;
            }
        }
    }

    void concludeGesture() {
        // A selector is hit when a hero was chosen, a timed gesture or a swipe when its grade is
        // other than Normal. One that went away without any grade is a miss. After a hit selector
        // _chosen stays set, because noteSequence() still has to compare it with the defender.
        const bool isHit = _kind == "selector" ? _chosen.has_value() : _grade && *_grade != QTEResult::Normal;
        auto& [hits, misses] = gestureOutcomes[_kind];
        (isHit ? hits : misses) += 1;
        if (_kind == "selector" && !isHit) {
            _chosen.reset();
        }
        _concluded = _gesture;
        _gesture = nullptr;
    }

    void useFullRage() {
        // Uses one hero's special at most and returns, leaving the others for a later look. The
        // portrait's "Ready" part being tappable is the sign that the hero's rage is full.
        for (const Ptr<GOHero>& hero : model()->getHeroes(HeroSide::Player)) {
            const std::string ready = "BattlePortrait-initiative-id_" + hero->HeroName + "/Ready";
            if (hero->IsLive() && canTap(ready)) {
                tap(ready);
                ++specialsUsed;
                return;
            }
        }
    }

    // The controller that already carries the handlers; a different one means a new battle.
    Ptr<BattleController> _watched;
    // Passes played in the whole test; it is not set back between battles.
    int _frame = 0;
    // Attacks resolved since the current step began.
    int _resolutions = 0;
    // The gesture being answered, null between two; _kind, _answer and _grade belong to it.
    Ref<ISpecialGesture> _gesture;
    Ref<ISpecialGesture> _concluded;
    std::string _kind;
    Answer _answer = Answer::Hit;
    std::optional<QTEResult> _grade;
    // Id of the hero last picked in a selector. It outlives its gesture, up to the player's next
    // hit.
    std::optional<int> _chosen;
    bool _tappedInZone = false;
    int _selectorFrames = 0;
    // Passes left until a picture is due; 0 means that none is.
    int _shotIn = 0;
    int _tacticsFrames = 0;
    bool _isWaveArriving = false;
};

TEST_F(BattleJourney, ThePlayerPicksTacticsAndTargetsHitsAndMissesEveryKindOfGestureAndWins) {
    useProfile("veteran");
    setEncounter(standin(),
                 {"smuggler", "lookout", "reef_hunter", "marine", "pikeman", "lookout", "smuggler", "marine", "rattle"},
                 12);
    // Two shooters, whose shots ask for every kind of timed tap, and an axe for the swipes.
    standin().editPlayer({{"heroes", {{"=team", {"hobb", "morwen", "yrsa"}}}}});
    start();
    fight();
    picksTactics = true;
    // Each kind is hit and missed by turns.
    answerFor = [this](const std::string& kind) {
        // From 0 hits and 0 misses the answer is Hit, at 1 and 0 it is Miss, at 1 and 1 Hit again.
        // Should a meant miss score all the same, the kind keeps being missed until the two are
        // level.
        const auto& [hits, misses] = gestureOutcomes[kind];
        return hits > misses ? Answer::Miss : Answer::Hit;
    };
    playFor(6);
    saveShot("battle_start");
    askForAGestureInAnEnemysAttack();
    playToTheEnd();

    for (const char* kind : {"bar", "dial", "ring", "swipe", "selector"}) {
        SCOPED_TRACE(kind);
        EXPECT_GT(gestureOutcomes[kind].first, 0);
        EXPECT_GT(gestureOutcomes[kind].second, 0);
    }
    EXPECT_GT(tacticsPicked, 0);
    EXPECT_GT(targetsChosen, 0);
    // Holds only if no choice was ignored and none was left without a following hit.
    EXPECT_EQ(targetsHonoured, targetsChosen);
    EXPECT_EQ(turnsResolvedTwice, 0);
    waitForInterface();
    saveShot("battle_won");
    expectOneFinish(1);
}

TEST_F(BattleJourney, ThreeWavesFallToASpecialAFreeAttackAndAFatality) {
    useProfile("veteran");
    setEncounter(
        standin(),
        {"smuggler", "lookout", "reef_hunter", "marine", "pikeman", "lookout", "smuggler", "drowned_sailor", "rattle"},
        6);
    start();
    fight();
    usesSpecials = true;
    playToTheEnd();

    // Nine enemies arrive in three waves, so the set number has to reach 3.
    EXPECT_EQ(wavesSeen, 3);
    EXPECT_TRUE(shownCategories.contains(CutsceneSequenceCategory::PhaseEnd));
    // Without this, the comparison below would also hold for 0 and 0, when no arrival was noticed
    // at all.
    EXPECT_GT(wavesPresented, 0);
    EXPECT_EQ(wavesMarked, wavesPresented);
    EXPECT_GT(specialsUsed, 0);
    for (const SequenceType action : {SequenceType::Special, SequenceType::FreeAttack, SequenceType::Fatality}) {
        EXPECT_TRUE(shownActions.contains(action)) << format("{0}", action);
    }
    EXPECT_EQ(turnsResolvedTwice, 0);
    expectOneFinish(1);
}

TEST_F(BattleJourney, AnAutoBattleInFogChangesSpeedPausesAndIsSkippedToOneFinish) {
    useProfile("veteran");
    setEncounter(standin(), {"smuggler", "lookout", "reef_hunter", "marine", "pikeman"}, 6, {"fog"});
    start();
    fight(true);
    // The speed button becoming tappable shows that the battle's controls are ready.
    waitUntil([&] { return canTap("_speedButton"); });
    EXPECT_TRUE(model()->isAutoBattle());
    EXPECT_EQ(model()->modifier(), "fog");
    tap("_speedButton");
    playFor(4);
    saveShot("battle_auto_fog");
    askForAGestureInAnEnemysAttack();
    playFor(3);

    // No kind of battle offers the pause control: the player pauses by leaving the game for a while.
    const Ptr<BattleStep> before = model()->currentStep();
    // The same step must still be current on return, which shows that the battle did not run on
    // while the game was away.
    suspendFor(20);
    EXPECT_EQ(model()->currentStep(), before);
    EXPECT_FALSE(model()->isBattleComplete());
    // Back in the game, the battle goes on where it stood.
    for (float waited = 0; model()->currentStep() == before; waited += kFrameSeconds) {
        ASSERT_LT(waited, 20) << "the battle stood still after the pause";
        // Played one pass at a time, so the loop stops as soon as the step changes.
        playFor(kFrameSeconds);
    }

    tap("_autobattleSkipButton");
    playToTheEnd();
    // A second finish request might come late. These extra seconds give it time to arrive before
    // the requests are counted.
    runSeconds(5);
    EXPECT_TRUE(reachedItsEnd);
    EXPECT_EQ(turnsResolvedTwice, 0);
    waitForInterface();
    saveShot("battle_auto_skipped");
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);
}

TEST_F(BattleJourney, ThePlayerSurrendersOnAnEnemysTurn) {
    useProfile("veteran");
    setEncounter(standin(), {"smuggler", "lookout", "marine"}, 12);
    start();
    fight();
    int framesOfEnemyTurns = 0;
    // Has no condition of its own: it ends when the surrender button can be tapped or when the
    // time limit fails the test.
    for (float waited = 0;; waited += kFrameSeconds) {
        ASSERT_LT(waited, 120) << "no enemy's turn offered a surrender";
        runFrames();
        watchBattle();
        playFrame();
        const Ptr<BattleStep> step = model()->currentStep();
        // The counter moves only on passes that lie in an enemy's turn, because the earlier
        // conditions come first. The tap is thus tried on the 1st, 11th, 21st such pass and so on,
        // not on each one.
        if (step && step->turnSide() == HeroSide::Enemy && !controller()->isPlayerTurn() &&
            framesOfEnemyTurns++ % 10 == 0) {
            // The button is looked for only after this tap on the scene and three frames for the
            // controls to respond.
            tapAt(centre() + Vec2(0, 100));
            runFrames(3);
            if (canTap("_surrenderBtn")) {
                break;
            }
        }
    }
    // Taken while the battle still exists. The handles lead to the same heroes afterwards, so
    // their health can be read once the battle is over.
    const List<Ptr<GOHero>> team = model()->getHeroes(HeroSide::Player);
    tap("_surrenderBtn");
    waitForInterface();
    saveShot("battle_surrender");
    tap("okButton");
    playToTheEnd();

    EXPECT_TRUE(team.all([](const Ptr<GOHero>& hero) { return hero->CurrentHealth() == 0; }));
    waitUntil([&] { return !battleReports("lose").empty(); });
    EXPECT_EQ(battleReports("lose").front().at("is_surrender/ui8"), 1);
    waitForInterface();
    saveShot("battle_lost");
    expectOneFinish(0);
}

TEST_F(BattleJourney, ABattleWhoseSequencesAreMissingIsLoggedAndStillReachesItsEnd) {
    startAs("veteran");
    fight();
    playFor(1);
    // Names a set that does not exist, after a second of normal play, so the battle loses its
    // sequences midway and not at the start.
    controller()->changeSequenceSet("Missing");
    // Allows a tenth of the usual time: a battle with nothing to show must move on by itself and
    // not wait for sequences.
    playToTheEnd(60);
    EXPECT_TRUE(reachedItsEnd);
    EXPECT_EQ(standin().requests("battle_finish").size(), 1U);

    const List<std::string> errors = takeErrors();
    // At least one missing sequence has to be reported, and the loop below lets no other kind of
    // error pass than that and the missing index.
    EXPECT_TRUE(errors.any([](const std::string& error) { return text::contains(error, "Sequence not found"); }));
    for (const std::string& error : errors) {
        EXPECT_TRUE(text::contains(error, "Sequence not found") || text::contains(error, "Missing/index.txt")) << error;
    }
}

// The sample world's own modifications, as a player of the second region meets them: each is named by the
// preparation and its banner shows in the battle.
TEST_F(BattleJourney, TheSecondRegionsEncountersBringRainAndAmbushesOfBothSides) {
    useProfile("veteran");
    standin().editPlayer({{"=storage.currentMission", "sc_region_2"}});
    start();
    const List<std::pair<std::string, std::string>> encounters{{"duellists_steps@sc_region_2", "rain"},
                                                               {"press_gang@sc_region_2", "ambush_enemy"},
                                                               {"pay_galley@sc_region_2", "ambush_player"}};
    for (const auto& [encounter, modification] : encounters) {
        SCOPED_TRACE(encounter);
        // Opens the encounter by its name, without searching the map for its marker.
        SceneObjects::RegionPresenter::instance()->interact(encounter);
        waitUntil([&] { return canTap("fightButton"); });
        tap("fightButton");
        waitForInterface();
        EXPECT_TRUE(canTap("BattlePrepareWindow/_modifierObj"));
        if (modification == "rain") {
            saveShot("battle_prepare_rain");
        }
        tap("_startAutoBattleButton_affordable");
        waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
        watchBattle();
        EXPECT_EQ(model()->modifier(), modification);
        // The expected words are read from the texts by key, so the check follows any change of
        // wording.
        const std::string banner = textAt("modificationName");
        bool bannerShown = false;
        // The banner shows for a limited time, so the screen is searched after each single pass. A
        // battle that ends first leaves the loop too, and the expectation below then fails.
        for (float waited = 0; !bannerShown && !isOver(); waited += kFrameSeconds) {
            ASSERT_LT(waited, 120) << "no banner of " << modification;
            playFor(kFrameSeconds);
            bannerShown = showsText(banner);
        }
        EXPECT_TRUE(bannerShown);
        if (modification == "rain") {
            saveShot("battle_banner_rain");
        }
        tap("_autobattleSkipButton");
        playToTheEnd();
        waitForInterface();
        // The reward is claimed before the window is closed, and the map must be back with no
        // window open before the next encounter can be started.
        press("BattleEndWindow/_claimButton");
        press("BattleEndWindow/_closeButton");
        waitUntil([&] { return screenName() == "sc_region_2" && topWindowName().empty(); }, 60);
        // Set by the battle just finished; cleared so that the next one starts afresh.
        reachedItsEnd = false;
    }
}

// A quest that starts an encounter without its end sequence: no preview, and still the end window, where the rewards
// wait to be claimed.
TEST_F(BattleJourney, AnEncounterThatAQuestStartsWithoutItsEndSequenceStillOpensItsEndWindow) {
    useProfile("veteran");
    setEncounter(standin(), {"smuggler"}, 1);
    // Prepared, presented, without the end sequence, back to the map afterwards.
    const standin::Json action{{"start_battle", {kEncounter, "", 1, 1, 0, 1, 1, "Beach", 1}}};
    const standin::Json quest{{"id", "quest_quiet_battle"},
                              {"nodes", {{"n", {{"init", {{"client", standin::Json::array({action})}}}}}}}};
    standin().setDataFile("quests/quest_quiet_battle.json", quest.dump());
    start();
    service<IQuestController>()->executeNode("quest_quiet_battle", "n", "init");
    waitForInterface();
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    watchBattle();
    // An automatic battle needs no player, so it is simply waited for, without the passes that
    // answer gestures.
    waitUntil([&] { return topWindowName() == "BattleEndWindow"; }, 300);
    waitForInterface();

    // The result is reported once, with the finish answer, and its gold waits for the claim.
    EXPECT_EQ(battleReports("win").size(), 1U);
    // The reward is still pending when the window opens; the first tap below brings this sum to 0.
    EXPECT_GT(service<IRecompenseAccruer>()->totalPending()->gold, 0);
    // The close comes where the claim stood: a quick tap more meant for the claim leaves the window open.
    const Vec2 claim = pointOn("BattleEndWindow/_claimButton");
    tapAt(claim);
    runSeconds(0.1f);
    tapAt(claim);
    runSeconds(0.5f);
    EXPECT_EQ(topWindowName(), "BattleEndWindow");
    EXPECT_EQ(service<IRecompenseAccruer>()->totalPending()->gold, 0);
}

// A starter that gives no switches gets the defaults: the encounter's own preview, then its end window.
TEST_F(BattleJourney, AnEncounterOpenedWithoutSwitchesUsesTheDefaults) {
    useProfile("veteran");
    setEncounter(standin(), {"smuggler"}, 1);
    start();
    // A null set of switches stands for a starter that gives none.
    GUIEncounterMediator::open(kEncounter, nullptr);
    waitUntil([&] { return canTap("fightButton"); });
    tap("fightButton");
    waitForInterface();
    tap("_startAutoBattleButton_affordable");
    waitUntil([&] { return screenName() == "BattleScreen"; }, 60);
    watchBattle();
    // The crews run in over the sand of the beach: their steps are the arena's.
    EXPECT_EQ(controller()->getMaterialSoundGroupName(), "MaterialSand");
    bool stepsHeard = false;
    for (float waited = 0; !isOver(); waited += kFrameSeconds) {
        ASSERT_LT(waited, 600) << "the battle did not end";
        // Footsteps are short, so the sounds are looked at after each pass. Once heard they stay
        // heard, and the group may be absent while none has been loaded.
        playFor(kFrameSeconds);
        const Ref<SoundGroup> sand = Audio::findGroup("MaterialSand");
        stepsHeard = stepsHeard || (sand && !sand->playingVariations().empty());
    }
    EXPECT_TRUE(stepsHeard);
    EXPECT_EQ(topWindowName(), "BattleEndWindow");
}

// The battle plays with its kind's attack probability: a mission's episode names its own, and a kind that names none
// takes the one that the server's preview and start answers give, or none when they give none.
TEST_F(BattleJourney, ABattleTakesItsEpisodesAttackProbabilityOrElseTheServers) {
    useProfile("veteran");
    setEncounter(standin(), {"smuggler"}, 1, {}, 30);
    start();
    const auto serverGives = [&](std::optional<int> probability) {
        const auto rewrite = [probability](standin::Json& diff) {
            // An answer may carry the battles under either key, so both are searched.
            for (const char* key : {"battle", "=battle"}) {
                if (!diff.contains(key)) {
                    continue;
                }
                for (auto& [id, battle] : diff[key].items()) {
                    // Removed first in any case, so that an empty probability leaves the answer
                    // without the field instead of with its earlier value.
                    battle.erase("probability_attack");
                    if (probability) {
                        battle["probability_attack"] = *probability;
                    }
                }
            }
        };
        standin().rewriteAnswer("battle_preview", rewrite);
        standin().rewriteAnswer("battle_start", rewrite);
    };
    // The encounter was prepared with 30 as its episode's own probability. The mission fights with
    // 30 although the server says 90, the plain encounter takes the server's 90, and without
    // either the result is 0.
    const struct {
        bool isMission;
        std::optional<int> given;
        float fought;
    } cases[] = {{true, 90, 30}, {false, 90, 90}, {false, std::nullopt, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(
            format("{0} given {1}", expected.isMission ? "mission" : "encounter", expected.given.value_or(-1)));
        serverGives(expected.given);
        // With both windows switched off the battle opens at once, and the probability can be read
        // without passing through the preview and preparation.
        const auto straightIn = make<BattleFlowParameters>();
        straightIn->isPreviewWindowAvailable = false;
        straightIn->isPrepareWindowAvailable = false;
        if (expected.isMission) {
            GUIBattleMediator::open(BattleType::SideEncounter, kEncounter, "battle_1", straightIn);
        } else {
            GUIEncounterMediator::open(kEncounter, straightIn);
        }
        waitUntil([&] { return screenName() == "BattleScreen" && controller(); }, 60);
        EXPECT_EQ(model()->battleGenerator()->attackProbability(), expected.fought);
        // The battle is left unfinished. Starting the game again clears it away, so the next case
        // begins from a fresh launch with its own answers.
        relaunch();
    }
}

// Adds the handling of the test battle screen, where parties, modification and arena are chosen
// from dropdowns. Playing and counting stay those of the base fixture.
class ShownBattles : public BattleJourney {
protected:
    /// The choices of a dropdown of the test battle screen, less "None".
    List<std::string> optionsOf(const std::string& path) {
        List<std::string> options = objectAt(path)->getComponent<Dropdown>()->options();
        // Both spellings are dropped because the dropdowns share this helper; left in, "None"
        // would be fought as if it were a hero or an arena.
        options.removeIf([](const std::string& option) { return option == "None" || option == "none"; });
        return options;
    }

    void choose(const Ref<SceneObject>& choice, const std::string& option) {
        // Chooses by position, so the option has to be one that the same dropdown offers.
        const Ref<Dropdown> dropdown = choice->getComponent<Dropdown>();
        dropdown->setValue(dropdown->options().indexOf(option));
    }

    void waitForTestScreen() {
        waitUntil([this] { return screenName() == "TestBattleScene" && canTap("swapPartiesButton"); }, 120);
    }
};

TEST_F(ShownBattles, EverySampleHeroAndModificationFightsToTheEnd) {
    constexpr int kSeed = 4711;
    tolerateErrors("TestBattleSettings");
    // Replaced before the launch, so that the battles draw their seeds from the fixed series from
    // the start and a failure can be played again.
    ioc().replace<IRandomSeeds>(make<SeedsFrom>(kSeed));
    useProfile("veteran");
    openScreenAfterStart("TestBattleScene");
    launch();
    waitForTestScreen();
    const List<std::string> heroes = optionsOf("Allies/heroesList");
    const List<std::string> modifications = optionsOf("modificationDropDown");
    const List<std::string> arenas = optionsOf("arenaDropDown");
    // With the shortest lists allowed, 12 heroes fill (12 + 5) / 6 = 2 battles and 5 modifications
    // need 5, so 5 are fought. The bounds also keep the remainders below from dividing by zero.
    ASSERT_GE(heroes.count(), 12);
    ASSERT_GE(modifications.count(), 5);

    // Each battle takes the next six heroes, the next modification and the next arena, round the lists.
    const int battles = std::max((heroes.count() + 5) / 6, modifications.count());
    int answers = 0;
    // Every third gesture is missed, counted through all the battles and not anew in each.
    answerFor = [&answers](const std::string&) { return ++answers % 3 == 0 ? Answer::Miss : Answer::Hit; };
    for (int battle = 0; battle < battles; ++battle) {
        SCOPED_TRACE(format("battle {0}", battle));
        // Runs on from the allies to the enemies. Battle 1 starts at hero 6; with 12 heroes battle
        // 2 starts at 12, which the remainder brings back to 0.
        int next = battle * 6;
        for (const char* party : {"Allies", "Enemies"}) {
            for (const Ref<TestHeroSettings>& row : objectAt(party)->getComponentsInChildren<TestHeroSettings>()) {
                choose(row->object()->findDescendant("heroesList"), heroes[next++ % heroes.count()]);
            }
        }
        choose(objectAt("modificationDropDown"), modifications[battle % modifications.count()]);
        choose(objectAt("arenaDropDown"), arenas[battle % arenas.count()]);
        tap("fightButton");
        waitUntil([this] { return screenName() == "BattleScreen"; });
        // Cleared before each battle, or the end of the previous one would satisfy the check
        // below.
        reachedItsEnd = false;
        playFor(6);
        if (battle < 3) {
            saveShot(format("battle_shown_{0}", arenas[battle % arenas.count()]));
        }
        playToTheEnd();
        EXPECT_TRUE(reachedItsEnd);
        // The dropdowns of the next round exist only once the test screen is back.
        waitForTestScreen();
    }
    EXPECT_EQ(turnsResolvedTwice, 0);
}

} // namespace
} // namespace tw
