/*
 * Works out which gear the player owns, wears, can craft or can fuse, and sends the requests that
 * change it. Hero slots and inventory ids become wrappers, which get a template first and then a
 * status from updateStatus. Crafting is judged by a trial reservation on a copy of the cached
 * stock. Inventory changes come back as diffs, and onInventoryChanged brings the cache up to date
 * before it tells listeners. A wrapper's status is a snapshot that holds until updateStatus runs
 * on it again.
 */
#include "game/heroes/development/gear/GearModel.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/heroes/development/gear/GearCache.h"
#include "game/server/IClientWithUI.h"
#include "game/server/requests/HeroRequests.h"

#include <set>

namespace tw {
namespace {

/// The item id of a slot that the hero does not have.
constexpr char kNoSuchSlot[] = "none";
constexpr char kPaintRefusedKey[] = "error/purchase/general";

// Looks at the first skill of the book's tier alone and ignores case. A book without a tier or
// skills teaches nothing, so it is never excluded.
bool teaches(const GearWrapper& book, const std::string& ability) {
    const Ptr<TierData> tier = book.templateTier();
    return tier && !tier->skill.empty() && text::equalsIgnoreCase(tier->skill.entryAt(0).first, ability);
}

/// The hero's own, not one that a book has taught it.
std::string passiveAbilityName(const GOHero& hero) {
    // A hero without a passive of its own gives an empty name, which matches no named skill, so no
    // such book is left out for it.
    const Ptr<GOHeroAbility> passive = hero.PassiveAbility();
    return passive && !passive->IsExtraAbility ? passive->AbilityName : "";
}

auto hasStatus(GearStatus status) {
    return [status](const Ptr<GearWrapper>& gear) { return gear->status == status; };
}

/// The owned inventory ids that a changed key contains, in the inventory's order. A key is short and the inventory can
/// be long, so the key's pieces are looked up, unless the inventory is the smaller of the two.
List<std::string> idsWithin(std::string_view key, const StringMap<int>& owned) {
    // A key of n characters has n(n+1)/2 non-empty pieces, plus the empty one: 10 characters give
    // 56. With 56 owned ids or fewer, testing each id against the key takes no more steps.
    const std::size_t pieces = key.size() * (key.size() + 1) / 2 + 1;
    if (pieces >= owned.size()) {
        return owned.keys().filter([&](const std::string& id) { return text::contains(key, id); });
    }
    // The set drops repeats, since an id can occur more than once in a key, and its ascending
    // positions give the same order as the filter above.
    std::set<int> positions;
    for (std::size_t start = 0; start <= key.size(); ++start) {
        for (std::size_t end = start; end <= key.size(); ++end) {
            if (const int position = owned.indexOf(key.substr(start, end - start)); position >= 0) {
                positions.insert(position);
            }
        }
    }
    List<std::string> ids;
    for (const int position : positions) {
        ids.push_back(owned.entryAt(position).first);
    }
    return ids;
}

// Reads each template without a test, so callers must set it first. Within one id the negated tier
// puts the highest first, which gearDict relies on.
void sortForInventory(IGearModel::Wrappers& items) {
    items.sortBy([](const Ptr<GearWrapper>& item) { return std::tuple(item->template_->type, item->id, -item->tier); });
}

// Null stands for a tier that is missing, has no craft or has an empty recipe, so callers need a
// single test.
Ptr<GearDataWithCount> firstIngredient(const Ptr<TierData>& tier) {
    return tier && tier->craft && !tier->craft->reciped().empty() ? tier->craft->reciped().front() : nullptr;
}

/// Gems, books and paints are merged into their next tier, where gear is crafted at its own.
int tierToCraft(const GearWrapper& gear) {
    const Ptr<GearDataWithCount> ingredient = firstIngredient(gear.templateNextTier());
    // A tier 2 gem whose tier 3 recipe starts with that same gem at tier 2 gives 3. Plain gear
    // keeps its own tier even if its recipe looks like that.
    const bool merges = ingredient && gear.template_->type != GOInventoryType::gear_item &&
                        ingredient->item_id == gear.id && ingredient->tier == gear.tier;
    return merges ? gear.tier + 1 : gear.tier;
}

} // namespace

GearModel::GearModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                     Ptr<IHeroesLibrary> heroesLibrary, Ptr<IGOHeroFactory> heroFactory,
                     Ptr<ISimpleLibrary<GearTemplate>> gearLibrary,
                     Ptr<ISimpleLibrary<HeroGearTemplate>> heroGearLibrary)
    : ServerModel(log, server, true),
      _playerState(playerState),
      _heroesLibrary(heroesLibrary),
      _heroFactory(heroFactory),
      _gearLibrary(gearLibrary),
      _heroGearLibrary(heroGearLibrary),
      _cache(make<GearCache>()) {
    // The cache is filled before tracking starts, so the first diff is applied to a complete
    // stock.
    _cache->CreateCache(_playerState);
    stateChangeTrack("inventory.by_type.gear", bindWeak(this, &GearModel::onInventoryChanged));
}

