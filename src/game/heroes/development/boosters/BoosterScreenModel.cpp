/*
 * Opens boosters on the server and turns the answer into a BoosterWrapper that a screen can
 * present. openBooster() notes how many the player holds, sends the request with the reward
 * deferred, then lets checkTaken() compare the count and readAnswer() build the wrapper. The
 * reward handle travels with that wrapper, and whoever receives it must dispose of it; when the
 * answer cannot be read, it is disposed of here and the error callback runs instead.
 */
#include "game/heroes/development/boosters/BoosterScreenModel.h"

#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/IGameEffects.h"
#include "game/heroes/development/boosters/BoosterScreenWaiter.h"
#include "game/server/Quern.h"
#include "game/server/requests/StoreRequests.h"

namespace tw {
namespace {

constexpr char kParseError[] = "parse_error";

// Only "exp" is required, and a gain without an integer there gives nothing. The other two fall
// back to zero: a gain of exp 30 and bonus_exp 10 becomes added 30, bonusCount 10, baseCount 0.
std::optional<BoosterHero> parseHero(const std::string& id, const Json& gain, bool isNew) {
    const Json exp = ObjectUtils::getDictionaryField(gain, "exp");
    if (!exp.isInteger()) {
        return std::nullopt;
    }
    return BoosterHero{.id = id,
                       .added = exp.asInt(),
                       .bonusCount = ObjectUtils::getDictionaryField(gain, "bonus_exp").intOr(0),
                       .baseCount = ObjectUtils::getDictionaryField(gain, "base_exp").intOr(0),
                       .isNew = isNew};
}

} // namespace

BoosterScreenModel::BoosterScreenModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                       Ptr<IHeroesLibrary> heroesLibrary, Ptr<ISimpleLibrary<Booster>> boosterLibrary)
    : ServerModel(log, server),
      _playerState(playerState),
      _heroesLibrary(heroesLibrary),
      _boosterLibrary(boosterLibrary) {}

Ptr<PlayerHero> BoosterScreenModel::heroFromInventory(const std::string& heroId) const {
    const Ptr<PlayerHeroes> heroes = _playerState->state()->heroes;
    if (!heroes) {
        _log->LogError(LogTag, "Inconsistent player state!");
        return nullptr;
    }
    const Ptr<PlayerHero> hero = heroes->by_id.get(heroId);
    // A copy, because callers change it: the presenter subtracts experience from the hero it gets,
    // which must not reach the player's state. A hero the player does not own gives null.
    return hero ? PlayerHeroExtension::copy(hero) : nullptr;
}

Ptr<BoosterWrapper> BoosterScreenModel::getBoosterWrapper(const std::string& boosterId) {
    const auto booster = make<BoosterWrapper>();
    booster->boosterId = boosterId;
    return booster;
}

void BoosterScreenModel::showArrived(List<Ptr<BoosterWrapper>> boosters) {
    IoCHelper::instantiate<BoosterScreenWaiter>()->init(std::move(boosters));
}

int BoosterScreenModel::heldCount(const std::string& boosterId) const {
    const Ptr<PlayerInventory> inventory = _playerState->state()->inventory;
    // A player state without an inventory counts as holding none.
    return inventory ? inventory->by_type.get("booster").get(boosterId) : 0;
}

// An answer that opens a chest and says that the player holds as many as before has not been told as it happened: the
// chests that its reward seems to hold are none, and nobody would show them or release the input that they hold.
void BoosterScreenModel::checkTaken(const std::string& boosterId, int heldBefore, const Json& userMessage) {
    bool told = false;
    for (const JsonMember& chest : ObjectUtils::firstByPath(userMessage, "inventory.by_type.booster").members()) {
        told = told || MergeObject::getFieldName(chest.key) == boosterId;
    }
    // The count is read from the player state, so this needs the answer to be merged there before
    // it runs. With 3 held before, 2 now is a normal opening. Still 3, with the booster named in
    // the answer, goes on to the error and the resynchronisation.
    if (!told || heldCount(boosterId) < heldBefore) {
        return;
    }
    _log->LogErrorFormat(LogTag, "The answer to opening the booster {0} did not take it", boosterId);
    const Ptr<IRecompenseAccruer> accruer = service<IRecompenseAccruer>();
    if (!std::exchange(accruer->boosterHandlers(), {}).empty()) {
        service<IGameEffects>()->unblockInput(BlockSender::BoosterScreen);
    }
    service<IGameModel>()->resynchronise("a booster was opened and not taken");
}

