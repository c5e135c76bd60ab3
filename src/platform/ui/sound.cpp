/*
 * Plays sound files through a replaceable SoundPlayer. The real player resolves relative paths
 * against the program folder, beeps for missing files, and hands existing files to the sound
 * module, which is loaded on the first play.
 */
#include "platform/ui/sound.h"

#include "platform/programfolder.h"
#include "platform/ui/programmodule.h"
#include "platform/ui/soundmodule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace zp {

namespace {

class RealSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        QString file = path;
        // A relative "a.wav" becomes programFolder() + "a.wav"; an empty path skips this and beeps
        // below.
        if (!file.isEmpty() && QDir::isRelativePath(file))
            file = programFolder() + file;
        if (file.isEmpty() || !QFileInfo(file).isFile()) {
            if (qApp)
                QApplication::beep();
            return;
        }
        // Without an application there is no beep and no module, so both a missing file and an
        // existing one end silently.
        if (!qApp)
            return;
        // without the module the sound is still heard as the beep
        if (auto* output = qobject_cast<SoundOutput*>(programModule(soundModuleFileName())))
            output->play(QFileInfo(file).absoluteFilePath());
        else
            QApplication::beep();
    }
};

// Only stored, not owned; nullptr brings back the static real player.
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
