/*
 * Connects the graphics code to the engine in two separate steps. `registerServices` binds
 * interfaces to the classes that serve them, so other code can ask for the interface alone.
 * `installGameGraphics` restarts the visual random numbers and adds the component classes to the
 * engine's list, grouped by the folder of their headers.
 */
#include "game/graphics/GraphicsServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/cameras/CameraPitching.h"
#include "game/graphics/cameras/Transition.h"
#include "game/graphics/effects/DofAutofocus.h"
#include "game/graphics/effects/EnvironmentOverride.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/effects/ImageEffectsSettingsLibrary.h"
#include "game/graphics/lines/PieChartRender.h"
#include "game/graphics/ocean/Buoyancy.h"
#include "game/graphics/ocean/PlaneOcean.h"
#include "game/graphics/ocean/ShoremapBaker.h"
#include "game/graphics/ocean/VertexAnimationController.h"
#include "game/graphics/ocean/Waves.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/graphics/particles/ParticleMaterialDestroyer.h"
#include "game/graphics/particles/ParticlePlayer.h"
#include "game/graphics/particles/ParticlesCollisionPlaneController.h"
#include "game/graphics/particles/ParticlesToWorld.h"
#include "game/graphics/particles/TutorialHighlightEffect.h"
#include "game/graphics/quality/DynamicFramerateController.h"
#include "game/graphics/quality/QualityManager.h"
#include "game/graphics/quality/RuntimeGraphicsSettings.h"
#include "game/graphics/quality/ShadersWarmUpHelper.h"
#include "game/graphics/scenery/AnimateObject.h"
#include "game/graphics/scenery/Boid.h"
#include "game/graphics/scenery/Flock.h"
#include "game/graphics/scenery/Lightning.h"
#include "game/graphics/scenery/MaterialRandomizer.h"
#include "game/graphics/scenery/MinimumSailsController.h"
#include "game/graphics/scenery/ModificationEnvironment.h"
#include "game/graphics/scenery/StaticBatcher.h"

namespace tw {

void GraphicsServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IQualityManager, QualityManager>();
    ioc.registerClass<IRuntimeGraphicsSettings, RuntimeGraphicsSettings>();
    // The binding is for the library of this one settings type: a library of another type is a
    // different interface and needs its own line.
    ioc.registerClass<ISimpleResourcesLibrary<ImageEffectsSettings>, ImageEffectsSettingsLibrary>();
    ioc.registerClass<IParticlePlayer, ParticlePlayer>();
}

void installGameGraphics() {
    // The generator is one static object for the whole process. Without this assignment a second
    // install in the same process would go on from where the first engine's draws ended, and its
    // pictures would differ.
    visualRandom() = Random(kVisualSeed);
    ComponentClasses::add<CameraPitching, Cameras::Transition>();
    // No scene of ours places an environment override: each sets its own fog in its lighting, and all share one far
    // focus that blurs nothing in the distance, so none needs values of its own on top. It stays listed for a scene
    // that borrows another's lighting.
    ComponentClasses::add<DofAutofocus, EnvironmentOverride, ImageEffects>();
    ComponentClasses::add<PieChartRender>();
    ComponentClasses::add<Buoyancy, PlaneOcean, ShoremapBaker, VertexAnimationController, Waves>();
    ComponentClasses::add<ParticleAnimator, ParticleMaterialDestroyer, ParticlesCollisionPlaneController,
                          ParticlesToWorld, TutorialHighlightEffect>();
    // `QualityManager` and `RuntimeGraphicsSettings` come from the same folder but are bound as
    // services above, so they are not listed here; the same goes for `ParticlePlayer` among the
    // particles.
    ComponentClasses::add<DynamicFramerateController, ShadersWarmUpHelper>();
    ComponentClasses::add<AnimateObject, Boid, Flock, Lightning, MaterialRandomizer, MinimumSailsController,
                          ModificationEnvironment, StaticBatcher>();
}

} // namespace tw
