// Whatever a server sends is cut into frames and read as packets: a value or an exception, never a crash or a hang.

#include "game/core/IonicArchiver.h"
#include "game/core/json/JsonToDictionary.h"
#include "game/core/net/FrameSplitter.h"
#include "game/server/protocol/PacketReader.h"

#include <cstdlib>

namespace {

using namespace tw;

/// Small, so that inputs of ordinary size reach the bound.
constexpr size_t kFrameBound = 1024;

void require(bool holds) {
    if (!holds)
        std::abort();
}

// `readSize` may be zero only when `bytes` is empty, as the loop then never runs; otherwise `at`
// would stand still. With 20 bytes and a `readSize` of 7, the pieces start at 0, 7 and 14, and
// `substr` cuts the last to 6.
std::vector<std::string> framesOf(std::string_view bytes, size_t readSize) {
    FrameSplitter splitter(kFrameBound);
    std::vector<std::string> frames;
    for (size_t at = 0; at < bytes.size(); at += readSize) {
        for (std::string& frame : splitter.feed(bytes.substr(at, readSize)))
            frames.push_back(std::move(frame));
    }
    if (const std::optional<std::string> rest = splitter.finish())
        frames.push_back(*rest);
    return frames;
}

void readPacket(std::string_view text) {
    static const PacketReader reader(make<IonicArchiver>(), make<JsonToDictionary>());
    Ptr<XPacket> packet;
    // Refusing a text by a `std::exception` is a fair outcome; anything else thrown escapes and
    // ends the run.
    try {
        packet = reader.parse(text);
    } catch (const std::exception&) {
        return;
    }
    require(packet->number >= 0);
    if (packet->raw.starts_with("ACK "))
        require(PacketReader::masked(packet->raw) == "ACK ***");
}

void readFrame(const std::string& frame) {
    require(!frame.empty() && frame.size() <= kFrameBound + 1);
    readPacket(frame);
    std::string joined;
    for (const std::string_view text : PacketReader::split(frame)) {
        readPacket(text);
        joined += text;
    }
    // A suffix is compared, not the whole frame: `split` may drop text ahead of the first piece,
    // but none between pieces or after the last.
    require(frame.ends_with(joined));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> frames = framesOf(bytes, size);
    // Where the reads happen to fall must not change the frames, so one read of everything has to
    // agree with reads of seven bytes.
    require(frames == framesOf(bytes, 7));
    for (const std::string& frame : frames)
        readFrame(frame);
    return 0;
}
