#include "platform/cryptolib.h"

#include <dlfcn.h>

namespace zp {

namespace {

template <typename F>
bool resolve(void* lib, const char* name, F& f)
{
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

bool open(CryptoLib& c)
{
    void* lib = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    // the library stays open to the end, as a linked one would
    return lib && resolve(lib, "RAND_bytes", c.rand_bytes) && resolve(lib, "EVP_CIPHER_CTX_new", c.cipher_ctx_new)
           && resolve(lib, "EVP_CIPHER_CTX_free", c.cipher_ctx_free)
           && resolve(lib, "EVP_CIPHER_CTX_ctrl", c.cipher_ctx_ctrl) && resolve(lib, "EVP_aes_256_gcm", c.aes_256_gcm)
           && resolve(lib, "EVP_EncryptInit_ex", c.encrypt_init) && resolve(lib, "EVP_EncryptUpdate", c.encrypt_update)
           && resolve(lib, "EVP_EncryptFinal_ex", c.encrypt_final) && resolve(lib, "EVP_DecryptInit_ex", c.decrypt_init)
           && resolve(lib, "EVP_DecryptUpdate", c.decrypt_update)
           && resolve(lib, "EVP_DecryptFinal_ex", c.decrypt_final);
}

} // namespace

const CryptoLib* cryptoLib()
{
    static CryptoLib lib{};
    static const bool opened = open(lib);
    return opened ? &lib : nullptr;
}

} // namespace zp
