/*
 * Runs one command on copies of an account's document and notes, and gathers the answer as packets
 * of events. Changes to the document share one road: the small writers build a diff for a single
 * path in writeAt, and write() applies it both to the copy and to the last event of the last
 * packet. Starting an event or a push therefore redirects whatever is written next. The account
 * itself changes only in commitTo, so a refusal thrown midway leaves it as it was.
 */
#include "standin/rules/Call.h"

#include "standin/Accounts.h"
#include "standin/Content.h"
#include "standin/rules/Rules.h"
#include "standin/support/Codec.h"

#include <random>

namespace tw::standin {
namespace {

void requireArgument(bool condition, std::string_view key) {
    require(condition, "bad_argument_" + std::string(key));
}

bool isId(const Json& value) {
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    // A dot would split the id into two steps of a path, and a leading command would change what
    // the merge does with it.
    return !text.empty() && !mergeCommandOf(text) && text.find('.') == std::string::npos;
}

} // namespace

void refuse(const std::string& type) {
    throw Refusal(type);
}

void require(bool condition, const std::string& refusal) {
    if (!condition)
        refuse(refusal);
}

// The name is read from the member, not the parameter, which has been moved from by then; this
// needs _request declared before _name.
Call::Call(const Account& account, Content& content, const Rules& rules, std::int64_t now, Service service,
           Json request)
    : _content(content),
      _rules(rules),
      _now(now),
      _request(std::move(request)),
      _name(textAt(_request, "name")),
      _userId(account.userId),
      _document(account.document),
      _notes(account.notes) {
    push(_name, service);
}

const Json& Call::arg(std::string_view key) const {
    // An explicit null in "args" counts as missing: {"args": {"id": null}, "id": "7"} yields "7".
    const Json& nested = valueAt(valueAt(_request, "args"), key);
    return nested.is_null() ? valueAt(_request, key) : nested;
}

std::string Call::textArg(std::string_view key) const {
    requireArgument(arg(key).is_string(), key);
    return arg(key).get<std::string>();
}

std::string Call::idArg(std::string_view key) const {
    requireArgument(isId(arg(key)), key);
    return arg(key).get<std::string>();
}

std::vector<std::string> Call::idsArg(std::string_view key) const {
    const Json& list = arg(key);
    // An empty list passes, and duplicates stay in.
    requireArgument(list.is_array() && std::all_of(list.begin(), list.end(), isId), key);
    return list.get<std::vector<std::string>>();
}

std::int64_t Call::numberArg(std::string_view key) const {
    const Json& value = arg(key);
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // Only text can still pass here: a fraction such as 2.5 is refused by textArg.
    const auto parsed = parseInteger(textArg(key));
    requireArgument(parsed.has_value(), key);
    return *parsed;
}

int Call::random(int low, int high) {
    // The first output becomes the next call's seed and the following ones make the number. The
    // seed lives in the notes, so a call that is never committed does not advance the series.
    std::mt19937 generator(static_cast<std::uint32_t>(numberAt(_notes, "seed", std::stoll(_userId))));
    _notes["seed"] = generator();
    return std::uniform_int_distribution(low, high)(generator);
}

const Json& Call::data(const std::string& file, std::string_view path) const {
    return valueAt(_content.json("data/" + file), path);
}

const std::vector<std::string>& Call::dataIds(const std::string& folder) const {
    return _content.ids("data/" + folder);
}

const Json& Call::serverData(const std::string& file, std::string_view path) const {
    return valueAt(_content.json("standin/" + file), path);
}

Json Call::get(std::string_view path) const {
    return valueAt(_document, path);
}

bool Call::has(std::string_view path) const {
    return !valueAt(_document, path).is_null();
}

std::int64_t Call::number(std::string_view path, std::int64_t fallback) const {
    return numberAt(_document, path, fallback);
}

std::string Call::text(std::string_view path) const {
    return textAt(_document, path);
}

void Call::set(std::string_view path, const Json& value) {
    // With an object at "a.b", set("a.b", {"c": 1}) sends {"a": {"=b": {"c": 1}}}; with a number
    // there it sends {"a": {"b": {"c": 1}}}.
    const bool replaces = value.is_array() || valueAt(_document, path).is_structured();
    writeAt(path, replaces ? "=" : "", value);
}

void Call::merge(std::string_view path, const Json& object) {
    for (const auto& [key, value] : object.items()) {
        const std::string memberPath = path.empty() ? key : std::string(path) + '.' + key;
        // Only an object that meets an existing value is merged member by member; lists and new
        // objects go out whole through set().
        if (value.is_object() && has(memberPath))
            merge(memberPath, value);
        else
            set(memberPath, value);
    }
}

void Call::add(std::string_view path, std::int64_t amount) {
    if (amount != 0)
        writeAt(path, "+", amount);
}

void Call::append(std::string_view path, const Json& item) {
    // The wrapping makes the item one element, even when it is a list itself.
    writeAt(path, "+", Json::array({item}));
}

void Call::remove(std::string_view path) {
    if (has(path))
        writeAt(path, "-", 0);
}

void Call::clear(std::string_view path) {
    if (has(path))
        writeAt(path, "=", nullptr);
}

void Call::write(const Json& diff) {
    applyDiff(_document, diff);
    extendDiff(currentEvent().diff, diff);
}

void Call::writeAt(std::string_view path, std::string_view command, const Json& value) {
    std::vector<std::string> steps = split(path, '.');
    // The command belongs to the last step alone: "+" on "a.b" gives {"a": {"+b": value}}.
    steps.at(steps.size() - 1).insert(0, command);
    Json diff;
    Json* node = &diff;
    for (const std::string& step : steps)
        node = &(*node)[step];
    *node = value;
    write(diff);
}

void Call::member(const std::string& key, Json value) {
    currentEvent().members[key] = std::move(value);
}

void Call::renameEvent(const std::string& name) {
    currentEvent().name = name;
}

void Call::sendWholeDocument() {
    // Must be read before the packets are cleared. Pushes begun so far are dropped too.
    const Service service = _packets.front().service;
    _packets.clear();
    push(_name, service);
    currentEvent().diff = _document;
}

void Call::event(const std::string& name) {
    _packets.back().events.push_back({.name = name});
}

void Call::push(const std::string& name, Service service) {
    _packets.push_back({.service = service, .events = {}});
    event(name);
}

bool Call::signal(const std::string& name, const Json& details) {
    // Listeners write into this same call, so one that pushes leaves the caller writing into that
    // push afterwards.
    return _rules.raise(name, *this, details);
}

void Call::later(std::int64_t seconds, const std::string& name, const Json& details) {
    // A job runs on the server of the call that planned it: the chat's chatter must not count as the player's move
    // on the game server, where every call lets the quests move on.
    const int service = static_cast<int>(_packets.front().service);
    // The job is kept in the notes, so it is lost if the call is refused.
    _notes["jobs"].push_back({{"at", _now + seconds}, {"signal", name}, {"details", details}, {"service", service}});
}

void Call::commitTo(Account& account) {
    account.document = std::move(_document);
    account.notes = std::move(_notes);
}

} // namespace tw::standin
