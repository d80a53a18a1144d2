#include "game/profile/dialogs/RateUsWindow.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/platform/PhoneUtility.h"
#include "game/platform/stat/IStat.h"
#include "game/server/IServer.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

void reportStep(const char* step) {
    const List<EventField> fields{{"step", EventFieldType::pd, step}};
    service<IStat>()->sendEvent({StatEventType::client_rate_us, fields}, {FieldGroups::Global});
}

void markAnswered() {
    // The answer is not waited for; a receiver that does nothing still has a slow connection reported.
    service<IServer>()->sendMessage(SMFlagSet("rate_us", 1), [] {});
}

} // namespace

TW_FIELDS(RateUsWindow, problemButton, rateUsButton);

void RateUsWindow::whenStarted() {
    GUIDialog::whenStarted();
    reportStep("window_open");
    problemButton->onClick += bind(this, &RateUsWindow::reportProblem);
    rateUsButton->onClick += bind(this, &RateUsWindow::rate);
}

void RateUsWindow::reportProblem() {
    markAnswered();
    reportStep("problem");
    HelpshiftHelper::showConversation();
    finish();
}

void RateUsWindow::rate() {
    reportStep("rate");
    markAnswered();
    if (PhoneUtility::inAppReviewAvailable() && isFirstRate) {
        PhoneUtility::requestReview();
    } else {
        PhoneUtility::openApplicationInStore(true);
    }
    finish();
}

// Forced: the answer has been given, so even a quick one must not leave the question open.
void RateUsWindow::finish() {
    onRate();
    close(true, true);
}

} // namespace tw
