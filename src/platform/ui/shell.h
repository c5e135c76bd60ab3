#pragma once
// Opening files and addresses with their associated program, starting programs.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zp::shell {

bool openDocument(const QString& pathOrUrl);
// The address openDocument hands on: strings with a scheme ("https:", "mailto:", "file:")
// as they are, anything else as a local file.
QUrl documentUrl(const QString& pathOrUrl);
// Each value is one argument; nothing passes through a shell.
bool startProgram(const QString& program, const QStringList& arguments);

} // namespace zp::shell
