/*
 * Registers the timeline's component classes, a reader for `MotionPath` values, and the shorthand
 * through which an `act` key becomes animation items on its object.
 */
#include "engine/timeline/Install.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Templates.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/timeline/Cutscene.h"
#include "engine/timeline/Motion.h"
#include "engine/timeline/PlayAnimationEvent.h"
#include "engine/timeline/ShotTrack.h"

namespace tw {

void installTimeline() {
    ComponentClasses::add<CinemaShot, Cutscene, Motion, PlayAnimationEvent, ShotTrack, TimelineGroup>();
    addValueReader<MotionPath>(MotionPath::read);
    Templates::addShorthands({"act"}, PlayAnimationEvent::readActs);
}

} // namespace tw
