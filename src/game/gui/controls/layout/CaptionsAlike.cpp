#include "game/gui/controls/layout/CaptionsAlike.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tw {

TW_TABLE(CaptionsAlike) {}

namespace {

constexpr const char* kCaptionNames[] = {"_label", "Text"};

} // namespace

List<Ref<Text>> CaptionsAlike::shownCaptions() const {
    List<Ref<Text>> captions;
    for (const Ref<SceneObject>& button : object()->children()) {
        if (!button->activeSelf()) {
            continue;
        }
        for (const char* name : kCaptionNames) {
            const Ref<SceneObject> caption = button->findDescendant(name);
            if (caption && caption->activeSelf() && caption->getComponent<Text>()) {
                captions.push_back(caption->getComponent<Text>());
                break;
            }
        }
    }
    return captions;
}

std::string CaptionsAlike::describe(const List<Ref<Text>>& captions) {
    std::string shown;
    for (const Ref<Text>& caption : captions) {
        const Vec2 box = caption->rectTransform()->size();
        shown += format("{0}|{1}x{2}|{3}\n", caption->text(), box.x, box.y, caption->maxFontSize());
    }
    return shown;
}

void CaptionsAlike::lateUpdate() {
    const List<Ref<Text>> captions = shownCaptions();
    if (describe(captions) == _settled) {
        return;
    }
    float least = 0;
    // A caption that a long word shrinks below the least size of type is a fault of its own, which the others need not
    // share.
    float floor = 0;
    for (const Ref<Text>& caption : captions) {
        floor = std::max(floor, caption->minFontSize());
        Sizes& sizes = _sizes[caption.get()];
        // A size that another gave it since (a locale's fonts) is its own from then on.
        if (sizes.own == 0 || caption->maxFontSize() != sizes.applied) {
            sizes.own = caption->maxFontSize() > 0 ? caption->maxFontSize() : caption->fontSize();
        }
        caption->setMaxFontSize(sizes.own);
        const float fitted = caption->fittedFontSize();
        least = least == 0 ? fitted : std::min(least, fitted);
    }
    least = std::max(least, floor);
    for (const Ref<Text>& caption : captions) {
        caption->setMaxFontSize(least);
        _sizes[caption.get()].applied = least;
    }
    _settled = describe(captions);
}

} // namespace tw
