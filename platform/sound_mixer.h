#pragma once

// The program's sound mixer: the voices that sound at once, mixed into the
// buffers that the one output stream asks for.
//
// Requests (start a sound, stop it) come from any thread and return at once:
// they are queued and carried out at the start of the next buffer the output
// renders, on the output's thread, which is also where sound files are read,
// decoded and converted. No request waits for that thread, and that thread
// never waits for a requester beyond taking the queue.

#include "platform/wave_file.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace kvr {

// What the output stream runs at: 16-bit samples, interleaved.
struct OutputFormat {
    int rate = 0;
    int channels = 0;
    bool operator==(const OutputFormat&) const = default;
};

class SoundMixer {
public:
    // The voices: the panel's sound channel and the lamp-test bleep beside it.
    enum class Voice { Channel, Bleep };

    // A sound file to play by its path, looping or once, and the sound that
    // plays in its place when the file is missing or not a sound this program
    // can play. A file is decoded once and kept until its size or
    // modification time changes, so a replaced file is heard at its next start.
    struct Sound {
        QString path;
        QString standIn;
        bool loops = false;
    };

    // A sound file that cannot be played is reported in the program's log,
    // once per file, from the rendering thread.
    SoundMixer() = default;

    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Requests, from any thread. A start plays the sound from its first
    // sample, replacing what the voice played (the same sound begins again);
    // a stop silences the voice. A sound played once falls silent at its end.
    void start(Voice voice, Sound sound);
    void stop(Voice voice);
    // Reads and decodes `sound` ahead, so that its first start is quick.
    void preload(Sound sound);
    // Called after every request, outside any lock: the output wakes its
    // thread with it.
    void setWake(std::function<void()> wake);

    // The rendering side, one thread. Carries out the requests made so far,
    // then mixes `frames` frames of `format` into `out`.
    void render(std::int16_t* out, std::size_t frames, OutputFormat format);
    // Carries out the requests made so far without rendering: while there is
    // no output, so that files are read and requests do not pile up.
    void takeRequests(OutputFormat format);

private:
    struct Request {
        enum Kind { Start, Stop, Preload } kind;
        Voice voice;
        Sound sound;
    };
    struct Playing {
        bool on = false;
        Sound sound;
        std::shared_ptr<const Pcm> clip;
        std::size_t frame = 0;
    };
    // A file as it was read, and its conversions.
    struct Decoded {
        qint64 size = -1;
        QDateTime modified;
        std::shared_ptr<const Pcm> pcm; // null: not a playable sound
        QString why;
        std::map<std::tuple<int, int, bool>, std::shared_ptr<const Pcm>> converted;
    };

    void push(Request request);
    void carryOut(const Request& request, OutputFormat format);
    void follow(Playing& voice, OutputFormat format);
    std::shared_ptr<const Pcm> clipFor(const Sound& sound, OutputFormat format);
    Decoded* decoded(const QString& path);
    void reportOnce(const QString& path, const QString& why);

    std::function<void()> wake_;
    std::mutex lock_;
    std::vector<Request> requests_; // made, not yet carried out

    // The rendering thread's own.
    OutputFormat format_;
    std::array<Playing, 2> voices_;
    std::vector<Sound> preloaded_; // converted ahead whenever the format changes
    QHash<QString, Decoded> files_;
    QSet<QString> reported_;
    std::vector<std::int32_t> sum_;
};

} // namespace kvr
