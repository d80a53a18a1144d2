/*
 * Cuts incoming text into numbered packets and decodes them one at a time. `split` finds where the
 * packets of a frame begin, and `parse` takes one packet's text, strips its number, inflates a
 * compressed body and reads JSON into fields. `split` only looks for boundaries and does not check
 * the bodies, so errors in a body show up in `parse`. `masked` works on the raw text and needs
 * neither of them.
 */
#include "game/server/protocol/PacketReader.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/core/IArchiver.h"
#include "game/core/json/IJsonToDictionary.h"

namespace tw {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";

/// Takes "<number>>" off the front of the text; 0 when the text does not begin with a digit.
int takeNumber(std::string_view& text) {
    // If the text is all digits, the search gives `npos` and `substr` takes the whole text. `next`
    // is then empty, so "42" alone throws, while "42>PING" gives 42 and leaves "PING".
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    if (digits.empty())
        return 0;
    const std::string_view next = text.substr(digits.size(), 1);
    if (next != ">")
        throw BadPacketNumber(format(" Bad packet! Expected '>' but '{0}' found.", next));
    text.remove_prefix(digits.size() + 1);
    return text::parseInt(digits);
}

void describeJsonPacket(XPacket& packet) {
    packet.name = packet.data["name"].optionalString().value_or("");
    if (packet.name != "FAIL")
        return;
    // A body with the name "FAIL" and the type "@expired" becomes the packet name "expired" with
    // `error` and `fatal` set; the type "expired" gives the same name with `fatal` false.
    const std::string type = packet.data["type"].stringOr("");
    packet.error = true;
    packet.fatal = type.starts_with('@');
    packet.name = type.substr(packet.fatal ? 1 : 0);
}

/// The position after the JSON object that begins at `start`; the end of the frame when it never closes.
size_t endOfObject(std::string_view frame, size_t start) {
    size_t depth = 0;
    char quote = 0;
    for (size_t at = start; at < frame.size(); ++at) {
        const char c = frame[at];
        // Braces inside a string do not count, and a backslash skips the character after it, so an
        // escaped quote does not end the string. For {"a":"}"}x the result is 9, the position of
        // the x.
        if (quote != 0) {
            if (c == '\\')
                ++at;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return at + 1;
        }
    }
    return frame.size();
}

/// Where the packet after the body at `bodyStart` begins. A compressed body may itself end in digits, so a run of
/// digits that ends with the number due next is cut there.
size_t findNextPacket(std::string_view frame, size_t bodyStart, std::string_view dueNumber) {
    // A JSON body is stepped over as a whole, so digits and ">" in its strings are not taken for a
    // new packet.
    const size_t from = frame.substr(bodyStart).starts_with('{') ? endOfObject(frame, bodyStart) : bodyStart;
    for (size_t arrow = frame.find('>', from); arrow != npos; arrow = frame.find('>', arrow + 1)) {
        const std::string_view before = frame.substr(from, arrow - from);
        // When `before` is all digits, `find_last_not_of` gives `npos`, and adding 1 wraps to 0,
        // so the count is the full length. A ">" with no digit before it is ordinary text, and the
        // search goes on.
        const size_t digitCount = before.size() - (before.find_last_not_of(kDigits) + 1);
        if (digitCount == 0)
            continue;
        // In "7>Dab128>PING" the digits before the second arrow are "128", but 8 is due after 7.
        // The cut is made before the "8", which leaves "Dab12" as the body of packet 7. Without
        // the due number the whole run is taken as the next number.
        const bool endsWithDue = frame[bodyStart] == 'D' && !dueNumber.empty() && before.ends_with(dueNumber);
        return arrow - (endsWithDue ? dueNumber.size() : digitCount);
    }
    return npos;
}

} // namespace

PacketReader::PacketReader(Ptr<IArchiver> archiver, Ptr<IJsonToDictionary> jsonToDictionary)
    : _archiver(std::move(archiver)), _jsonToDictionary(std::move(jsonToDictionary)) {}

Ptr<XPacket> PacketReader::parse(std::string_view text) const {
    const auto packet = make<XPacket>();
    packet->number = takeNumber(text);
    packet->compressed = text.starts_with('D');
    // The "D" is only a marker and is removed before decoding. The limit bounds the inflated size,
    // so a small packet cannot expand without end.
    if (packet->compressed)
        packet->raw = _archiver->decompressZlib(text::fromBase64(text.substr(1)), kMaxInflatedSize);
    else
        packet->raw = text;
    // The check is made on the inflated text, so compressed and plain JSON take the same path. Any
    // other body keeps a null `data` and an empty `name`.
    if (packet->raw.starts_with('{')) {
        packet->data = _jsonToDictionary->parse(packet->raw);
        describeJsonPacket(*packet);
    }
    return packet;
}

std::vector<std::string_view> PacketReader::split(std::string_view frame) {
    std::vector<std::string_view> packets;
    for (size_t start = findNextPacket(frame, 0, {}); start != npos;) {
        const size_t arrow = frame.find('>', start);
        const std::optional<int> number = text::tryParseInt(frame.substr(start, arrow - start));
        // The sum is done in 64 bits because the number may be the largest int. Digits that do not
        // fit an int leave the due number empty, and the plain digit rule applies.
        const size_t next = findNextPacket(frame, arrow + 1, number ? std::to_string(int64_t{*number} + 1) : "");
        packets.push_back(frame.substr(start, next == npos ? npos : next - start));
        start = next;
    }
    return packets;
}

std::string PacketReader::masked(std::string_view text) {
    constexpr std::string_view kAck = "ACK ";
    for (size_t at = text.find(kAck); at != npos; at = text.find(kAck, at + 1)) {
        // "ACK " counts only at the start of the text or right after a ">". "7>ACK abc" becomes
        // "7>ACK ***"; everything after the first match is dropped, including later packets of the
        // frame.
        if (at == 0 || text[at - 1] == '>')
            return std::string(text.substr(0, at + kAck.size())) + "***";
    }
    return std::string(text);
}

} // namespace tw
