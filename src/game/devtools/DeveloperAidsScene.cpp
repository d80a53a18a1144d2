#include "game/devtools/DeveloperAidsScene.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/devtools/DeveloperAids.h"
#include "game/devtools/HeroesHealthPanelHelper.h"
#include "game/devtools/TestBattleRows.h"
#include "game/devtools/TutorialObjectsTest.h"
#include "game/gui/core/IGUIManager.h"
#include "game/quest/tutorial/TutorialTip.h"

namespace tw {

TW_FIELDS(DeveloperAidsScene, portraitsHelper, createPortraitsButton, tipSpawner, tipPriority, spawnTipButton,
          clearTipsButton, tipStatus, backButton, debugPanel);

void DeveloperAidsScene::whenStarted() {
    GUIScreen::whenStarted();
    createPortraitsButton->onClick += bind(this, [this] { portraitsHelper->createPortraits(); });
    spawnTipButton->onClick += bind(this, &DeveloperAidsScene::spawnTip);
    clearTipsButton->onClick += bind(this, &DeveloperAidsScene::clearTips);
    backButton->onClick += bind(this, [] { service<IGUIManager>()->openPreviousScreen(); });
    debugPanel->seriveSceneBtn->onClick += bind(this, [] { service<IGUIManager>()->openScreen("ServiceScene"); });
    // Our back end takes no developer messages or dialogs to push back, so there is nothing for these to send.
    debugPanel->sendMsgBtn->setInteractable(false);
    debugPanel->sendDialogBtn->setInteractable(false);
    startRoutine(showTipCount());
}

void DeveloperAidsScene::spawnTip() {
    if (const std::optional<int> priority = readInteger(tipPriority->text())) {
        tipSpawner->priority = *priority;
        tipSpawner->createObject()->tipText->setText(format("Priority {0}", *priority));
    }
}

void DeveloperAidsScene::clearTips() {
    for (const Ref<TutorialTip>& tip : tipSpawner->getComponentsInChildren<TutorialTip>(true)) {
        tip->object()->destroy();
    }
}

// A tip joins the ranking when it starts, a frame after it is made, so the count is read on every frame.
Routine DeveloperAidsScene::showTipCount() {
    while (true) {
        const List<Ref<TutorialTip>> tips = tipSpawner->getComponentsInChildren<TutorialTip>(true);
        const int shown = tips.countIf([](const Ref<TutorialTip>& tip) { return tip->object()->activeSelf(); });
        tipStatus->setText(format("{0} shown of {1}", shown, tips.count()));
        co_await nextFrame;
    }
}

} // namespace tw
