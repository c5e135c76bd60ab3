#include "platform/ui/sound.h"

#include "platform/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace zp {

namespace {

class RealSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        QString file = path;
        if (!file.isEmpty() && QDir::isRelativePath(file))
            file = programFolder() + file;
        if (file.isEmpty() || !QFileInfo(file).isFile()) {
            if (qApp)
                QApplication::beep();
            return;
        }
        if (!qApp)
            return;
        if (!effect_) {
            // owned by the application so it goes before the multimedia backend does
            effect_ = new QSoundEffect(qApp);
        }
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

SoundPlayer* g_current = nullptr;

} // namespace

SoundPlayer& SoundPlayer::current()
{
    if (g_current)
        return *g_current;
    static RealSoundPlayer real;
    return real;
}

void SoundPlayer::setCurrent(SoundPlayer* p)
{
    g_current = p;
}

} // namespace zp
