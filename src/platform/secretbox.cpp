/*
 * Encrypts and decrypts short secrets with AES-256-GCM under a 32-byte key kept in a per-user
 * file. Each protect or unprotect call loads the key afresh through loadKey. Under a process-wide
 * mutex, loadKey first clears leftover temporary copies, then reads the key file and, for protect
 * only, creates it when it is missing. The stored form is the marker followed by the Base64 of
 * nonce, cipher text and tag laid end to end, and unprotectSecret splits that same layout apart.
 * The key sits in a stack Key object that is wiped when it goes out of scope.
 */
#include "platform/secretbox.h"

#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/cryptolib.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

namespace {

// A protected value is always nonce, then cipher text, then tag, so its blob is 28 bytes longer
// than the UTF-8 clear text.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// Keeps threads of this process from loading or creating the key at the same time; separate
// processes are kept apart by link() in createKey.
std::mutex g_keyMutex;

// Holds the key and wipes it when done.
struct Key {
    unsigned char bytes[kKeyBytes] = {};
    ~Key() { explicit_bzero(bytes, sizeof bytes); }
};

// write() may take fewer bytes than asked, so the loop goes on until all are written; an
// interrupted call is retried, and any other error or a zero-byte write gives false.
bool writeAll(int fd, const unsigned char* data, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        data += w;
        n -= size_t(w);
    }
    return true;
}

// 1: read, 0: no such file, -1: unusable
int readKey(const QByteArray& path, Key& key)
{
    // With O_NOFOLLOW, a symbolic link at the key path fails to open and counts as unusable (-1),
    // not as missing.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    struct stat st {};
    // Only a regular file owned by the effective user and exactly kKeyBytes long is accepted;
    // anything else is unusable.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
              && st.st_size == kKeyBytes;
    // a key that others could read is tightened rather than thrown away: the values
    // protected with it would be lost otherwise
    if (ok && (st.st_mode & 077))
        ok = ::fchmod(fd, 0600) == 0;
    size_t got = 0;
    while (ok && got < size_t(kKeyBytes)) {
        const ssize_t r = ::read(fd, key.bytes + got, size_t(kKeyBytes) - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            ok = false;
        else
            got += size_t(r);
    }
    ::close(fd);
    return ok ? 1 : -1;
}

// Writes a fresh key beside the target and links it into place; link() never replaces an
// existing file, so two programs starting at once end up with the same key.
bool createKey(const QByteArray& path, Key& key)
{
    const CryptoLib* crypto = cryptoLib();
    if (!crypto || crypto->rand_bytes(key.bytes, kKeyBytes) != 1)
        return false;
    // named like the temporary file of a save, so a creation killed midway leaves nothing
    // that the next load does not remove
    QByteArray temp = path + ".XXXXXX.tmp";
    // mkostemps fills in the six X, keeps the 4-byte ".tmp" suffix and creates the file
    // exclusively.
    const int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);   // mode 0600
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, key.bytes, kKeyBytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.constData());
        return false;
    }
    if (::link(temp.constData(), path.constData()) == 0) {
        ::unlink(temp.constData());
        return true;
    }
    const int linkError = errno;
    // EEXIST means another process linked its key first; the random bytes made above are
    // overwritten by reading that file.
    if (linkError == EEXIST) {
        ::unlink(temp.constData());
        return readKey(path, key) == 1;
    }
    // file systems without hard links
    if (::rename(temp.constData(), path.constData()) == 0)
        return true;
    ::unlink(temp.constData());
    return false;
}

