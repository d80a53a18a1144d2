#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class AdditionalSceneScounds;
class DefendersWindow;
class GUICharacterStandPoint;
class IDefendersScreenModel;

/// The defence team on three stands by the water, with the window of their cards, their weight, how they have fared,
/// and the taunt they greet attackers with.
class DefendersScreen : public GUIScreen {
    TW_CLASS(DefendersScreen, GUIScreen);

public:
    static constexpr char LogTag[] = "DefendersScreen";

    static void open();

    UIMode uiMode() const override { return UIMode::Top_Currency; }
    const Ref<DefendersWindow>& window() const { return _defendersWindow; }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void takeWindow();
    void defendersChanged(bool teamUpdated);

    List<Ref<GUICharacterStandPoint>> _standPoints;
    Ref<AdditionalSceneScounds> _addSceneSounds;
    Ref<DefendersWindow> _defendersWindow;
    LazyInjection<IDefendersScreenModel> _model;
};

} // namespace tw
