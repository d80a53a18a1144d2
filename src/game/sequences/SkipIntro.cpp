#include "game/sequences/SkipIntro.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/quest/IQuestController.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {

TW_FIELDS(SkipIntro, _skipIntroButton, skipIntro);

void SkipIntro::skipIntro() {
    service<IQuestController>()->completeAllQuestNodes("quest_tutorial_gestures");
    getComponent<SequencePlayer>()->sequencesEnd();
}

} // namespace tw