int GearModel::maxGearLevel() const {
    return _heroesLibrary->maxGearLevel;
}

// A missing inventory or gear map gives a shared empty map, so callers can loop or look up without
// a test. The result refers into the player document, which may get a whole new map, so use it at
// once and don't store it.
const StringMap<int>& GearModel::ownedGear() const {
    static const StringMap<int> nothing;
    const Ptr<PlayerInventory> inventory = _playerState->state()->inventory;
    const StringMap<int>* gear = inventory ? inventory->by_type.find(Inventory::Gear) : nullptr;
    return gear ? *gear : nothing;
}

// Gives null for an empty id without asking the library, so the result needs a test before use.
Ptr<GearTemplate> GearModel::templateOf(const std::string& id) const {
    return id.empty() ? nullptr : _gearLibrary->itemById(id);
}

// An owned hero is returned as the object in the player state, not as a copy, so a change made to
// it shows wherever that object is used. Other ids get an empty hero from the factory.
Ptr<GOHero> GearModel::battleHero(const std::string& heroId) const {
    const Ptr<PlayerHero> owned = _playerState->state()->heroes->by_id.get(heroId);
    return owned ? owned->goHero : _heroFactory->getEmptyHero(heroId);
}

// The status comes last because it may depend on the template. Ingredients are wrapped without
// one: computing it would start another craft check inside the one already running.
Ptr<GearWrapper> GearModel::wrapGear(const Ptr<GearData>& data, int slot, bool withStatus) {
    const auto gear = make<GearWrapper>(data);
    gear->template_ = templateOf(gear->id);
    gear->slot = slot;
    if (withStatus) {
        updateStatus(gear);
    }
    return gear;
}

IGearModel::Wrappers GearModel::wrapHeroGear(const Ptr<GOHero>& hero) {
    Wrappers wrapped;
    for (const Ptr<GearData>& data : hero->Gear) {
        // The count is taken before the push, so it equals the index of this piece: the first gets
        // slot 0.
        wrapped.push_back(wrapGear(data, wrapped.count(), true));
        wrapped.back()->heroCritChance = hero->BaseCritChanceFloat();
    }
    // The hero keeps the same wrappers that the caller receives, so a later status update is seen
    // through both.
    hero->GearWrapped = wrapped;
    return wrapped;
}

// Gems teach no ability, so nothing is excluded when the stock for an empty slot is counted.
IGearModel::Wrappers GearModel::wrapHeroGems(const Ptr<GOHero>& hero) {
    hero->GemsWrapped = wrapSpecialSlots(*hero, hero->Gems, GOInventoryType::gear_gem, {});
    return hero->GemsWrapped.value();
}

IGearModel::Wrappers GearModel::wrapHeroSkillBooks(const Ptr<GOHero>& hero) {
    Wrappers books =
        wrapSpecialSlots(*hero, hero->Skillbooks, GOInventoryType::gear_skillbook, passiveAbilityName(*hero));
    // The hero's own passive matters twice: the call above leaves such books out of the count for
    // empty slots, and this one drops those already sitting in a slot.
    excludeExistAbility(books, hero);
    hero->SkillbooksWrapped = books;
    return books;
}