bool loadKey(bool create, Key& key)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    const QString file = secretKeyFile();
    const QByteArray path = QFile::encodeName(file);
    // Copies of a key whose creation was killed, in today's names and in the process-number
    // names of the first versions; a young one may belong to a creation under way elsewhere.
    removeSaveLeftovers(file);
    removeLeftovers(file, [](QStringView middle) {
        return !middle.isEmpty() && std::all_of(middle.begin(), middle.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    const int r = readKey(path, key);
    if (r == 1)
        return true;
    // An unusable key file is never replaced, and with create false a missing one is not made
    // either; only a missing file during protect leads on to creation.
    if (r < 0 || !create)
        return false;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    return createKey(path, key);
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(CryptoLib::cipher_ctx_free)>;

} // namespace

QString secretMarker() { return QStringLiteral("ZPSECRET1:"); }

bool isProtectedSecret(const QString& stored) { return stored.startsWith(secretMarker()); }

QString secretKeyFile() { return configHome() + QStringLiteral("/Quenzel/secret.key"); }

SecretResult protectSecret(const QString& clear, const QByteArray& context)
{
    SecretResult out;
    // An empty secret needs no key, so no key file is created for it and the stored value stays
    // empty.
    if (clear.isEmpty()) {
        out.ok = true;
        return out;
    }
    const CryptoLib* crypto = cryptoLib();
    if (!crypto) {
        out.error = translate(QStringLiteral("Der Wert konnte nicht verschlüsselt werden."));
        return out;
    }
    Key key;
    if (!loadKey(true, key)) {
        out.error = translate(QStringLiteral("Die Schlüsseldatei %1 kann nicht angelegt oder gelesen werden.")).arg(secretKeyFile());
        return out;
    }
    const QByteArray plain = clear.toUtf8();
    // For example, a 10-byte UTF-8 text gives a 38-byte blob (12 nonce, 10 cipher text, 16 tag),
    // which becomes 52 Base64 characters.
    QByteArray blob(kNonceBytes + plain.size() + kTagBytes, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(blob.data());
    auto* cipher = nonce + kNonceBytes;
    // Each call draws a fresh nonce, so protecting the same text twice gives different stored
    // values.
    if (crypto->rand_bytes(nonce, kNonceBytes) != 1) {
        out.error = translate(QStringLiteral("Es stehen keine Zufallszahlen für die Verschlüsselung zur Verfügung."));
        return out;
    }
    CipherCtx ctx(crypto->cipher_ctx_new(), crypto->cipher_ctx_free);
    int len = 0;
    int total = 0;
    bool ok = ctx && crypto->encrypt_init(ctx.get(), crypto->aes_256_gcm(), nullptr, key.bytes, nonce) == 1;
    // The context is fed with a null output buffer, which makes it authenticated data only: it is
    // not stored, and unprotect must be given the same bytes. An empty context adds nothing.
    if (ok && !context.isEmpty())
        ok = crypto->encrypt_update(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                               int(context.size())) == 1;
    ok = ok && crypto->encrypt_update(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(plain.constData()),
                                 int(plain.size())) == 1;
    total = len;
    ok = ok && crypto->encrypt_final(ctx.get(), cipher + total, &len) == 1;
    total += len;
    // GCM writes as many bytes as it reads, so total must equal the clear text length for the tag
    // to fill the last 16 bytes of the blob.
    ok = ok && total == plain.size()
         && crypto->cipher_ctx_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, cipher + total) == 1;
    if (!ok) {
        out.error = translate(QStringLiteral("Der Wert konnte nicht verschlüsselt werden."));
        return out;
    }
    out.ok = true;
    out.value = secretMarker() + QString::fromLatin1(blob.toBase64());
    return out;
}

SecretResult unprotectSecret(const QString& stored, const QByteArray& context)
{
    SecretResult out;
    if (!isProtectedSecret(stored)) {
        out.ok = true;
        out.value = stored;
        return out;
    }
    const QString undecryptable = translate(QStringLiteral("Der geschützte Wert kann nicht entschlüsselt werden."));
    // Decoding aborts on any character outside Base64. A blob shorter than nonce plus tag cannot
    // be a protected value.
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(secretMarker().size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (*decoded).size() < kNonceBytes + kTagBytes) {
        out.error = undecryptable;
        return out;
    }
    const QByteArray& blob = *decoded;
    const CryptoLib* crypto = cryptoLib();
    if (!crypto) {
        out.error = undecryptable;
        return out;
    }
    Key key;
    // With create false, a missing key file is an error here; a newly made key could not decrypt
    // the value anyway.
    if (!loadKey(false, key)) {
        out.error = translate(QStringLiteral("Der geschützte Wert kann nicht entschlüsselt werden: die Schlüsseldatei %1 fehlt "
                                   "oder ist nicht lesbar.")).arg(secretKeyFile());
        return out;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(blob.constData());
    const auto* cipher = nonce + kNonceBytes;
    const int cipherLen = int(blob.size()) - kNonceBytes - kTagBytes;
    QByteArray plain(cipherLen + 16, '\0');
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    CipherCtx ctx(crypto->cipher_ctx_new(), crypto->cipher_ctx_free);
    int len = 0;
    int total = 0;
    bool ok = ctx && crypto->decrypt_init(ctx.get(), crypto->aes_256_gcm(), nullptr, key.bytes, nonce) == 1;
    if (ok && !context.isEmpty())
        ok = crypto->decrypt_update(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                               int(context.size())) == 1;
    ok = ok && crypto->decrypt_update(ctx.get(), p, &len, cipher, cipherLen) == 1;
    total = len;
    // The tag is the last kTagBytes of the blob and has to be set before decrypt_final checks it.
    ok = ok && crypto->cipher_ctx_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes,
                                   const_cast<unsigned char*>(cipher + cipherLen)) == 1;
    // the tag check happens here: a changed value, key or context fails
    ok = ok && crypto->decrypt_final(ctx.get(), p + total, &len) == 1;
    total += len;
    if (!ok) {
        // The buffer may hold partly decrypted text, so it is wiped before the error is returned.
        explicit_bzero(plain.data(), size_t(plain.size()));
        out.error = undecryptable;
        return out;
    }
    out.ok = true;
    // Only the total bytes actually produced are decoded; the spare bytes of the buffer are not
    // part of the text.
    out.value = QString::fromUtf8(plain.constData(), total);
    explicit_bzero(plain.data(), size_t(plain.size()));
    return out;
}

} // namespace zp
