// Turns the text of incoming frames into packets (see docs/protocol.md). Everything here faces outside input.
#pragma once

#include "base/Ptr.h"
#include "game/server/protocol/XPacket.h"

namespace tw {

class IArchiver;
class IJsonToDictionary;

/// A packet's number is followed by something other than ">".
class BadPacketNumber : public Error {
public:
    using Error::Error;
};

class PacketReader {
public:
    static constexpr size_t kMaxInflatedSize = size_t{32} << 20;

    PacketReader(Ptr<IArchiver> archiver, Ptr<IJsonToDictionary> jsonToDictionary);

    /// Reads the whole text as one packet; throws when it is none.
    Ptr<XPacket> parse(std::string_view text) const;

    /// The numbered packets of a frame that holds several, as views into it. A packet begins at digits followed by
    /// ">", but never inside a JSON body. Whatever precedes the first one is left out.
    static std::vector<std::string_view> split(std::string_view frame);

    /// The text as it may be logged: without the reconnect key of an "ACK".
    static std::string masked(std::string_view text);

private:
    Ptr<IArchiver> _archiver;
    Ptr<IJsonToDictionary> _jsonToDictionary;
};

} // namespace tw
