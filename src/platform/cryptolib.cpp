/*
 * Opens libcrypto.so.3 on the first call of cryptoLib and resolves eleven functions into one
 * static CryptoLib. The open is tried once per process; when the library or any symbol is missing,
 * every call returns nullptr.
 */
#include "platform/cryptolib.h"

#include "platform/libraryfunction.h"

#include <dlfcn.h>

namespace zp {

namespace {

bool open(CryptoLib& c)
{
    // RTLD_NOW binds the symbols at once, and RTLD_LOCAL keeps them out of the global namespace;
    // the chain stops at the first symbol that fails.
    void* lib = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    // the library stays open to the end, as a linked one would
    return lib && resolveFunction(lib, "RAND_bytes", c.rand_bytes) && resolveFunction(lib, "EVP_CIPHER_CTX_new", c.cipher_ctx_new)
           && resolveFunction(lib, "EVP_CIPHER_CTX_free", c.cipher_ctx_free)
           && resolveFunction(lib, "EVP_CIPHER_CTX_ctrl", c.cipher_ctx_ctrl) && resolveFunction(lib, "EVP_aes_256_gcm", c.aes_256_gcm)
           && resolveFunction(lib, "EVP_EncryptInit_ex", c.encrypt_init) && resolveFunction(lib, "EVP_EncryptUpdate", c.encrypt_update)
           && resolveFunction(lib, "EVP_EncryptFinal_ex", c.encrypt_final) && resolveFunction(lib, "EVP_DecryptInit_ex", c.decrypt_init)
           && resolveFunction(lib, "EVP_DecryptUpdate", c.decrypt_update)
           && resolveFunction(lib, "EVP_DecryptFinal_ex", c.decrypt_final);
}

} // namespace

const CryptoLib* cryptoLib()
{
    static CryptoLib lib{};
    static const bool opened = open(lib);
    return opened ? &lib : nullptr;
}

} // namespace zp