void GearModel::excludeExistAbility(Wrappers& books, const Ptr<GOHero>& hero) const {
    const std::string ability = passiveAbilityName(*hero);
    books.removeIf([&](const Ptr<GearWrapper>& book) { return teaches(*book, ability); });
}

// The item id decides among three cases: an empty id is an open slot, the "none" id is a slot the
// hero lacks and is skipped, and the rest are worn items. The slot number is the index in the
// hero's own list, so it can differ from the position in the result: if slot 1 of three is
// skipped, the result holds slots 0 and 2.
IGearModel::Wrappers GearModel::wrapSpecialSlots(const GOHero& hero, const List<Ptr<GearData>>& slots,
                                                 GOInventoryType type, const std::string& excludedAbility) {
    Wrappers wrapped;
    for (int slot = 0; slot < slots.count(); ++slot) {
        const Ptr<GearData>& data = slots[slot];
        if (data->item_id.empty()) {
            const auto empty = make<GearWrapper>("", slot);
            // An open slot gets a blank template that carries just the type, because updateStatus
            // tells it by the missing id together with a template and reads the type to pick the
            // stock.
            empty->template_ = make<GearTemplate>();
            empty->template_->type = type;
            empty->slot = slot;
            updateStatus(empty, excludedAbility);
            wrapped.push_back(empty);
        } else if (data->item_id != kNoSuchSlot) {
            wrapped.push_back(wrapGear(data, slot, true));
            wrapped.back()->heroCritChance = hero.BaseCritChanceFloat();
        }
    }
    return wrapped;
}

// The order of the tests sets the rank: equipped wins over obtained, and obtained over craftable.
// An item that the inventory does not list keeps the count it came with.
void GearModel::updateStatus(const Ptr<GearWrapper>& gear, const std::string& excludedAbility) {
    const bool isEmptySlot = gear->id.empty() && gear->template_;
    gear->count = isEmptySlot ? countForEmptySlot(gear->template_->type, excludedAbility)
                              : ownedGear().get(gear->inventoryId, gear->count);
    // A recipe ingredient carries its own quantity; other items need one. An ingredient that needs
    // 3 with 2 owned is not obtained, but is craftable now if the third can be made.
    const Ptr<GearDataWithCount> ingredient = gear->data.as<GearDataWithCount>();
    gear->required = ingredient ? ingredient->count : 1;

    // Starts as an empty price that the craft check adds to; the sum ends up in the wrapper's
    // craftPrice.
    Ptr<RecompenseHelper> price = make<RecompenseHelper>();
    if (gear->data && gear->data->equipped == 1) {
        gear->status = GearStatus::Equipped;
    } else if (gear->count >= gear->required) {
        gear->status = GearStatus::Obtained;
    } else if (gear->craftable() && canCraftOrHas(gear, price, false)) {
        gear->status = GearStatus::CraftableNow;
    } else {
        gear->status = GearStatus::None;
    }
}

// Counts copies rather than kinds: two usable books with 3 and 2 copies give 5. Gems count without
// a look at their templates, while a book needs a known template with tiers and must not teach the
// excluded ability. A type other than gems is counted from the skill books.
int GearModel::countForEmptySlot(GOInventoryType type, const std::string& excludedAbility) const {
    const bool wantsGem = type == GOInventoryType::gear_gem;
    const GearCacheContainer* stock =
        _cache->GetAllGearCollectionOfType(wantsGem ? GearCacheType::Gems : GearCacheType::SkillBooks);
    if (!stock) {
        return 0;
    }
    const auto isUsableBook = [&](const std::string& inventoryId) {
        const auto book = make<GearWrapper>(inventoryId);
        book->template_ = templateOf(book->id);
        return book->template_ && !book->template_->tier.empty() && !teaches(*book, excludedAbility);
    };
    int total = 0;
    for (const auto& [inventoryId, count] : *stock) {
        total += wantsGem || isUsableBook(inventoryId) ? count : 0;
    }
    return total;
}

