#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IAutoBotModel;
class Image;
class TransitionButton;
struct RotateSettings;

/// The bot's picture, with a gear that turns while it is at work ("GUI/Widgets/AutobotLogo"). On a navigation button
/// it also locks that while the player has no bot.
class AutobotLogo : public Component {
    TW_CLASS(AutobotLogo, Component);

    static constexpr char SelectedMarker[] = "_Selected";

    void setParentTransition(const Ref<TransitionButton>& button);
    void activateWork(bool isActive);
    void lockAutoBotBtn();
    void unLockAutoBotBtn();

    /// True unless the button's name carries the marker: a tab is renamed before its logo hears of the change.
    bool isSelected() const;
    void setIsSelected(bool selected);
    void setSelected() { setSelectedColors(_selectedTab); }
    void setSelectedColors(bool selected);

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    Ref<SceneObject> _botGear;
    float _gearRotateTime = 3;
    Ref<Image> _botImg;
    Ref<Image> _botGearImg;
    Color _selected = Color::white();
    Color _deselected = Color::black();

    Ref<TransitionButton> _parentTransition;
    Ptr<RotateSettings> _animSettings;
    bool _selectedTab = false;
    LazyInjection<IAutoBotModel> _autoBotModel;
};

} // namespace tw
