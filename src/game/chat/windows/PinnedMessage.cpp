#include "game/chat/windows/PinnedMessage.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(PinnedMessage, rect, pinnedClick, unpinButton, pinnedText, pinnedTextLong);

void PinnedMessage::whenCreated() {
    GUIView::whenCreated();
    _startheight = rect->size().y;
    pinnedClick->onClick += bind(this, &PinnedMessage::clicked);
    unpinButton->onClick += bind(this, &PinnedMessage::unpin);
}

void PinnedMessage::setInactiveState() {
    _contextShow = false;
    rect->setSize({rect->size().x, StartHeight});
    pinnedText->object()->setActive(false);
    pinnedTextLong->object()->setActive(false);
    rect->object()->setActive(false);
    unpinButton->object()->setActive(false);
    onChangeMessageHeight(0);
}

void PinnedMessage::init(const std::string& text) {
    setInactiveState();
    rect->object()->setActive(true);
    pinnedText->object()->setActive(true);
    const std::string literal = RichText::escape(text);
    pinnedText->setText(literal);
    pinnedTextLong->setText(literal);
    GUIUtils::CutTextHeight(pinnedText);
    reportHeight();
}

void PinnedMessage::clicked() {
    _contextShow = !_contextShow;
    // The right is asked at every tap, as a rank may change while the chat is open; the button stands with the open
    // text, so one who lost the right sees it go at the next tap.
    unpinButton->object()->setActive(_contextShow && ClanGOHelper::PlayerRights::canPinnedMessage());
    pinnedTextLong->object()->setActive(_contextShow);
    pinnedText->object()->setActive(!_contextShow);
    const float grown = pinnedTextLong->preferredHeight() - pinnedText->preferredHeight();
    rect->setSize({rect->size().x, _contextShow ? _startheight + std::max(0.0f, grown) : _startheight});
    reportHeight();
}

void PinnedMessage::unpin() {
    setInactiveState();
    onUnpinned();
}

void PinnedMessage::reportHeight() {
    onChangeMessageHeight(rect->size().y + Gap);
}

} // namespace tw