// Tells whether the item is at hand or can be made, using a copy of its cache group so that the
// trial takes nothing from the real stock. Ingredients are sought in that same group. With
// forceCraftOne the copies already owned are struck out first, so the answer and the price are for
// making a new one.
bool GearModel::canCraftOrHas(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price, bool forceCraftOne) {
    const GearCacheContainer* owned = _cache->GetAllGearCollectionOfType(_cache->GearNameToType(gear->inventoryId));
    GearCacheContainer stock = owned ? *owned : GearCacheContainer();
    if (forceCraftOne) {
        stock.erase(gear->inventoryId);
    }
    const bool possible = reserve(*gear, forceCraftOne ? 1 : gear->required, stock, price);
    // Stored even when crafting is impossible; it then covers just the steps reached before
    // something ran short.
    gear->craftPrice = price;
    return possible;
}

// Takes what the stock has and crafts the rest one by one, calling itself for each ingredient.
// With 3 needed and 1 in stock, two rounds follow, and each adds the craft price and reserves one
// set of ingredients. The stock is shared by the whole recursion, so a copy used in one branch is
// not counted again in another. Recipes must not lead back to themselves, or the recursion would
// not end. On false, stock and price keep what was already changed, so the stock must be a
// throwaway copy.
bool GearModel::reserve(const GearWrapper& target, int quantity, GearCacheContainer& stock,
                        Ptr<RecompenseHelper>& price) {
    const int taken = std::min(stock.get(target.inventoryId), quantity);
    stock[target.inventoryId] -= taken;
    for (int missing = quantity - taken; missing > 0; --missing) {
        if (!target.craftable()) {
            return false;
        }
        const Ptr<TierData::Craft> craft = target.templateTier()->craft;
        price = price + craft->price;
        for (const Ptr<GearDataWithCount>& ingredient : craft->reciped()) {
            if (!reserve(*wrapGear(ingredient, GearWrapper::NoSlot, false), ingredient->count, stock, price)) {
                return false;
            }
        }
    }
    return true;
}

// Merging is judged by the first ingredient of the next tier alone: if it asks for 3, then 3 owned
// are enough. The price is filled in even when there are too few, and is null when the next tier
// has no recipe.
bool GearModel::canCraftGems(const Ptr<GearWrapper>& gear, Ptr<RecompenseHelper>& price) const {
    const Ptr<TierData> next = gear->templateNextTier();
    const Ptr<GearDataWithCount> ingredient = firstIngredient(next);
    price = ingredient ? next->craft->price : nullptr;
    return ingredient && gear->count >= ingredient->count;
}

// Sums up a whole set in one status. Below the top level, a set with everything equipped counts as
// Equipped; at the top level the same set passes the later tests too and ends as None. Otherwise a
// single obtained piece outranks any number of craftable ones.
GearStatus GearModel::gearStatus(const Wrappers& gear, int gearLevel) const {
    if (!gear.empty() && gearLevel != maxGearLevel() && gear.all(hasStatus(GearStatus::Equipped))) {
        return GearStatus::Equipped;
    }
    if (gear.any(hasStatus(GearStatus::Obtained))) {
        return GearStatus::Obtained;
    }
    return gear.any(hasStatus(GearStatus::CraftableNow)) ? GearStatus::CraftableNow : GearStatus::None;
}

// The level must be strictly below the top: with a maximum of 12, level 11 can fuse and 12 cannot.
// A hero with no wrapped gear can't fuse either.
bool GearModel::canFuse(int gearLevel, const Wrappers& gear) const {
    return !gear.empty() && gear.all(hasStatus(GearStatus::Equipped)) && gearLevel < maxGearLevel();
}

IGearModel::Wrappers GearModel::inventory(GOInventoryType mask) {
    Wrappers items;
    for (const auto& [inventoryId, count] : ownedGear()) {
        if (count < 1) {
            continue;
        }
        const auto item = make<GearWrapper>(inventoryId);
        item->template_ = templateOf(item->id);
        // Ids without a template in the library are left out, so each returned wrapper has one, as
        // the sorting below requires.
        if (item->template_ && hasGearType(mask, item->template_->type)) {
            updateStatus(item);
            items.push_back(item);
        }
    }
    sortForInventory(items);
    return items;
}

