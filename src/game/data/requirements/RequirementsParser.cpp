/*
 * Turns JSON arrays into `Requirement` records. `parse` wraps `read`, which takes the entity and
 * the token first; the token's range then picks the reader for the operand. Errors from any depth
 * pass up to `parse`, which adds the text of the offending array before throwing again.
 */
#include "game/data/requirements/RequirementsParser.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/data/requirements/RequirementsHelper.h"

namespace tw {
namespace {

using Token = Requirement::Token;

// Spellings are matched exactly and in full, so "<" and "<=" cannot be confused whatever their
// order here.
constexpr std::pair<std::string_view, Token> kTokens[] = {
    {"<", Token::Less},       {"<=", Token::LessEqual}, {"=", Token::Equal}, {"!=", Token::NotEqual},
    {">", Token::More},       {">=", Token::MoreEqual}, {"+", Token::Add},   {"has", Token::Has},
    {"one_of", Token::OneOf}, {"&&", Token::And},       {"||", Token::Or},   {"all", Token::All},
};

int integerOf(const Json& value) {
    if (!value.isInt()) {
        throw Error(format("{0} is no integer", value.dump()));
    }
    return value.asInt();
}

// The operand's kind decides where the number comes from. `["level", ">=", 5]` has it in the
// operand, while `["counter", ">=", "a", 3]` names "a" there and takes 3 from the fourth element.
void readComparison(Requirement& requirement, const Json& operand, const Json& value) {
    if (operand.isArray()) {
        for (const Json& item : operand.items()) {
            requirement.items.push_back(item.toString());
        }
        // Beside a list of names the number may be absent, but one that is present must be an
        // integer; beside a single name, anything else counts as 0.
        requirement.value = value.isNull() ? 0 : integerOf(value);
    } else if (operand.isString()) {
        requirement.items = {operand.text()};
        requirement.value = value.isInt() ? value.asInt() : 0;
    } else {
        requirement.value = integerOf(operand);
    }
}

void readCollectionItem(Requirement& requirement, const Json& item) {
    if (!item.isArray()) {
        // A number among the names keeps its place as a name that nothing holds.
        requirement.items.push_back(item.optionalString().value_or(""));
    } else if (item.size() == 2) {
        // A pair becomes one dotted name: `["a", 2]` is stored as "a.2".
        requirement.items.push_back(format("{0}.{1}", item[0], item[1]));
    } else if (item.size() == 3) {
        // [name, token, number] turns the whole requirement into a comparison.
        requirement.items = {item[0].toString()};
        // The names gathered so far were replaced above, and the new token sends later checks to
        // the comparing branch.
        requirement.token = RequirementsParser::parseToken(item[1].toString());
        requirement.value = integerOf(item[2]);
    }
}

void readCollection(Requirement& requirement, const Json& operand, const Json& value) {
    if (operand.isString()) {
        requirement.items.push_back(operand.text());
    }
    for (const Json& item : operand.items()) {
        readCollectionItem(requirement, item);
    }
    // Runs after the items, so a fourth element replaces a number that a triple has set. Text that
    // is no integer gives 0.
    if (!value.isNull()) {
        requirement.value = text::tryParseInt(value.toString()).value_or(0);
    }
}

Ptr<Requirement> read(const Json& source) {
    const auto entity = enumFromName<Requirement::Entity>(source[0].text());
    if (!entity) {
        throw Error("unknown entity");
    }
    const auto requirement = make<Requirement>();
    requirement->entity = *entity;
    // An entity alone is a valid requirement; its token stays `Unknown`, yet it is returned,
    // unlike one whose token has an unknown spelling.
    if (source.size() == 1) {
        return requirement;
    }
    requirement->token = RequirementsParser::parseToken(source[1].text());
    const Json value = source.size() > 3 ? source[3] : Json();
    // Leaves before the operand is read, so the operand of an unknown token is not checked and
    // cannot throw.
    if (requirement->token == Token::Unknown) {
        return nullptr;
    }
    if (RequirementsHelper::isEqualityToken(requirement->token)) {
        readComparison(*requirement, source[2], value);
    } else if (RequirementsHelper::isCollectionToken(requirement->token)) {
        // `All` belongs to neither range, so such a requirement carries just its entity and token.
        readCollection(*requirement, source[2], value);
    }
    return requirement;
}

} // namespace

Ptr<Requirement> RequirementsParser::parse(const Json& source) {
    if (source.isArray() && source.empty()) {
        return nullptr;
    }
    try {
        return read(source);
    } catch (const Error& error) {
        throw Error(format("Bad requirement {0}: {1}", source.dump(), error.what()));
    }
}

List<Ptr<Requirement>> RequirementsParser::parseList(const Json& sourceList) {
    List<Ptr<Requirement>> requirements;
    for (const Json& source : sourceList.items()) {
        // Empty results are kept so that positions match the source. One bad element throws and
        // abandons the whole list.
        requirements.push_back(parse(source));
    }
    return requirements;
}

Requirement::Token RequirementsParser::parseToken(std::string_view text) {
    for (const auto& [spelling, token] : kTokens) {
        if (spelling == text) {
            return token;
        }
    }
    return Token::Unknown;
}

} // namespace tw
