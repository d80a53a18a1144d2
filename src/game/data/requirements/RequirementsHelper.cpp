/*
 * Evaluates parsed requirements against a number or a list of names, and pulls single limits out
 * of whole lists. The token decides which check applies: one contiguous range of the enum holds
 * the comparing tokens, another the collection tokens. The list readers first filter by entity
 * through `about`, then read the entries at the front of what is left.
 */
#include "game/data/requirements/RequirementsHelper.h"

namespace tw {

namespace RequirementsHelper {
namespace {

using Entity = Requirement::Entity;
using Token = Requirement::Token;

Requirements about(const Requirements& requirements, Entity entity) {
    // Dropping empty entries here is what lets the readers below dereference what they find
    // without a check of their own.
    return requirements.filter([entity](const Ptr<Requirement>& req) { return req && req->entity == entity; });
}

} // namespace

// Compares positions in the enum, both ends included, so reordering `Requirement::Token` or
// inserting into it changes what the two range tests below accept. `Unknown` and `All` lie outside
// both ranges.
bool tokenInRange(Token token, Token from, Token to) {
    return from <= token && token <= to;
}

bool isEqualityToken(Token token) {
    return tokenInRange(token, Token::Less, Token::Add);
}

bool isCollectionToken(Token token) {
    return tokenInRange(token, Token::Has, Token::Or);
}

bool checkEqualityRequirement(const Requirement& req, int currentValue) {
    switch (req.token) {
    case Token::Less:
        return currentValue < req.value;
    case Token::LessEqual:
        return currentValue <= req.value;
    case Token::Equal:
        return currentValue == req.value;
    case Token::NotEqual:
        return currentValue != req.value;
    case Token::More:
        return currentValue > req.value;
    case Token::MoreEqual:
        return currentValue >= req.value;
    default:
        return false;
    }
}

bool checkCollectionRequirement(const Requirement& req, const List<std::string>& values) {
    const auto isPresent = [&](const std::string& item) { return values.contains(item); };
    return (req.token == Token::And && req.items.all(isPresent)) ||
           (req.token == Token::Or && req.items.any(isPresent));
}

bool checkRequirement(const Requirement& req, int currentValue) {
    // A number offers no names to look up, so a collection requirement is checked against an empty
    // list.
    return isCollectionToken(req.token) ? checkCollectionRequirement(req, {})
                                        : checkEqualityRequirement(req, currentValue);
}

bool checkRequirement(const Requirement& req, const List<std::string>& currentValues) {
    if (isEqualityToken(req.token)) {
        throw Error("A comparing requirement needs a number, not a list");
    }
    return checkCollectionRequirement(req, currentValues);
}

int level(const Requirements& requirements) {
    const Requirements found = about(requirements, Entity::level);
    // The first level entry decides. Levels are whole numbers, so "> 5" becomes 6, while ">= 5"
    // stays 5.
    return found.empty() ? 0 : found[0]->value + (found[0]->token == Token::More ? 1 : 0);
}

std::string episodeComplete(const Requirements& requirements) {
    const Requirements found = about(requirements, Entity::episode_complete);
    return found.empty() || found[0]->items.empty() ? "" : found[0]->items[0];
}

std::array<int, 2> totalHeroWeight(const Requirements& requirements) {
    const Requirements found = about(requirements, Entity::total_hero_weight);
    if (found.empty()) {
        return {0, 0};
    }
    if (found.count() > 1) {
        // With two or more entries their order tells the sides apart, not their tokens: the first
        // is the least, the second the most.
        return {found[0]->value, found[1]->value};
    }
    const bool isMinimum = found[0]->token == Token::More || found[0]->token == Token::MoreEqual;
    // A single entry fills one side by its token: ">= 30" gives {30, 0} and "<= 50" gives {0, 50}.
    return {isMinimum ? found[0]->value : 0, isMinimum ? 0 : found[0]->value};
}

int totalHeroWeightSimple(const Requirements& requirements) {
    return totalHeroWeight(requirements)[0];
}

} // namespace RequirementsHelper

} // namespace tw