// Lists each library item of the type, owned or not, shown at its first tier. No status is
// computed here, so callers should not rely on one.
IGearModel::Wrappers GearModel::gearDict(GOInventoryType type) {
    const Wrappers owned = inventory(type);
    Wrappers items;
    for (const std::string& id : _gearLibrary->keys()) {
        const Ptr<GearTemplate> itemTemplate = templateOf(id);
        if (itemTemplate->type != type) {
            continue;
        }
        // Tier keys are text; an item without tiers, or with a key that is not a number, is shown
        // at tier 1.
        const std::string firstTier = itemTemplate->tier.empty() ? "" : itemTemplate->tier.entryAt(0).first;
        const auto item = make<GearWrapper>(id, text::tryParseInt(firstTier).value_or(1));
        // The owned list is sorted with the highest tier first, so the match is the best one
        // owned: 2 copies at tier 3 and 5 at tier 1 give a count of 2.
        const Ptr<GearWrapper> best = owned.find([&](const Ptr<GearWrapper>& other) { return other->id == id; });
        item->template_ = itemTemplate;
        item->count = best ? best->count : 0;
        items.push_back(item);
    }
    sortForInventory(items);
    return items;
}

// The id and the tier must both match a slot. A hero is added once for each level that uses the
// item, so one that needs it at two levels appears twice.
List<Ptr<GOHero>> GearModel::suitableHeroes(const Ptr<GearWrapper>& gear) {
    const auto isThisItem = [&](const Ptr<GearData>& slot) {
        return slot->item_id == gear->id && slot->tier == gear->tier;
    };
    List<Ptr<GOHero>> heroes;
    for (const std::string& heroId : _heroGearLibrary->keys()) {
        for (const Ptr<TierData>& level : _heroGearLibrary->itemById(heroId)->tier.values()) {
            if (level->slots.any(isThisItem)) {
                heroes.push_back(battleHero(heroId));
            }
        }
    }
    return heroes;
}

// The equipment requests wait for nothing: their effects come back as changes of the player document. Only a refusal
// is shown, so that a tap the server turns down does not pass in silence.
void GearModel::heroAddGear(const std::string& heroId, int slot, GOInventoryType type, const std::string& inventoryId) {
    _server->sendMessage(SMHeroAddGear(heroId, slot, type, inventoryId), UserDiffReceiver(),
                         MessageBoxWindow::refusalNotice());
}

void GearModel::heroAddColor(const std::string& heroId, int slot, GOInventoryType type,
                             const std::string& inventoryId) {
    // The hero must be one the player owns, since its paint is read from the player state without
    // a test.
    const Ptr<PlayerHero> hero = _playerState->state()->heroes->by_id.at(heroId);
    const bool clearsSlot = Inventory::GeneralId(inventoryId).empty();
    // A worn paint is taken off by its own request before the new one is sent, and that order must
    // stay. Clearing a slot sends the removal alone, and painting a bare slot sends the addition
    // alone.
    if (clearsSlot || (hero->paint.hasIndex(slot) && hero->paint[slot]->equipped == 1)) {
        // When a new paint follows, its own request tells of a refusal: one message for the player's one tap.
        const ErrorReceiver onRefused = clearsSlot ? MessageBoxWindow::refusalNotice() : ErrorReceiver();
        _server->sendMessage(SMHeroRemoveGear(heroId, slot, type, destoryGearType::gear_destroy), UserDiffReceiver(),
                             onRefused);
    }
    if (!clearsSlot) {
        heroAddGear(heroId, slot, type, inventoryId);
    }
}

// Destroying and extracting take the same path and differ just in the mode sent to the server.
void GearModel::heroDestroyGear(const std::string& heroId, int slot, GOInventoryType type) {
    removeGear(heroId, slot, type, destoryGearType::gear_destroy);
}

