#include "game/data/rewards/RecompenseParser.h"

#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/libraries/Inventory.h"
#include "game/data/store/Booster.h"

namespace tw {
namespace {

using R = RecompenseHelper;
using Entry = List<Json>;
using HeroTable = StringMap<int> R::*;

constexpr std::pair<std::string_view, int R::*> kAmountEntries[] = {
    {"exp", &R::exp},
    {"gold", &R::gold},
    {"premium", &R::premium},
    {"battle_points", &R::battle_points},
    {"autobattle_points", &R::autobattle_points},
    {"clan_points", &R::clan_points},
    {"tech_points", &R::tech_points},
    {"vip_points", &R::vip_points},
    {"battle_pass_points", &R::battle_pass_points},
};

constexpr std::pair<std::string_view, HeroTable> kHeroEntries[] = {
    {"hero_exp", &R::hero_exp},
    {"level_up", &R::level_up},
    {"enhancement", &R::enhancement},
    {"gear_level", &R::gear_level},
};

constexpr std::pair<std::string_view, int R::*> kDiffPaths[] = {
    {"exp", &R::exp},
    {"wealth.premium", &R::premium},
    {"wealth.gold", &R::gold},
    {"wealth.clan_points", &R::clan_points},
    {"wealth.autobattle_points", &R::autobattle_points},
    {"wealth.battle_points", &R::battle_points},
    {"wealth.tech_points", &R::tech_points},
    {"wealth.battle_pass_points", &R::battle_pass_points},
};

template <class Field, std::size_t kSize>
Field fieldNamed(const std::pair<std::string_view, Field> (&table)[kSize], std::string_view name) {
    for (const auto& [key, field] : table) {
        if (key == name) {
            return field;
        }
    }
    return nullptr;
}

// A text counts only when it is a whole decimal integer: the reader's own conversion would take "5.7" as 5.
int amountOf(const Json& value) {
    return value.isString() ? text::tryParseInt(value.text()).value_or(0) : value.intOr(0);
}

int countOf(const Json& value) {
    return value.isString() ? text::parseInt(value.text()) : value.asInt();
}

Entry toEntry(const Json& array) {
    const JsonRange<Json> items = array.items();
    return Entry(items.begin(), items.end());
}

void applyEntry(R& reward, const Entry& entry);

void addTemporary(R& reward, const Entry& entry) {
    const auto added = make<R>();
    applyEntry(*added, toEntry(entry[2]));
    const Ptr<R> earlier = reward.temporary;
    reward.temporary = earlier + added;
    if (!earlier) {
        return;
    }
    // The addition of rewards drops the hero tables, which would lose the cards of every temporary entry but the
    // first: they are summed here.
    for (const auto& [name, table] : kHeroEntries) {
        StringMap<int>& sum = (*reward.temporary).*table;
        sum = (*earlier).*table;
        for (const auto& [heroId, count] : (*added).*table) {
            sum[heroId] += count;
        }
    }
}

void applyEntry(R& reward, const Entry& entry) {
    const std::string name = entry[0].isNull() ? "" : entry[0].text();
    if (const auto amount = fieldNamed(kAmountEntries, name)) {
        reward.*amount += amountOf(entry[1]);
    } else if (const HeroTable table = fieldNamed(kHeroEntries, name)) {
        (reward.*table)[entry[1].text()] += countOf(entry[2]);
    } else if (name == "inventory") {
        reward.inventory[entry[1].text()] += countOf(entry[2]);
    } else if (name == "gems" || name == "skillbook") {
        reward.inventory[format("{0}:{1}", entry[2], entry[3])] += 1;
    } else if (name == "stash_apply") {
        reward.stashApply += entry[1].toString();
    } else if (name == "temporary") {
        addTemporary(reward, entry);
    } else if (name == "avatar") {
        reward.avatar += 1;
    } else if (name == "modifier") {
        reward.addModifier(entry[1].text(), entry.hasIndex(2) ? entry[2] : Json());
    } else if (name != "stash" && name != "tech_tree_ship") {
        service<ILog>()->LogErrorFormat(RecompenseParser::LogTag, "unknown itemName '{0}'", name);
    }
}

bool takesAway(std::string_view key) {
    return MergeCommand::Remove == MergeObject::getMergeCommand(key);
}

/// Follows at each step the first key of that name that does not take away: a "-" key removes what it names, and a
/// removal read as a gain would fly a price in as a reward.
Json gainAt(const Json& table, std::string_view path) {
    Json node = table;
    for (const std::string& step : text::split(path, '.')) {
        Json next;
        for (const auto& [key, value] : node.members()) {
            if (MergeObject::getFieldName(key) == step && !takesAway(key)) {
                next = value;
                break;
            }
        }
        if (next.isNull()) {
            return {};
        }
        node = next;
    }
    return node;
}

/// The cards of a hero are its experience. A battle pays them into the heroes of the diff alone, so they are read from
/// there for the victory window to list what the encounter promised. The reward of a diff is the one that the server
/// messages read, which carries heroes with the rest; the rule that a diff's hero tables are not read would leave the
/// window without the cards that the battle paid. Only an added count is a gain: a plain or set
/// count is the hero's total after a level-up or a rebuild, and a negative one a cost.
void readHeroCards(R& reward, const Json& userMessage) {
    for (const auto& [heroKey, hero] : gainAt(userMessage, "heroes.by_id").members()) {
        if (takesAway(heroKey)) {
            continue;
        }
        for (const auto& [key, cards] : hero.members()) {
            const bool isAdded = MergeObject::getMergeCommand(key) == MergeCommand::Add;
            if (isAdded && MergeObject::getFieldName(key) == "exp" && cards.isInt() && cards.asInt() > 0) {
                reward.hero_exp[std::string(MergeObject::getFieldName(heroKey))] += cards.asInt();
            }
        }
    }
}

void readInventoryDiff(R& reward, const Json& byType) {
    for (const auto& [kind, items] : byType.members()) {
        if (!items.isObject()) {
            throw Error(format("The inventory kind '{0}' is no object", kind));
        }
        for (const auto& [key, count] : items.members()) {
            // An item taken away is no gain, as for the currencies.
            if (takesAway(key)) {
                continue;
            }
            reward.inventory.add(std::string(MergeObject::getFieldName(key)), text::parseInt(count.toString()));
        }
    }
}

/// Empty for an item that no library knows.
std::string_view kindOf(const std::string& itemId) {
    const std::string generalId = Inventory::GeneralId(itemId);
    if (generalId == Inventory::StaminaFreeSkip) {
        return Inventory::StaminaFreeSkip;
    }
    if (service<ISimpleLibrary<Booster>>()->itemById(generalId)) {
        return Inventory::Booster;
    }
    if (service<ISimpleLibrary<GearTemplate>>()->itemById(generalId)) {
        return Inventory::Gear;
    }
    return {};
}

} // namespace

Ptr<RecompenseHelper> RecompenseParser::parse(const Json& source) {
    if (!source.isArray()) {
        return nullptr;
    }
    List<Entry> entries;
    for (const Json& item : source.items()) {
        if (item.isArray()) {
            entries.push_back(toEntry(item));
        }
    }
    return parse(entries);
}

Ptr<RecompenseHelper> RecompenseParser::parse(const List<List<Json>>& price) {
    const auto reward = make<R>();
    for (const Entry& entry : price) {
        if (entry.count() < 2) {
            continue;
        }
        try {
            applyEntry(*reward, entry);
        } catch (const Error& error) {
            throw Error(format("Bad reward entry {0}: {1}", Json::arrayOf(entry), error.what()));
        }
    }
    reward->isListEmpty = price.empty();
    return reward;
}

Ptr<RecompenseHelper> RecompenseParser::parseUserMessage(const Json& userMessage) {
    const auto reward = make<R>();
    for (const auto& [path, field] : kDiffPaths) {
        const Json value = gainAt(userMessage, path);
        if (!value.isNull() && !value.isInt()) {
            throw Error(format("The reward at '{0}' is no 32-bit integer: {1}", path, value.dump()));
        }
        (*reward).*field = value.intOr(0);
    }
    ObjectUtils::forAllByPath(
        userMessage, [reward](const Json& byType) { readInventoryDiff(*reward, byType); }, "inventory.by_type");
    readHeroCards(*reward, userMessage);
    return reward;
}

StringMap<StringMap<int>> RecompenseParser::inventoryByType(const StringMap<int>& inventory) {
    StringMap<StringMap<int>> byType;
    for (const auto& [id, count] : inventory) {
        const std::string_view kind = kindOf(id);
        if (kind.empty()) {
            service<ILog>()->LogErrorFormat(LogTag, "couldn't find item type for id {0}", Inventory::GeneralId(id));
        } else {
            byType[kind].set(id, count);
        }
    }
    return byType;
}

bool RecompenseParser::HasInventoryType(const StringMap<int>& inventory, std::string_view inventoryType) {
    return !GetInventoryType(inventory, inventoryType).empty();
}

StringMap<int> RecompenseParser::GetInventoryType(const StringMap<int>& inventory, std::string_view inventoryType) {
    StringMap<int> items;
    for (const auto& [id, count] : inventory) {
        if (kindOf(id) == inventoryType) {
            items.set(id, count);
        }
    }
    return items;
}

} // namespace tw
