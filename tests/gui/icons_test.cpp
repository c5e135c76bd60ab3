// The buttons' standard icons are read from the style when first painted, and look exactly
// like the style's own in every size and state a button asks for.
#include "platform/ui/icons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage painted(const QIcon& icon, int size, QIcon::Mode mode)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    icon.paint(&p, image.rect(), Qt::AlignCenter, mode);
    return image;
}

TEST(StandardIcons, LookLikeTheStylesOwn)
{
    for (QStyle::StandardPixmap which : {QStyle::SP_BrowserReload, QStyle::SP_ArrowLeft, QStyle::SP_DialogSaveButton,
                                         QStyle::SP_TrashIcon, QStyle::SP_DialogCancelButton}) {
        const QIcon style = QApplication::style()->standardIcon(which);
        const QIcon deferred = zp::standardIcon(which);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), style.availableSizes()) << which;
        for (int size : {16, 24, 32})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(deferred.pixmap(size, mode).toImage(), style.pixmap(size, mode).toImage())
                    << which << " " << size << " " << mode;
                EXPECT_EQ(painted(deferred, size, mode), painted(style, size, mode)) << which << " " << size;
            }
        // a copy is the same icon
        EXPECT_EQ(QIcon(deferred).pixmap(16).toImage(), style.pixmap(16).toImage());
    }
}

} // namespace
