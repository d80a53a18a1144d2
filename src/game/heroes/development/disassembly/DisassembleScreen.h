#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class AdditionalSceneScounds;
class Animator;
class DisassembleSelectorWindow;
class DisassembleWindow;
class GUICharacterStandPoint;
class IDisassembleModel;
struct GODevouredPrepareInfo;
struct PlayerHero;

/// How many times this device has shown the warning before a disassembly.
struct LocalDisassembleStorage : Record {
    int seenDisassembleDialog = 0;

    TW_RECORD(LocalDisassembleStorage);
};

/// The screen on which one hero's cards are poured into another's: the hero to consume stands on the left, the one
/// who receives on the right, and the window over them shows their cards and the price of the pair.
class DisassembleScreen : public GUIScreen {
    TW_CLASS(DisassembleScreen, GUIScreen);

public:
    static constexpr char LogTag[] = "DisassembleScreen";
    static constexpr char LocalDisassembleDataFile[] = "disassemble_storage";

    static void open();

    DisassembleScreen();
    ~DisassembleScreen() override;

    UIMode uiMode() const override { return UIMode::None; }

    const Ref<DisassembleWindow>& window() const { return _disassembleWindow; }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void openSelector(bool isLeft);
    void chooseHero(const Ptr<PlayerHero>& hero);
    void placeHero(const Ptr<PlayerHero>& hero);
    void placeHero(const Ptr<PlayerHero>& hero, bool isLeft);
    void cancelSelection();
    void selectorClosed();
    void requestDisassembly(const Ptr<PlayerHero>& victim, const Ptr<PlayerHero>& receiver);
    void disassemble();
    void disassembled(bool succeeded);
    Routine emptyLeftLater();
    Routine endEffectsLater();
    void checkLeftLock();
    void showPrice(const Ptr<GODevouredPrepareInfo>& info);
    void heroUpdated(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    List<Ptr<PlayerHero>> candidates(bool isLeft) const;

    List<Ref<GUICharacterStandPoint>> _standPoints;
    Ref<Animator> _cameraAnim;
    Ref<SceneObject> _heroEffects;
    Ref<AdditionalSceneScounds> _addSceneSounds;
    std::string _soundFolder;
    std::string _soundName;
    int _freezingHeroDisable = 1000;
    int _freezingEffectDisable = 1000;

    LazyInjection<IDisassembleModel> _model;
    Ref<DisassembleWindow> _disassembleWindow;
    Ref<DisassembleSelectorWindow> _disassembleSelector;
    bool _isLeft = true;
    Ptr<PlayerHero> _leftHero;
    Ptr<PlayerHero> _rightHero;
    std::string _leftHeroId;
    std::string _rightHeroId;
    int _seenWarningCount = 0;
};

} // namespace tw
