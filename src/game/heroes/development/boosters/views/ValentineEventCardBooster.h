#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Image;
class Text;

/// The hero cards won from an event booster: one face for each hero, a flourish, and then a count of the cards won.
/// The cards are drawn by the interface's own camera, so no camera is handed to their canvas.
class ValentineEventCardBooster : public Component {
    TW_CLASS(ValentineEventCardBooster, Component);

public:
    static constexpr char EventNameloc[] = "dialog/coupling/title";
    static constexpr char HeroSpritesFolder[] = "HeroesPortraits";
    static constexpr char CounterTemplate[] = "GUI/Widgets/HeroPortraitAddedCount";

    /// Raised as soon as the count starts.
    Event<> onRewardCardAnimFinish;
    int delayMillisec = 1200;

    /// Needs a hero for each card face.
    void init(const List<std::string>& heroNames, int countRes);
    void playAnimation();
    int countRes() const { return _countRes; }

    /// Shows the count of the cards won, counting up from 1, and raises `onRewardCardAnimFinish`.
    void setCards();

private:
    Routine countAfterDelay();

    List<Ref<Image>> _cardMeshes;
    Ref<Animator> _cardAnimation;
    Ref<SceneObject> _effect;
    Ref<SceneObject> _counterParent;
    int _countRes = 0;
};

/// The place of the hero card event on the booster screen, which it shows instead of a chest.
class BoosterCard : public Component {
    TW_CLASS(BoosterCard, Component);

public:
    static constexpr char CardsTemplate[] = "Events/VD/Valentine_HeroCards";

    void init(const List<std::string>& heroNames, int countRes);
    const Ref<ValentineEventCardBooster>& eventCardBooster() const { return _eventCardBooster; }
    const std::string& eventLocName() const { return _eventLocName; }

private:
    Ref<ValentineEventCardBooster> _eventCardBooster;
    std::string _eventLocName;
};

} // namespace tw