void BoosterScreenModel::openBooster(const std::string& boosterId, OnOpened onDone, OnError onError) {
    // Read before the request goes out and captured by value, since the state has changed by the
    // time the answer comes.
    const int heldBefore = heldCount(boosterId);
    const IRecompenseAccruer::OnDiffAndHandle onAnswer =
        bind(this, [this, boosterId, heldBefore, onDone, onError](const Json& userMessage,
                                                                  const Ptr<RecompenseHandle>& handle) {
            checkTaken(boosterId, heldBefore, userMessage);
            if (const Ptr<BoosterWrapper> opened = readAnswer(boosterId, userMessage)) {
                opened->handle = handle;
                onDone.callIfSet(opened);
                return;
            }
            // No screen will show this reward, so nobody else would release it to the wealth display.
            handle->Dispose();
            Quern::SendErrorToQuern("BoosterScreenError", {"Error", "Index ", "5", kParseError});
            _log->LogErrorFormat(LogTag, "Can't parse heroes from the booster {0}", boosterId);
            onError.callIfSet(kParseError);
        });
    service<IRecompenseAccruer>()->sendWithDeferredAccrue(SMBoosterOpen(boosterId), onAnswer, onError, true);
}

void BoosterScreenModel::openBooster(const Ptr<BoosterWrapper>& booster, OnOpened onDone, OnError onError) {
    const auto fill = [booster, onDone](const Ptr<BoosterWrapper>& opened) {
        // The presenter's routine polls isOpened on the very wrapper it passed in, so the result
        // is loaded into that object and not handed back as a new one.
        booster->load(*opened);
        onDone.callIfSet(booster);
    };
    openBooster(booster->boosterId, fill, onError);
}

Ptr<BoosterWrapper> BoosterScreenModel::readAnswer(const std::string& boosterId, const Json& userMessage) {
    const std::optional<List<BoosterHero>> heroes = parseHeroes(userMessage);
    if (!heroes) {
        return nullptr;
    }
    const Ptr<BoosterWrapper> opened = getBoosterWrapper(boosterId);
    opened->isOpened = true;
    opened->heroes = heroes.value();
    opened->avatar_template = parseAvatar(userMessage);

    const Ptr<Booster> entry = _boosterLibrary->itemById(boosterId);
    if (entry && entry->client) {
        opened->chestId = entry->client->chest_type;
        opened->imitateBoosterId = entry->client->imitate;
        opened->available_item_tiers = entry->client->available_item_tiers;
    } else {
        // Not a failure of the opening: the wrapper goes out without a chest type or a look-alike,
        // and the presenter then falls back to the booster's own id.
        _log->LogErrorFormat(LogTag, "The catalogue has no look for the booster {0}", boosterId);
    }
    return opened;
}

// The paths "heroes.+by_id", "heroes.by_id" and "avatar.+available" are taken exactly, merge marks and all: an added
// hero and a changed one are told apart by them. Only the keys inside a hero's gain may carry marks of their own.
std::optional<List<BoosterHero>> BoosterScreenModel::parseHeroes(const Json& userMessage) const {
    const Json& added = userMessage["heroes"]["+by_id"];
    const Json& changed = userMessage["heroes"]["by_id"];
    // Added heroes go in first, so an id in both maps keeps its gain from the added one and counts
    // as new. With a: 30 added and a: 5, b: 10 changed, the result is a with 30, new, and b with
    // 10, not new.
    Json gains = Json::object();
    for (const Json& source : {added, changed}) {
        for (const auto& [id, gain] : source.members()) {
            if (!gains.contains(id)) {
                gains.set(id, gain);
            }
        }
    }
    List<BoosterHero> heroes;
    for (const auto& [id, gain] : gains.members()) {
        const std::optional<BoosterHero> hero = parseHero(id, gain, added.contains(id));
        if (!hero) {
            // One unreadable hero rejects the whole answer, so a chest is not shown with some of
            // its heroes missing.
            return std::nullopt;
        }
        heroes.push_back(hero.value());
    }
    // The order matters beyond display: the presenter looks for a power-up offer for the first
    // hero only. A hero without a template ranks as common.
    heroes.sortBy([this](const BoosterHero& hero) {
        const Ptr<GOHeroTemplate> heroTemplate = _heroesLibrary->heroById(hero.id);
        return heroTemplate ? heroTemplate->rarity : GOHeroRarity::common;
    });
    return heroes;
}

Ptr<AvatarTemplate> BoosterScreenModel::parseAvatar(const Json& userMessage) const {
    const List<std::string> ids = userMessage["avatar"]["+available"].keys();
    // Only the first avatar is used. Null marks a chest without one, and the presenter then goes
    // on to currency and heroes.
    return ids.empty() || ids.front().empty() ? nullptr : _avatarLibrary->itemById(ids.front());
}

} // namespace tw
