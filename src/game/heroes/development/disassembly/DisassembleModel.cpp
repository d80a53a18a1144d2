/*
 * Answers which heroes can be consumed or can receive, and carries the two server orders of a
 * disassembly. A price request has no callback: its terms arrive as a change of the player's state
 * under `heroes.devoured`, and `onDevouredChanged` looks them up by the last pair asked about. The
 * devour order itself reports through `onDone`. The lists and counts are computed afresh from the
 * current state and library on each call, so nothing here needs refreshing after a hero changes.
 */
#include "game/heroes/development/disassembly/DisassembleModel.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/pvp/Defenders.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IClientWithUI.h"
#include "game/server/requests/HeroRequests.h"

namespace tw {
namespace {

// Tuples compare from left to right, so rarity decides first and the id only breaks ties: (1, 9,
// "z") comes before (2, 1, "a").
List<Ptr<PlayerHero>> sorted(List<Ptr<PlayerHero>> heroes) {
    heroes.sortBy(
        [](const Ptr<PlayerHero>& hero) { return std::tuple(hero->goHero->Rarity, hero->goHero->Faction, hero->id); });
    return heroes;
}

} // namespace

DisassembleModel::DisassembleModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                   Ptr<IHeroCollectionModel> heroCollection, Ptr<IHeroesLibrary> heroesLibrary)
    : ServerModel(log, server, true),
      _playerState(playerState),
      _heroCollection(heroCollection),
      _heroesLibrary(heroesLibrary) {
    handleUserState<&DisassembleModel::onDevouredChanged>("heroes.devoured");
    _heroCollection->onHeroUpdated += bindWeak(this, &DisassembleModel::forwardHeroUpdate);
}

void DisassembleModel::forwardHeroUpdate(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    onHeroUpdated(before, after);
}

// The pair is stored before the message goes out, because the handler of the answer builds its
// lookup key from these two fields.
void DisassembleModel::getPrepareCard(const std::string& receiverId, const std::string& victimId) {
    _lastDevourTo = receiverId;
    _lastDevourFrom = victimId;
    _server->sendMessage(SMDevourPrepare(receiverId, victimId));
}

void DisassembleModel::onDevouredChanged() {
    if (const auto terms = _playerState->state()->heroes->devoured.get(_lastDevourTo + ":" + _lastDevourFrom)) {
        OnDevourcePrepare(terms);
    }
}

// The screen plays its effects and empties the victim's side only once the server has done it, so the order waits for
// its answer and tells a refusal apart.
void DisassembleModel::setDevour(const std::string& receiverId, const std::string& victimId, Action<bool> onDone) {
    // Both callbacks go through `callIfSet`, since `onDone` may be left empty. A refusal is
    // already shown to the player here, so the caller only has to restore its own state.
    const auto succeeded = [onDone](const std::string&, const Json&) { onDone.callIfSet(true); };
    const auto refused = [onDone](const std::string& error) {
        MessageBoxWindow::showRefusal(error);
        onDone.callIfSet(false);
    };
    // The pay button waits for the answer: one that the server runs and loses is given up, and the way back brings
    // both heroes as the server has them.
    _server->sendMessage(SMDevourHero(receiverId, victimId), succeeded, refused, true, {},
                         service<IClientWithUI>()->answerBound());
}

List<Ptr<PlayerHero>> DisassembleModel::taketoDisassebleCard() const {
    return sorted(_heroCollection->heroes().filter(PlayerHeroExtension::isToDisassemble));
}

// Only victims are checked against other uses; a hero who defends or is asked for in a clan
// request may still receive cards.
List<Ptr<PlayerHero>> DisassembleModel::takefromDisassebleCard() const {
    return sorted(_heroCollection->heroes().filter([this](const Ptr<PlayerHero>& hero) {
        return PlayerHeroExtension::isFromDisassemble(hero) && !isNeededElsewhere(hero->id);
    }));
}

// True if the hero is in the defending team or a clan request asks for that hero's cards. A player
// without defenders or a clan passes that half of the test, and empty entries are skipped.
bool DisassembleModel::isNeededElsewhere(const std::string& heroId) const {
    const Ptr<GOPlayer> player = _playerState->state();
    const auto defends = [&](const Ptr<PlayerHero>& defender) { return defender && defender->id == heroId; };
    const auto asksForCards = [&](const Ptr<GOClanRequestInfo>& request) {
        return request && request->data && request->data->hero == heroId;
    };
    return (player->defenders && player->defenders->team.any(defends)) ||
           (player->clan && player->clan->requests.values().any(asksForCards));
}

// The comparison is strict: with a minimum of 5, five matching heroes are not enough and six are.
bool DisassembleModel::canDisassemble() const {
    const List<Ptr<PlayerHero>> heroes = _playerState->state()->heroes->by_id.values();
    return heroes.countIf(PlayerHeroExtension::isToDisassemble) > minCountDisassemble();
}

int DisassembleModel::minCountDisassemble() const {
    return _heroesLibrary->devour->min_collection_size;
}

int DisassembleModel::minWarningCount() const {
    return _heroesLibrary->devour->warning_count;
}

} // namespace tw
