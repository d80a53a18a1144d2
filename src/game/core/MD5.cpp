/*
 * Turns text into enciphered Base64 and back, with a key derived once from the pass phrase in the
 * constructor. Encrypt and Decrypt differ in where the Base64 step comes, and share run for the
 * cipher itself.
 */
#include "game/core/MD5.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace tw {

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;
constexpr int kKeyIterations = 100;

const unsigned char* bytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

std::string sha1(std::string_view data) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(bytesOf(data), data.size(), reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

/// PBKDF1 without salt. One digest is too short for the key, so a second block starts from a counter.
std::string deriveKey(std::string_view passPhrase) {
    std::string seed(passPhrase);
    // Starting at 1 makes this 99 rounds; the first digest of the next statement is the hundredth.
    for (int iteration = 1; iteration < kKeyIterations; ++iteration) {
        seed = sha1(seed);
    }
    // Two SHA-1 digests give 40 bytes, of which the key takes 32: the whole first block and 12
    // bytes of the second. Any change here makes texts enciphered earlier unreadable.
    return (sha1(seed) + sha1(std::string("1").append(seed))).substr(0, kKeySize);
}

} // namespace

MD5::MD5(std::string_view passPhrase, std::string_view initVector)
    : _key(deriveKey(passPhrase)), _initVector(initVector) {
    if (_initVector.size() != kBlockSize) {
        throw Error("The cipher's initialisation vector must be 16 bytes long");
    }
}

std::string MD5::Encrypt(std::string_view text) const {
    return text::toBase64(run(Direction::Encipher, text));
}

std::string MD5::Decrypt(std::string_view encryptedText) const {
    return run(Direction::Decipher, text::fromBase64(encryptedText));
}

std::string MD5::run(Direction direction, std::string_view input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough room: 20 bytes become 32,
    // and 16 bytes also become 32.
    std::string output(input.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    if (!context ||
        !EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytesOf(_key), bytesOf(_initVector),
                        static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &bodySize, bytesOf(input), narrowToInt(std::ssize(input))) ||
        !EVP_CipherFinal(context.get(), out + bodySize, &tailSize)) {
        throw Error(direction == Direction::Encipher ? "Can't encipher the text" : "Can't decipher the text");
    }
    // Cuts the spare room, and after deciphering also the padding, which the final call has left
    // out of tailSize.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace tw
