/*
 * Collects the answers of the registered partner sources and chooses one partner from them.
 * Sources and answers live in one shared `Partners` record, which the static methods read and
 * change. Each answer is cleaned, stored and reported as a start-up step, and the choice is worked
 * out afresh from the stored answers whenever it is asked for. Register the sources before asking:
 * with none, the choice is already "Viral".
 */
#include "game/platform/PartnerHelper.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/model/IGameModel.h"
#include "game/platform/IPartnerSource.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/SharedState.h"
#include "game/server/IServer.h"

namespace tw {
namespace {

constexpr std::string_view StartPhrase = PartnerHelper::StartPhrase;
constexpr std::string_view EndPhrase = PartnerHelper::EndPhrase;
constexpr char kPartnerFile[] = "partner";

// Reduces an answer to the bare partner. "none" in any letter case becomes empty, and text between
// the markers is cut out: in "utm=StartPartner_north_EndPartner" the name starts at 17 and ends at
// 22, giving "north".
std::string normalized(const std::string& answer) {
    if (text::equalsIgnoreCase(answer, "none")) {
        return {};
    }
    const std::size_t marker = answer.find(StartPhrase);
    const std::size_t end = answer.find(EndPhrase);
    const std::size_t start = marker + StartPhrase.size();
    // Markers that overlap, or come in the wrong order, mark nothing: the text stays whole.
    const bool marked = marker != std::string::npos && end != std::string::npos && start <= end;
    return marked ? answer.substr(start, end - start) : answer;
}

struct Partners : virtual Object {
    // Answers are stored by partner name, so each source needs a name of its own; two sharing one
    // would leave the counts unequal.
    bool isAllPartnersReceived() const { return results.count() == sources.count(); }

    bool isPriorityPartnerReceived() const {
        // An empty answer counts as received, since only the presence of an entry is checked.
        return sources.all(
            [this](const auto& source) { return !source->priority() || results.contains(source->partnerName()); });
    }

    std::string choose() const {
        if (!isPriorityPartnerReceived()) {
            return {};
        }
        // Priority sources win wherever they stand in the list. Other sources need not all have
        // answered, so the choice can still change when one earlier in the list answers later.
        for (const bool priority : {true, false}) {
            const auto ofKind = [priority](const Ptr<IPartnerSource>& source) {
                return source->priority() == priority;
            };
            if (const std::string answer = PartnerHelper::getPartnerFromSource(sources.filter(ofKind));
                !answer.empty()) {
                return answer;
            }
        }
        // "Viral" means that all sources have answered and none named a partner. Before that,
        // empty means that the choice is still open.
        return isAllPartnersReceived() ? "Viral" : "";
    }

    void partnerReceived(const Ptr<IPartnerSource>& source, const std::string& answer) {
        source->onPartnerReceived -= bindWeak(this, &Partners::partnerReceived);
        const std::string partner = normalized(answer);
        // Stored before the check below, which must count this answer too.
        results.set(source->partnerName(), partner);
        InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_partner_received,
                                  {"source/pd", source->partnerName(), "partner/s", partner});
        // If the login ran before the last answer came, it is repeated now, unless the partner has
        // already been told. The result of this second login is ignored.
        if (!partnerSended && socialAuthenticated && isAllPartnersReceived()) {
            service<IServer>()->socialAuthentication(
                false, [](const auto&) {}, [](const auto&) {});
        }
    }

    List<Ptr<IPartnerSource>> sources;
    StringMap<std::string> results;
    bool partnerSended = false;
    bool socialAuthenticated = false;
};

Partners& partners() {
    return sharedState<Partners>();
}

} // namespace

TW_FIELDS(PartnerHelper::SavedPartner, partner);

void PartnerHelper::addNewPartner(const Ptr<IPartnerSource>& source) {
    partners().sources.push_back(source);
    source->onPartnerReceived += bindWeak(&partners(), &Partners::partnerReceived);
}

std::string PartnerHelper::partner() {
    const std::string partner = partners().choose();
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    // Only the first partner chosen goes into the file; a later change of choice does not
    // overwrite it.
    if (!partner.empty() && !storage->fileExists(kPartnerFile)) {
        storage->writeText(kPartnerFile, partner);
    }
    return partner;
}

// Sources that have not answered and those with an empty answer are both passed over.
std::string PartnerHelper::getPartnerFromSource(const List<Ptr<IPartnerSource>>& sources) {
    for (const Ptr<IPartnerSource>& source : sources) {
        if (std::string answer = partners().results.get(source->partnerName()); !answer.empty()) {
            return answer;
        }
    }
    return {};
}

bool PartnerHelper::isNewPartner(const std::string& partner) {
    const Ptr<SavedPartner> saved = service<IGameModel>()->localLoad<SavedPartner>(PartnerFilePath);
    return !saved || saved->partner != partner;
}

void PartnerHelper::writeNewPartner(const std::string& partner) {
    const auto saved = make<SavedPartner>();
    saved->partner = partner;
    service<IGameModel>()->localSave(saved, PartnerFilePath);
}

// Each check calls `partner()`, so waiting can also write the partner file. The timeout is rounded
// to whole milliseconds: 0.4 becomes 0 and is then raised to 1.
Ptr<ICoroutineInstruction> PartnerHelper::waitForPartner(float timeout) {
    // A timeout of 0 would mean none at all to the wait object.
    return make<WaitForCondition>([] { return !partner().empty(); }, std::max<std::int64_t>(1, std::llround(timeout)));
}

bool PartnerHelper::isPriorityPartnerReceived() {
    return partners().isPriorityPartnerReceived();
}

bool PartnerHelper::isAllPartnersReceived() {
    return partners().isAllPartnersReceived();
}

bool PartnerHelper::socialAuthenticated() {
    return partners().socialAuthenticated;
}

bool PartnerHelper::partnerSended() {
    return partners().partnerSended;
}

void PartnerHelper::setSocialAuthenticated(bool authenticated) {
    partners().socialAuthenticated = authenticated;
}

void PartnerHelper::setPartnerSended(bool sent) {
    partners().partnerSended = sent;
}

} // namespace tw
