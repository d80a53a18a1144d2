#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class Animator;
class CabinInfoButtonRedirect;
class CanvasGroup;
class IEventDispatcher;
class IGUITimer;
class Image;
class RectTransform;
class Text;
struct TechTreeBuffWrapper;

/// The label that floats over one cabin of a ship: the buff's icon, name, level and value, a lock while it is locked
/// and a countdown while its step runs. A tap brings the camera to the cabin and then asks for its window. The region
/// presenter is its only user and holds it by its own type, so it has no interface of its own.
class CabinInfo : public Component {
    TW_CLASS(CabinInfo, Component);

    Event<const std::string&> onCabinClick;

    void setCabinName(const std::string& cabinId);
    /// `updateTime` is when the cabin's running step ends, or 0.
    void setBuffInfo(const Ptr<TechTreeBuffWrapper>& techTreeBuff, std::int64_t updateTime);
    /// Takes over the scene's objects that belong to the cabin.
    void addAdditionalGO(const std::string& outlineName, const std::string& deckName);
    void select(bool isSelect);
    void changeCabinVisible(bool isShow);
    void setNextValues();

    const std::string& buffId() const { return _currentBuffId; }

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void showValues(int level);
    void cabinClicked();
    void removeSelect();

    Ref<Image> buffImage;
    Ref<Text> cabinName;
    Ref<Text> level;
    Ref<SceneObject> progressGo;
    Ref<Image> progress;
    Ref<Image> progressNext;
    Ref<Text> progressNum;
    Ref<RectTransform> titleBackRect;
    Ref<SceneObject> lockImg;
    Ref<Text> updateTimer;
    Ref<CabinInfoButtonRedirect> cabinButton;
    Ref<Animator> animator;
    Ref<Transform> deckParent;
    Ref<CanvasGroup> canvasGroup;

    LazyInjection<IGUITimer> _guiTimer;
    LazyInjection<IEventDispatcher> _eventDispatcher;

    std::string _currentBuffId;
    Ref<SceneObject> _outline;
    Ref<SceneObject> _deck;
    bool _openedState = false;
    bool _updatedState = false;
    Ptr<TechTreeBuffWrapper> _techTreeBuff;
};

} // namespace tw
