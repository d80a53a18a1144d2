#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/Weak.h"
#include "game/data/heroes/BattleEnums.h"

namespace tw {

class RectTransform;
struct GestureChangedMeta;

/// What a target selector is told of the enemies.
struct SelectorParameters {
    int liveCount = 0;
    /// The ids of those whom the acting hero hates.
    List<int> hatedIds;
    /// The live enemies' entries of the turn order, and the share of health lost at each regular turn of theirs.
    /// Our selectors mark by portrait and need neither; they are here for a selector that lays targets out in turn.
    List<int> enemyIds;
    List<float> enemyHealthLost;
};

/// One quick-time challenge. Whoever shows it gives it its time, its meta and perhaps parameters before it starts.
class ISpecialGesture : public virtual Object {
public:
    Event<QTEResult> onGestureComplete;
    /// A selector reports the chosen hero's id in place of a grade.
    Event<int> onGestureData;
    Event<Ref<ISpecialGesture>> onHideComplete;

    /// The names of particle templates; either may be empty.
    virtual const std::string& successParticle() const = 0;
    virtual const std::string& failParticle() const = 0;
    virtual Ref<RectTransform> gestureRectTransform() const = 0;
    virtual float getDefaultDuration() const = 0;
    virtual bool isActive() const = 0;

    virtual void setParameters(const SelectorParameters& parameters) = 0;
    virtual void setMeta(const Ptr<GestureChangedMeta>& meta) = 0;
    virtual void setGestureTime(float time) = 0;

    virtual void resetGesture() = 0;
    virtual void startGesture() = 0;
    virtual void stopGesture() = 0;
    virtual void animateShow() = 0;
    virtual void animateHide() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace tw
