#include "game/sequences/SkipIntro.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/quest/IQuestController.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {

TW_FIELDS(SkipIntro, _skipIntroButton, skipIntro);

// The sequence player is looked up at the skip rather than kept from waking: it sits on this object for its whole life.
void SkipIntro::skipIntro() {
    service<IQuestController>()->completeAllQuestNodes("quest_tutorial_gestures");
    getComponent<SequencePlayer>()->sequencesEnd();
}

} // namespace tw
