#include "standin/support/Codec.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace tw::standin {
namespace {

using Digest = std::array<unsigned char, 16>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toHex(const Digest& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

void check(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string("Cannot ") + what);
}

/// Entries are stored, not deflated: over loopback, packing would cost more time than it saves.
bool addEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
}

std::string readAll(zip_source_t* source) {
    zip_stat_t stat;
    check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0, "read an archive back");
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    check(count == static_cast<zip_int64_t>(bytes.size()), "read an archive back");
    return bytes;
}

} // namespace

std::string md5Hex(std::string_view bytes) {
    Digest digest{};
    check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "compute MD5");
    return toHex(digest);
}

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytesOf(bytes), bytes.size()));
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string deflateZlib(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    check(compress2(bufferOf(packed), &size, bytesOf(bytes), bytes.size(), Z_BEST_SPEED) == Z_OK, "deflate");
    packed.resize(size);
    return packed;
}

std::string packZip(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    zip_t* archive = memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    check(archive != nullptr, "start an archive");
    zip_source_keep(memory.get()); // closing the archive releases its source once

    bool written = true;
    for (const auto& [name, bytes] : files)
        written = written && addEntry(archive, name, bytes);
    written = written && zip_close(archive) == 0;
    if (!written)
        zip_discard(archive);
    check(written, "write an archive");
    return readAll(memory.get());
}

std::string randomSecret() {
    Digest bytes{};
    check(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1, "draw random bytes");
    return toHex(bytes);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace tw::standin
