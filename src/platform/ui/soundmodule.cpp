// The module that plays sound files through Qt Multimedia, whose libraries (the sound
// server's client and the decoders) a start that plays nothing never maps.
#include "platform/ui/soundmodule.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace zp {

class MultimediaSound : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZP_SOUND_OUTPUT_IID)
    Q_INTERFACES(zp::SoundOutput)
public:
    void play(const QString& file) override
    {
        if (!effect_) {
            // owned by the application so it goes before the multimedia backend does
            effect_ = new QSoundEffect(qApp);
        }
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(file));
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
};

} // namespace zp

#include "soundmodule.moc"
