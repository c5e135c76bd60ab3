#pragma once
// The templates of the program's "Script" folder and their refresh from the script server:
// a local template is replaced only by a copy the server marks as newer.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zp {

class HttpClient;

namespace scriptrefresh {

// Seconds the refresh waits for the script server.
constexpr long TimeoutMs = 10000;

// The "*.qks" files (no folders) of folder, full paths, sorted by name.
QStringList listScripts(const QString& folder);

// serverURL + "/scripts/" + the file name of scriptPath (after the last '/', '\' or ':')
// + ".txt", the name percent-encoded; empty when the server or the name is empty. A server
// given without a scheme is asked over https.
QString requestUrl(const QString& serverURL, const QString& scriptPath);

// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", also the two older forms); invalid when
// it is none.
QDateTime parseHttpDate(const QString& text);

// A template replaced by the refresh is run by the click-script program, so it only comes
// over https with its certificate checked; plain http is taken for the own machine only.
bool secureAddress(const QString& url);

enum class Outcome {
    InsecureAddress,   // not https (nor the own machine): nothing was asked
    Replaced,          // the server's copy was newer and now is the local file
    NotNewer,          // the server's copy is as old or older
    NoLocalFile,       // nothing to refresh: the file does not exist
    NoServer,          // no script server set
    NoAnswer,          // no connection or time-out
    ErrorStatus,       // the server answered with an error status
    NoLastModified,    // the answer carries no usable Last-Modified time
    NotText,           // the answer is no click script (NUL bytes or too large)
    WriteFailed,       // the local file could not be replaced; it stays as it was
};

// The refresh of one template; never throws, the local file is replaced atomically or not at all.
Outcome refresh(const QString& scriptPath, const QString& serverURL, HttpClient& client);

} // namespace scriptrefresh
} // namespace zp
