/*
 * Makes a self-signed certificate with its key through OpenSSL, and keeps both as PEM files.
 * openOrCreate() reuses an existing pair; otherwise it makes a key, has selfSign() build the
 * certificate around it and saves each through savePem(). A failure reported to check() becomes an
 * exception.
 */
#include "standin/net/Certificate.h"

#include "standin/support/Files.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace tw::standin {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 20 * 365 * kDay;

// The free function is part of the type, so the pointer needs no deleter object at run time, and
// OpenSSL objects are released even when check() throws.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate");
}

void addExtension(X509* certificate, int id, const char* value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    // X509_add_ext() adds a copy, so the extension made here is still freed by its owner; -1
    // appends it after the others.
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509, X509_free> selfSign(EVP_PKEY* key) {
    Owned<X509, X509_free> certificate(X509_new());
    X509* x509 = certificate.get();
    check(x509 != nullptr);
    // Extensions, which carry the host names below, exist only from version 3 on.
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starting a day in the past lets a client whose clock is some hours behind accept the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime);
    X509_set_pubkey(x509, key);

    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Tidewell stand-in");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // The issuer equals the subject, as the certificate is signed with its own key.
    X509_set_issuer_name(x509, name);
    addExtension(x509, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Trusting this certificate must not make its key an authority for other hosts.
    addExtension(x509, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers all the fields above, so it must come last: a later change would make
    // it invalid.
    check(X509_sign(x509, key, EVP_sha256()) > 0);
    return certificate;
}

template <class Write>
void savePem(const std::filesystem::path& path, Write write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    check(memory && write(memory.get()));
    char* text = nullptr;
    // The text still belongs to the memory BIO, so it must be written out before that is freed at
    // the end.
    const long size = BIO_get_mem_data(memory.get(), &text);
    writeFileAtomically(path, {text, static_cast<std::size_t>(size)});
}

} // namespace

Certificate Certificate::openOrCreate(const std::filesystem::path& folder) {
    Certificate files{folder / "certificate.pem", folder / "key.pem"};
    // Both files must be there. If one is missing, both are made anew, because a key fits only its
    // own certificate.
    if (exists(files.certificateFile) && exists(files.keyFile))
        return files;

    // An elliptic-curve key takes a millisecond to make, where RSA would take a good part of a second.
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    check(key != nullptr);
    const auto certificate = selfSign(key.get());
    savePem(files.keyFile,
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    savePem(files.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace tw::standin
