#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

namespace tw {

class BattleCutscene;
struct CutsceneSequence;

/// Makes the cutscenes of shots ahead of their playing, and keeps each until it has been released as often as it was
/// asked for.
class ISequenceLoader : public virtual Object {
public:
    /// After each request for a shot.
    Event<> onLoadComplete;

    /// Asks for every shot that the sequence can reach, once for each path to it.
    virtual void loadSequence(const Ptr<CutsceneSequence>& sequence) = 0;
    /// Empty when it is not loaded.
    virtual Ref<BattleCutscene> getShot(const std::string& cutscenePath) const = 0;
    /// Whether it was asked for and could not be made.
    virtual bool isMissing(const std::string& cutscenePath) const = 0;
    virtual void removeShot(const std::string& path) = 0;
    virtual void removeAllShots() = 0;
};

/// The copies wait inactive under this object. Loading is synchronous, so a shot is pending only while it is made.
class SequenceLoader : public Component, public ISequenceLoader {
    TW_CLASS(SequenceLoader, Component);

    struct LoadedShotInfo {
        Ref<BattleCutscene> cutscene;
        /// Requests not yet released.
        int linksCount = 0;
    };

    static constexpr const char* ShotFolderPath = "BattleScenes/Shots";

    void loadSequence(const Ptr<CutsceneSequence>& sequence) override;
    void loadShot(const std::string& shotPath);
    /// The same request over the next steps, for a shot that may come from a bundle still on its way.
    Routine loadShotAsync(std::string shotPath);
    Ref<BattleCutscene> getShot(const std::string& cutscenePath) const override;
    bool isMissing(const std::string& cutscenePath) const override { return _missingShots.contains(cutscenePath); }
    std::optional<LoadedShotInfo> getShotInfo(const std::string& shotPath) const;
    /// In the order of loading.
    List<Ref<BattleCutscene>> getLoadedShots() const;
    const StringMap<LoadedShotInfo>& getLoadedShotsInfo() const { return _loadedShots; }

    void removeShot(const std::string& path) override;
    void removeAllShots() override;
    /// At once, and with any other cutscene that lies under the loader.
    void removeAllShotsWithObjects();

private:
    void loadShotSync(const std::string& shotPath);
    bool prepareNewShot(const Ptr<SceneObject>& shotTemplate, const std::string& shotPath);
    bool prepareNewShot(const Ref<SceneObject>& loadedShot, const std::string& shotPath);
    void prepareCutscene(const Ref<BattleCutscene>& cutscene);
    void shotMissing(const std::string& shotPath);
    /// Announces the load once no shot is pending any more.
    void shotLoaded(const std::string& shotPath);

    /// The requests for each shot that is being made.
    StringMap<int> _shotsToLoad;
    StringMap<LoadedShotInfo> _loadedShots;
    List<std::string> _missingShots;
};

} // namespace tw
