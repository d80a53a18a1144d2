#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Digests, encodings and archives. Bytes travel as std::string.
namespace tw::standin {

std::string md5Hex(std::string_view bytes);
std::uint32_t crc32Of(std::string_view bytes);
std::string toBase64(std::string_view bytes);
std::string deflateZlib(std::string_view bytes);
/// A zip archive of the files, by name.
std::string packZip(const std::map<std::string, std::string>& files);
/// 32 unguessable hexadecimal digits.
std::string randomSecret();
/// Empty unless the whole text is a decimal integer.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace tw::standin
