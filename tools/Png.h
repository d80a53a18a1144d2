/*
 * Builds a whole PNG in memory from a function of column and row, with all rows deflated into a
 * single IDAT chunk, and then writes it in one go.
 */
#pragma once

#include "base/Error.h"
#include "engine/math/Color.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tw {

/// Writes an RGBA picture for a generator. `pixel` is asked for every column and row; row 0 is the top one.
inline void writePng(const std::filesystem::path& path, int width, int height,
                     const std::function<Color32(int x, int y)>& pixel) {
    // PNG stores numbers with the highest byte first: 258 becomes 0, 0, 1, 2.
    const auto bigEndian = [](std::size_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    // The length counts the data alone, while the checksum covers the type as well. The empty IEND
    // chunk thus has length 0 but still a checksum over its four letters.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return bigEndian(data.size()) + body +
               bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    };

    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < width; ++x) {
            const Color32 color = pixel(x, y);
            rows.append(reinterpret_cast<const char*>(&color), sizeof color);
        }
    }
    // `size` goes in as the room available and comes out as the bytes used, which is why only that
    // much of `deflated` is written.
    uLongf size = compressBound(rows.size());
    std::string deflated(size, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());

    const std::string eightBitRgba = {8, 6, 0, 0, 0};
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << "\x89PNG\r\n\x1A\n"
         << chunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitRgba)
         << chunk("IDAT", deflated.substr(0, size)) << chunk("IEND", "") << std::flush;
    // The flush above pushes the buffered bytes out, so a failed write shows here as well as a
    // failed open.
    if (!file) {
        throw Error("Cannot write " + path.string());
    }
}

} // namespace tw
