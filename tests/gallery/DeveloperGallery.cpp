#include "gallery/Gallery.h"
#include "game/devtools/TestBattleScene.h"

namespace tw {
namespace {

GALLERY(TestBattleScene) {
    tolerateErrors(TestBattleScene::BattleSettingsFileName);
    gui()->openScreen<TestBattleScene>();
}

} // namespace
} // namespace tw
