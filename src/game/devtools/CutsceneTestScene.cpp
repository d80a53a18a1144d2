/*
 * Connects the buttons of a developers' screen to the sequence player on the stage and reports in
 * a status text what was started. The player must be found on start, before a button can use it.
 */
#include "game/devtools/CutsceneTestScene.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/gui/core/IGUIManager.h"
#include "game/sequences/SequenceLoader.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {

// The sequence player is not among these fields, because whenStarted looks it up.
TW_FIELDS(CutsceneTestScene, shotPathText, playShotButton, attackSequencesButton, playStatus, backButton);

void CutsceneTestScene::whenStarted() {
    GUIScreen::whenStarted();
    // The stage stands beside the screen's canvas, not in it.
    sequencePlayer = SceneObject::findOfType<SequencePlayer>();
    playShotButton->onClick += bind(this, &CutsceneTestScene::playShot);
    attackSequencesButton->onClick += bind(this, &CutsceneTestScene::playAttackSequences);
    backButton->onClick += bind(this, [] { service<IGUIManager>()->openPreviousScreen(); });
}

// Surrounding spaces are trimmed first. The check puts the shot folder before the path, but the
// player is given the path without it: for " a/b " it looks up "a/b" under that folder and then
// plays "a/b".
void CutsceneTestScene::playShot() {
    const std::string path = text::trim(shotPathText->text());
    // Asked first, so that a mistyped path is told here rather than logged as a missing asset.
    if (path.empty() || !Assets::find<SceneObject>(format("{0}/{1}", SequenceLoader::ShotFolderPath, path))) {
        playStatus->setText(format("There is no shot '{0}'", path));
        return;
    }
    sequencePlayer->playShot(path);
    playStatus->setText(format("Playing {0}", path));
}

void CutsceneTestScene::playAttackSequences() {
    sequencePlayer->checkAttackSequences();
    playStatus->setText("Playing every attack");
}

} // namespace tw