void GearModel::heroExtractGear(const std::string& heroId, int slot, GOInventoryType type) {
    removeGear(heroId, slot, type, destoryGearType::gear_extract);
}

void GearModel::removeGear(const std::string& heroId, int slot, GOInventoryType type, destoryGearType mode) {
    const Ptr<GOHero> hero = battleHero(heroId);
    // A refused removal leaves the book on, so the hero gets back the abilities taken from it here.
    const auto restoreIfRefused = [hero, abilities = hero->HeroAbilities](const ServerAnswer& answer) {
        if (answer.error) {
            hero->HeroAbilities = abilities;
            MessageBoxWindow::showRefusal(answer.errorType);
        }
    };
    // Has to stay below the capture above, which must see the abilities before any are gone. It
    // takes effect at once, ahead of the answer.
    _heroFactory->removeExtraAbility(hero);
    _server->sendMessage(SMHeroRemoveGear(heroId, slot, type, mode), restoreIfRefused, false, false);
}

// With neither callback the request goes out and its result is not reported here. With at least
// one, the answer is awaited, and a callback that was not given is skipped. The tier sent comes
// from tierToCraft, so merging a gem asks for the next tier and not for the one in hand.
void GearModel::gearCraft(const Ptr<GearWrapper>& gear, Action<const Ptr<GearWrapper>&> onDone,
                          Action<const std::string&> onError) {
    const auto crafted = make<GearData>();
    crafted->item_id = gear->id;
    crafted->tier = tierToCraft(*gear);
    const SMGearCraft request(crafted->item_id, crafted->tier);
    if (!onDone && !onError) {
        _server->sendMessage(request);
        return;
    }
    // A refused craft made nothing, so it goes to `onError` rather than handing `onDone` an item that does not exist.
    const auto report = [this, crafted, slot = gear->slot, onDone, onError](const ServerAnswer& answer) {
        if (answer.error) {
            onError.callIfSet(answer.errorType);
        } else {
            // Wrapped when the answer arrives, so its status reflects the inventory at that moment
            // rather than at the tap.
            onDone.callIfSet(wrapGear(crafted, slot, true));
        }
    };
    // The craft button waits for the answer: one that the server runs and loses is given up, and the way back brings
    // the inventory as the server has it.
    _server->sendMessage(request, bind(this, report), true, true, service<IClientWithUI>()->answerBound());
}

void GearModel::heroFuse(const std::string& heroId) {
    // The key contains the hero's id, so fusions of two different heroes do not share one.
    sendOnce("fuse/" + heroId, SMHeroFuse(heroId), MessageBoxWindow::refusalNotice());
}

// The callback, if set, hears of both outcomes: true for a purchase, and false for a refusal,
// after its message has been shown.
void GearModel::buyPaint(int count, const std::string& id, int tier, Action<bool> onDone) {
    const auto report = [onDone](const ServerAnswer& answer) {
        if (answer.error) {
            MessageBoxWindow::showRefusal(answer.errorType, kPaintRefusedKey);
        }
        onDone.callIfSet(!answer.error);
    };
    // The paint chosen is saved only after the answer, so one that the server loses is given up rather than holding it.
    _server->sendMessage(SMHeroBuyColor(count, id, tier), report, false, true, service<IClientWithUI>()->answerBound());
}

// A game start reads the whole document again; other commands pass their diff to the cache. The
// cache comes before both events, so listeners that ask for counts or statuses get the new ones.
void GearModel::onInventoryChanged(const std::string& command, const Json& change) {
    if (command == "game_start") {
        _cache->CreateCache(_playerState);
    } else {
        _cache->UpdateCache(change);
    }
    onGearInventoryChanged();
    for (const std::string& key : change.keys()) {
        // A changed key may hold more than a bare id, so owned ids are searched for inside it. A
        // key containing two ids raises two events, and one containing no owned id raises none.
        for (const std::string& inventoryId : idsWithin(key, ownedGear())) {
            onGearChanged(make<GearWrapper>(inventoryId));
        }
    }
}

} // namespace tw
