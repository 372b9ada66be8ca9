#pragma once

// The program's one sound output: a playback stream to the sound server
// (PulseAudio, or PipeWire's PulseAudio service), opened once and kept open
// for the whole run, into which the mixer renders every buffer the server
// asks for. It runs on a thread of its own with its own main loop; nothing
// of it runs on, or waits for, the thread that makes the requests.
//
// When there is no server, or the server goes away during the run, the
// output tries again every second and streams as soon as one answers; the
// first time the program finds itself without sound it says so once, in the
// program's log (from the output's thread).

#include "platform/sound_mixer.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <thread>

namespace kvr {

struct PulseSettings {
    QByteArray server;  // empty: the user's sound server
    int bufferMs = 20;  // how far ahead of the sink the stream is filled
    int retryMs = 1000; // how often to try a server that did not answer
    QByteArray name = "KVR01";
};

class PulseOutput {
public:
    using Settings = PulseSettings;

    explicit PulseOutput(SoundMixer& mixer, Settings settings = {});
    // Closes the stream and ends the thread.
    ~PulseOutput();

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // The stream's format while it streams; {0, 0} while there is none.
    OutputFormat format() const;
    bool streaming() const { return streaming_.load(); }
    // How often the server ran out of samples while streaming, and how often
    // a stream was opened.
    int underruns() const { return underruns_.load(); }
    int streamsOpened() const { return opened_.load(); }

private:
    class Loop;

    SoundMixer& mixer_;
    std::atomic<bool> streaming_{false};
    std::atomic<int> rate_{0};
    std::atomic<int> channels_{0};
    std::atomic<int> underruns_{0};
    std::atomic<int> opened_{0};
    std::unique_ptr<Loop> loop_;
};

} // namespace kvr
