#pragma once

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

namespace tw {

/// Whether the cameras of a scene draw.
enum class SceneDrawing {
    Always,
    /// In the next drawn frame, and then `Held`: a scene loaded before it is shown draws once behind what is shown, so
    /// that what the device prepares on first use (programs, textures, meshes) is ready when it appears.
    Once,
    Held,
};

/// A named set of root objects that is loaded and unloaded as one.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& name() const { return _name; }
    List<Ref<SceneObject>> roots() const;
    const std::vector<Ptr<SceneObject>>& rootList() const { return _roots; }

    SceneDrawing drawing() const { return _drawing; }
    void setDrawing(SceneDrawing drawing) { _drawing = drawing; }

    /// Makes the object a root of this scene, keeping its place in the world.
    void adopt(ObjectArg object);
    /// Destroys all objects and ends the scene; game code calls `Scenes::unload`.
    void destroy();

private:
    friend class SceneObject;

    std::string _name;
    std::vector<Ptr<SceneObject>> _roots;
    SceneDrawing _drawing = SceneDrawing::Always;
};

/// The loaded scenes. Loading is always additive; loads and unloads take effect in the order asked, at the start of the
/// next frame.
namespace Scenes {

/// Loads the asset "Scenes/<name>". A scene that is missing or faulty is logged, and nothing is loaded.
void load(std::string name);
Ref<Scene> loadNow(const std::string& name);
/// False when no scene of that name is loaded or about to be.
bool unload(std::string name);
Ref<Scene> createEmpty(std::string name);

Ref<Scene> find(std::string_view name);
/// In the order of loading; without the persistent scene.
List<Ref<Scene>> all();
/// Holds the objects that outlive scenes.
Ref<Scene> persistent();
/// Where new root objects go: the scene last made active, else the first loaded, else the persistent one.
Ref<Scene> active();
void setActive(const Ref<Scene>& scene);

/// With the scene's name: after its objects were created and enabled but before they start, and after they are gone.
Event<std::string>& onLoaded();
Event<std::string>& onUnloaded();

} // namespace Scenes

} // namespace tw
