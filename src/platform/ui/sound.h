#pragma once
// Asynchronous sound playback behind a seam; tests count the plays.
#include <QString>
#include <memory>

namespace zp {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file and returns at once; a new start ends the sound still playing.
    // A missing file gives the default beep.
    virtual void play(const QString& path) = 0;

    static SoundPlayer& current();
    static void setCurrent(SoundPlayer* p);  // nullptr restores the real player
};

} // namespace zp
