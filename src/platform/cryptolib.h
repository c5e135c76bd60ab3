#pragma once
// OpenSSL's libcrypto, opened on first use rather than linked: only the protected passwords
// need it, and loading it (with its thousands of symbols bound at once) cost every start.
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zp {

struct CryptoLib {
    decltype(&::RAND_bytes) rand_bytes;
    decltype(&::EVP_CIPHER_CTX_new) cipher_ctx_new;
    decltype(&::EVP_CIPHER_CTX_free) cipher_ctx_free;
    decltype(&::EVP_CIPHER_CTX_ctrl) cipher_ctx_ctrl;
    decltype(&::EVP_aes_256_gcm) aes_256_gcm;
    decltype(&::EVP_EncryptInit_ex) encrypt_init;
    decltype(&::EVP_EncryptUpdate) encrypt_update;
    decltype(&::EVP_EncryptFinal_ex) encrypt_final;
    decltype(&::EVP_DecryptInit_ex) decrypt_init;
    decltype(&::EVP_DecryptUpdate) decrypt_update;
    decltype(&::EVP_DecryptFinal_ex) decrypt_final;
};

// The library's functions, opened on the first call; nullptr when it cannot be opened.
const CryptoLib* cryptoLib();

} // namespace zp
