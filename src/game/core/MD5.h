#pragma once

#include <string>
#include <string_view>

namespace tw {

/// Enciphers short local texts with AES-256-CBC, as Base64. Despite its name it computes no digest: that is
/// `Utils::MD5`.
class MD5 {
public:
    /// Both come from the packaged service settings. The vector must be 16 bytes long.
    MD5(std::string_view passPhrase, std::string_view initVector);

    std::string Encrypt(std::string_view text) const;
    /// Throws on bad Base64 or bad padding.
    std::string Decrypt(std::string_view encryptedText) const;

private:
    enum class Direction { Decipher = 0, Encipher = 1 };

    std::string run(Direction direction, std::string_view input) const;

    std::string _key;
    std::string _initVector;
};

} // namespace tw
