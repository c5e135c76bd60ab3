/*
 * Produces the JavaScript snippets that drive the portal pages in a browser view, plus the checks
 * around them. Addresses that contain a blocked word are filtered out, and upload step numbers map
 * to Step values. Each script gets its arguments as one JSON array through apply, so the values
 * never become script text. The scripts return a value that the caller reads back: a link list, a
 * status word, or whether the focus landed.
 */
#include "online/portalwalk.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zp::walk {

namespace {

// Arguments as one JSON array: quotes, line breaks and "</script>" stay data.
QString arguments(const QStringList& values)
{
    QJsonArray a;
    for (const QString& v : values)
        a.append(v);
    // A compact JSON string array is also a valid JavaScript array literal, so "%1" becomes the
    // apply argument list; for example, the value a"b becomes ["a\"b"].
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

} // namespace

const QStringList& blockedWords()
{
    static const QStringList words{
        QStringLiteral("twitter"), QStringLiteral("facebook"), QStringLiteral("google"),
        QStringLiteral("ads."),    QStringLiteral("banner"),   QStringLiteral("heias_image"),
        QStringLiteral("heias"),   QStringLiteral("doubleclick"), QStringLiteral("adserver"),
    };
    return words;
}

bool isBlockedAddress(const QString& address)
{
    // A case-insensitive substring test, so an address that merely contains a word anywhere, even
    // in its path, is blocked.
    const QString lower = address.toLower();
    for (const QString& word : blockedWords())
        if (lower.contains(word))
            return true;
    return false;
}

Step stepFor(int uploadStep)
{
    // Only steps 1, 2 and 6 have a Step; any other number gives Step::None.
    switch (uploadStep) {
    case 1: return Step::OpenUploadPage;
    case 2: return Step::FillUploadForm;
    case 6: return Step::Finished;
    default: return Step::None;
    }
}

bool isFileField(const QString& controlName)
{
    return controlName.compare(QLatin1String(kFileField), Qt::CaseInsensitive) == 0;
}

QString linksScript(const QString& linkText)
{
    return QStringLiteral(R"JS((function (text) {
    var found = [];
    var links = document.getElementsByTagName('A');
    for (var i = 0; i < links.length; ++i) {
        try {
            var href = links[i].href;
            if (href && href.toLowerCase().indexOf(text.toLowerCase()) >= 0)
                found.push(href);
        } catch (e) {}
    }
    return found;
}).apply(null, %1))JS")
        .arg(arguments({linkText}));
}

QString controlScript(const QString& formName, const QString& controlName, const QString& value)
{
    // "SUBMIT" submits the form and still walks the elements; "ONCHANGE" and "CLICK" act on
    // matching elements; any other value is written into each matching element, except the file
    // field, where only 'file' is answered for the caller to handle. Without a form of that name
    // the script returns 'noform'.
    return QStringLiteral(R"JS((function (formName, controlName, value, fileField) {
    var form = document.forms.namedItem(formName);
    if (!form) return 'noform';
    var command = value.toUpperCase();
    if (command === 'SUBMIT') {
        try { form.submit(); } catch (e) {}
    }
    var answer = 'done';
    for (var i = 0; i < form.elements.length; ++i) {
        var element = form.elements[i];
        if (element.name !== controlName) continue;
        try {
            if (command === 'ONCHANGE') element.dispatchEvent(new Event('change', {bubbles: true}));
            else if (command === 'CLICK') element.click();
            else if (fileField === 'yes') answer = 'file';
            else element.value = value;
        } catch (e) {}
    }
    return answer;
}).apply(null, %1))JS")
        .arg(arguments({formName, controlName, value,
                        isFileField(controlName) ? QStringLiteral("yes") : QStringLiteral("no")}));
}

QString focusScript(const QString& name)
{
    // Only the first element with that name is focused; the result tells whether the page actually
    // moved the focus there.
    return QStringLiteral(R"JS((function (name) {
    var element = document.getElementsByName(name)[0];
    if (!element) return false;
    element.focus();
    return document.activeElement === element;
}).apply(null, %1))JS")
        .arg(arguments({name}));
}

} // namespace zp::walk
