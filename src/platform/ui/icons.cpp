/*
 * Hands out standard style icons whose pictures are read only when they are first painted or
 * measured. standardIcon wraps a DeferredStyleIcon engine. On first real use the engine calls
 * styleIcon, which looks the pixmap kind up in a cache object parented to the application and asks
 * the style only on a miss. Each engine also keeps its own QIcon after that first read.
 */
#include "platform/ui/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPointer>

namespace zp {

namespace {

// Owned by the application, so the pictures go before the GUI does.
class IconCache : public QObject {
public:
    using QObject::QObject;
    QHash<int, QIcon> icons;
};

IconCache& iconCache()
{
    // QPointer clears itself when the application deletes the cache, so the next call builds a new
    // cache instead of using a deleted one.
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(qApp);
    return *cache;
}

QIcon styleIcon(QStyle::StandardPixmap which)
{
    IconCache* cache = &iconCache();
    auto it = cache->icons.find(which);
    // Keyed by the enum value: the first request for a kind asks the current style, and later
    // requests share that icon, even after the style changes.
    if (it == cache->icons.end())
        it = cache->icons.insert(which, QApplication::style()->standardIcon(which));
    return *it;
}

class DeferredStyleIcon : public QIconEngine {
public:
    explicit DeferredStyleIcon(QStyle::StandardPixmap which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // asked by every size hint; answered without reading the pictures
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("zp-deferred-style-icon"); }
    // A clone starts without icon_ and reads its picture again through the shared cache.
    QIconEngine* clone() const override { return new DeferredStyleIcon(which_); }

private:
    QIcon icon()
    {
        // An icon the style cannot give stays null, so every later use asks the cache again and
        // gets the same null icon.
        if (icon_.isNull())
            icon_ = styleIcon(which_);
        return icon_;
    }

    QStyle::StandardPixmap which_;
    QIcon icon_;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap which) { return QIcon(new DeferredStyleIcon(which)); }

} // namespace zp
