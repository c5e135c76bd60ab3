#pragma once

// Sets the manual from its Markdown source and the program's screenshots into a PDF:
// a table of contents with page numbers, a numbered caption under every picture, and
// page breaks chosen here rather than by QTextDocument, so that no line is split across
// two pages (and so drawn twice into the text layer), no heading ends a page and a
// picture that nearly fits is made smaller instead of leaving half a page empty.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPaintDevice;

namespace zp::manual {

struct Entry {
    int level = 0;   // 2 or 3
    QString text;
    int page = 0;    // counted from 1
};

struct Picture {
    QString file;
    QString caption;
    int page = 0;
    double scale = 1.0;   // below 1 when it was made smaller to fill a page
};

struct Page {
    QStringList lines;   // the text lines drawn on this page, table rows as one line
    double filled = 0;   // share of the page's text height that is used
    bool endsWithHeading = false;
    bool lastOfChapter = false;   // followed by a forced break or the end
};

struct Result {
    QByteArray pdf;
    QList<Entry> contents;
    QList<Picture> pictures;
    QList<Page> pages;
    QString error;   // not empty: no PDF was made
};

// For checks of what is drawn: each page is drawn once more on the device this returns.
using PageDevice = std::function<QPaintDevice*(int page)>;

// pictures: file name as the source names it -> image
Result typeset(const QString& markdown, const QHash<QString, QImage>& pictures, const QString& title,
               const PageDevice& alsoDrawOn = {});

} // namespace zp::manual
