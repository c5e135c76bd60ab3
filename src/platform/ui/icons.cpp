#include "platform/ui/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPointer>

#include <thread>
#include <utility>
#include <vector>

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
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(qApp);
    return *cache;
}

// The lookup on the worker thread; only the main thread touches it, and only to start or join it.
struct Prefetch {
    std::thread worker;
    std::vector<std::pair<QStyle::StandardPixmap, QIcon>> icons;
    ~Prefetch()
    {
        if (worker.joinable())
            worker.join();
    }
};

Prefetch& prefetch()
{
    static Prefetch p;
    return p;
}

// Plasma's platform theme (and those like it) brings its own icon engine, whose objects must
// live on the main thread; the plain and GTK themes read the icon theme's files only.
bool lookupMayRunElsewhere()
{
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME").toLower();
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    return (theme.isEmpty() || theme == QLatin1String("gtk3") || theme == QLatin1String("gnome")
            || theme == QLatin1String("generic"))
           && !desktop.contains(QLatin1String("KDE")) && !desktop.contains(QLatin1String("LXQT"))
           && !desktop.contains(QLatin1String("DEEPIN"));
}

QIcon styleIcon(QStyle::StandardPixmap which)
{
    finishStandardIcons();
    IconCache* cache = &iconCache();
    auto it = cache->icons.find(which);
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
    QIconEngine* clone() const override { return new DeferredStyleIcon(which_); }

private:
    QIcon icon()
    {
        if (icon_.isNull())
            icon_ = styleIcon(which_);
        return icon_;
    }

    QStyle::StandardPixmap which_;
    QIcon icon_;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap which) { return QIcon(new DeferredStyleIcon(which)); }

void prefetchStandardIcons(std::initializer_list<QStyle::StandardPixmap> which)
{
    Prefetch& p = prefetch();
    if (p.worker.joinable() || !lookupMayRunElsewhere())
        return;
    p.icons.clear();
    for (QStyle::StandardPixmap w : which)
        p.icons.emplace_back(w, QIcon());
    // made here: the style belongs to the main thread, and so do the platform theme's
    // settings the icon theme's name is read from
    QStyle* style = QApplication::style();
    (void)QIcon::themeName();
    p.worker = std::thread([style, &icons = p.icons] {
        for (auto& [w, icon] : icons)
            icon = style->standardIcon(w);
    });
}

void finishStandardIcons()
{
    Prefetch& p = prefetch();
    if (!p.worker.joinable())
        return;
    p.worker.join();
    IconCache& cache = iconCache();
    for (auto& [w, icon] : p.icons)
        if (!cache.icons.contains(w))
            cache.icons.insert(w, std::move(icon));
    p.icons.clear();
}

} // namespace zp
