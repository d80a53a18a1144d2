#include "engine/timeline/PlayAnimationEvent.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/Pose.h"
#include "engine/assets/ContentNode.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

void readOptions(PlayAnimationEvent& item, List<std::string> words, const ContentNode& node) {
    while (!words.empty()) {
        const std::string word = words.takeFirst();
        if (word == "loop" || word == "live") {
            item.wrapMode = WrapMode::Loop;
            item.live = word == "live";
        } else if ((word == "from" || word == "speed") && !words.empty()) {
            (word == "from" ? item.startTime : item.speed) = text::parseFloat(words.takeFirst());
        } else {
            node.fail("an act knows loop, live, from <seconds> and speed <factor>, but not '" + word + "'");
        }
    }
}

void addAct(SceneObject& actor, const ContentNode& node, float duration) {
    List<std::string> words = text::split(node.asString(), ' ');
    // "hit/fall": the second lies beneath the first, and shows when the first is turned off by death.
    const List<std::string> actions = text::split(words.takeFirst(), '/');
    for (int index = actions.count() - 1; index >= 0; --index) {
        const Ref<PlayAnimationEvent> item = actor.addComponent<PlayAnimationEvent>();
        item->actorName = actor.name();
        item->action = actions[index];
        item->turnOffOnDeath = index < actions.count() - 1;
        item->fireTime = text::parseFloat(node.key());
        item->duration = duration;
        item->wrapMode = WrapMode::ClampForever;
        readOptions(*item, words, node);
    }
}

} // namespace

TW_TABLE(PlayAnimationEvent) {
    TW_OPTIONAL(clip);
    TW_MEMBERS(action, wrapMode, startTime, speed, live, actorName, turnOffOnDeath);
}

PlayAnimationEvent::PlayAnimationEvent() : _pose(std::make_unique<Pose>()) {}
PlayAnimationEvent::~PlayAnimationEvent() = default;

void PlayAnimationEvent::readActs(SceneObject& actor, const ContentNode& node) {
    if (!node["act"]) {
        return;
    }
    for (const Ref<PlayAnimationEvent>& inherited : actor.getComponents<PlayAnimationEvent>()) {
        inherited->destroyComponentNow();
    }
    const std::vector<ContentNode>& acts = node["act"].members();
    for (std::size_t index = 0; index < acts.size(); ++index) {
        acts[index].blame([&] {
            const float end = index + 1 < acts.size() ? text::parseFloat(acts[index + 1].key()) : math::kInfinity;
            addAct(actor, acts[index], end - text::parseFloat(acts[index].key()));
        });
    }
}

void PlayAnimationEvent::Trigger() {
    const Ref<ClipSet> clips = getComponentInChildren<ClipSet>(true);
    _playing = clip || !clips ? clip : clips->find(action);
    if (!_playing) {
        return;
    }
    // The clip is chosen here and keeps its length through the play, so once is as good as every frame. Only a clip
    // played once follows its length. A clamping act must last until the next act, because acts are layered: in
    // "hit/fall" the hit covers the longer fall beneath it for a hero who lives, and were the hit to end with its
    // clip, that hero would topple for the rest of the fall.
    if (wrapMode == WrapMode::Once) {
        duration = (_playing->length() - startTime) / speed;
    }
    onStartPlay();
    _isEnabled = onCheckEnabled.ask(actorName, turnOffOnDeath).value_or(true);
}

void PlayAnimationEvent::UpdateTime(float time, float) {
    if (!_playing || !_isEnabled) {
        return;
    }
    const float played = startTime + (live ? Time::unscaledTime() : time) * speed;
    // Other items write the same bones, and another actor may stand here than last time.
    _pose->refresh(*object(), _playing);
    _pose->add(*object(), _playing, _playing->keyTime(played, wrapMode), 1);
    _pose->apply();
}

} // namespace tw
