#include "game/store/offers/OfferPackWindow.h"

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/scene/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/StoreRequests.h"
#include "game/store/offers/OfferPackItem.h"

#include <algorithm>

namespace tw {

namespace {

constexpr char kClosingLine[] = "Close OfferPackWindow";

} // namespace

TW_TABLE(OfferPackWindow) {
    TW_MEMBERS(_cardTemplate, _packContent, _denyForeverButton, _mainTitle);
    TW_OPTIONAL(_packDuration);
}

void OfferPackWindow::whenCreated() {
    OfferWindow::whenCreated();
    _cardTemplate->object()->setActive(false);
    _denyForeverButton->object()->setActive(false);
    _denyForeverButton->onClick += bind(this, &OfferPackWindow::onDenyForeverClicked);
}

void OfferPackWindow::whenDestroyed() {
    // A countdown that starts later must not find the window gone.
    if (_timerStart) {
        _scheduler->remove(std::exchange(_timerStart, nullptr));
    }
    OfferWindow::whenDestroyed();
}

void OfferPackWindow::showPack(bool isModal, const Ptr<OfferData>& offer,
                               const StringMap<Ptr<OfferItemData>>& itemData) {
    GUIDialog::show(isModal);
    _cards.clear();
    _offer = offer;
    if (offer->is_last_chance == 1) {
        showLastChance();
    }
    _mainTitle->setText(localization()->localized(offer->client->title_loc));
    // Starts the countdown when it is due, or hides it until then: a second countdown here would only replace it.
    processTimer();

    List<std::pair<std::string, Ptr<OptionStateClient>>> options;
    for (const auto& [key, client] : offer->client->options) {
        options.push_back({key, client});
    }
    std::stable_sort(options.begin(), options.end(), [](const auto& one, const auto& two) {
        return one.second->discount_rate > two.second->discount_rate;
    });
    int index = 0;
    for (const auto& [key, client] : options) {
        const Ptr<OptionState>* option = offer->options->find(key);
        const Ptr<OfferItemData>* data = itemData.find(key);
        if (!option || !data) {
            continue;
        }
        const Ref<OfferPackItem> card = instantiate(_cardTemplate, _packContent->object());
        card->object()->setName(key);
        card->object()->setActive(true);
        card->Init(index++, *option, client, *data);
        if ((*option)->is_buyed == 1) {
            ++_bought;
        }
        _cards.set(key, card);
    }
}

void OfferPackWindow::processTimer() {
    // Counted from the clock's own milliseconds: whole seconds would start the countdown up to a second late.
    const TimeSpan wait =
        DateTime::fromUnixSeconds(_offer->started_at + _offer->no_timer_duration) - _serverTime->now();
    if (wait.totalMilliseconds() <= 0) {
        activateTimer();
        return;
    }
    if (_packDuration) {
        _packDuration->object()->setActive(false);
    }
    _timerStart =
        _scheduler->schedule(truncateToLong(wait.totalMilliseconds()), bind(this, &OfferPackWindow::activateTimer));
}

void OfferPackWindow::activateTimer() {
    _timerStart = nullptr;
    if (!_packDuration) {
        return;
    }
    _packDuration->object()->setActive(true);
    _packDuration->setColor(GUIConstant::ColorAttention());
    const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeLong(left); };
    _guiTimer->createUpdateTimer(GUITimerSettings::fromStop(_packDuration, _offer->ends_at())
                                     .apply(describe, bind(this, &OfferPackWindow::showLastChance)));
}

void OfferPackWindow::showLastChance() {
    if (_packDuration) {
        _guiTimer->tryRemoveTimer(_packDuration);
        _packDuration->object()->setActive(false);
    }
    if (_closeButton) {
        _closeButton->object()->setActive(false);
    }
    // The last chance has the cards of its own height, which the grid's layout element holds.
    if (const Ref<LayoutElement> lastChance = _packContent->getComponent<LayoutElement>();
        lastChance && lastChance->minHeight() > 0) {
        _packContent->setCellSize({_packContent->cellSize().x, lastChance->minHeight()});
    }
    _denyForeverButton->object()->setActive(true);
}

void OfferPackWindow::onDenyForeverClicked() {
    // A last chance has no other way out than this refusal or a purchase, so the window waits for the answer: one that
    // the server loses is given up, and a refusal is told, or the tap would seem to do nothing.
    const auto onAnswer = [this](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType);
            return;
        }
        _cards.clear();
        closeNow();
    };
    _server->sendMessage(SMOfferDisable(_offer->id), bind(this, onAnswer), false, true,
                         service<IClientWithUI>()->answerBound());
}

void OfferPackWindow::onPurchaseComplete(const std::string& option) {
    ++_bought;
    // A purchase reported twice for one option must not keep the window open once every option is bought.
    if (_bought < _cards.count()) {
        if (const Ref<OfferPackItem>* card = _cards.find(option); card && *card) {
            (*card)->OnPurchased();
        }
        return;
    }
    _cards.clear();
    closeNow();
}

void OfferPackWindow::close() {
    Console::info(kClosingLine);
    OfferWindow::close();
}

// The refusal's answer and the last purchase may come within the first moments that guard against stray taps.
void OfferPackWindow::closeNow() {
    Console::info(kClosingLine);
    clearSplashes();
    GUIDialog::close(true, true);
}

} // namespace tw
