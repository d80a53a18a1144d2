/*
 * Inflates a zlib stream block by block into a string, stopping with an error on damage or excess
 * size.
 */
#include "game/core/IonicArchiver.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Numbers.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace tw {

std::string IonicArchiver::decompressZlib(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw Error("Can't start the inflater");
    }
    // Created only after the inflater has started, so its state is released on return and on each
    // throw below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> endStream(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(narrowToInt(std::ssize(bytes)));

    std::string result;
    char block[16384];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that runs out early, or is empty, ends here too: inflate can make no progress and
        // returns Z_BUF_ERROR, often without a message.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Error(format("The compressed data is damaged: {0}", stream.msg ? stream.msg : "it ends too early"));
        }
        result.append(block, sizeof block - stream.avail_out);
        // Checked after each block, so the text exceeds the limit by at most 16384 bytes before
        // this throws.
        if (result.size() > maxSize) {
            throw Error(format("The compressed data inflates to more than {0} bytes", maxSize));
        }
    }
    return result;
}

} // namespace tw
