#pragma once
// The seam between the sound player and the module that plays (Qt Multimedia).
#include <QString>
#include <QtPlugin>

namespace zp {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file (an absolute path) and returns at once; ends the sound still playing.
    virtual void play(const QString& file) = 0;
};

inline QString soundModuleFileName() { return QStringLiteral("zp_sound.so"); }

} // namespace zp

#define ZP_SOUND_OUTPUT_IID "de.quenzel.ziffernpilot.SoundOutput/1.0"
Q_DECLARE_INTERFACE(zp::SoundOutput, ZP_SOUND_OUTPUT_IID)
