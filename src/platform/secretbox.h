#pragma once
// Protects short secrets (passwords for outside services) for the current user: AES-256-GCM
// with a random key kept in a file only the user can read. The stored form starts with a
// marker, so a value written in clear text by an older version is still recognised.
#include <QByteArray>
#include <QString>

namespace zp {

struct SecretResult {
    bool ok = false;
    QString value;   // the protected form (protectSecret) or the clear text (unprotectSecret)
    QString error;   // German text when ok is false
};

// Start of every protected value.
QString secretMarker();
bool isProtectedSecret(const QString& stored);

// The key file: $XDG_CONFIG_HOME/Quenzel/secret.key (default ~/.config), mode 0600,
// created on the first protect.
QString secretKeyFile();

// An empty secret stays empty. `context` binds the value to its use, so a protected value
// copied to another setting does not unprotect there.
SecretResult protectSecret(const QString& clear, const QByteArray& context = {});

// A value without the marker is the clear text itself and comes back unchanged.
SecretResult unprotectSecret(const QString& stored, const QByteArray& context = {});

} // namespace zp
