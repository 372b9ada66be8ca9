/*
 * Plays the mixer's sound through a PulseAudio stream, with connection, callbacks and rendering on
 * one dedicated thread. Each pass of that thread connects if a retry is due, drops a connection
 * marked lost, then waits for and dispatches events. Connecting continues in callbacks: a ready
 * context asks for the server's details, the answer opens the stream, and the stream then pulls
 * samples from the mixer. Failing callbacks only set a flag, which the next pass acts on.
 */
#include "platform/pulse_output.h"

#include "platform/log.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <pthread.h>
#include <vector>

namespace kvr {

namespace {

using Clock = std::chrono::steady_clock;

// How long a server may take to give us a stream before we try again.
constexpr auto kConnectTimeout = std::chrono::seconds(5);

} // namespace

// The output's thread and everything of the sound server's that it uses.
// Only that thread touches the context and the stream; other threads only
// wake its main loop.
class PulseOutput::Loop {
public:
    Loop(PulseOutput& owner, Settings settings)
        : owner_(owner), settings_(std::move(settings)), mainloop_(pa_mainloop_new())
    {
        owner_.mixer_.setWake([this] { pa_mainloop_wakeup(mainloop_); });
        // Started in the body, not the initialiser list, since run() reads members declared after
        // thread_.
        thread_ = std::thread([this] { run(); });
    }

    // The mixer's wake function uses the main loop, so it is withdrawn before that loop is freed.
    // quit_ is set before the wake-up, so the woken thread sees it and leaves.
    ~Loop()
    {
        owner_.mixer_.setWake({});
        quit_.store(true);
        pa_mainloop_wakeup(mainloop_);
        thread_.join();
        pa_mainloop_free(mainloop_);
    }

    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "kvr01 sound");
        while (!quit_.load()) {
            const Clock::time_point now = Clock::now();
            if (!context_ && now >= retryAt_)
                connect();
            // The time limit covers the whole way to a ready stream, so a server that accepts the
            // connection but never delivers a stream is given up too.
            if (context_ && !owner_.streaming_.load() && now >= giveUpAt_)
                lost_ = true;
            // Done here, outside dispatch, because the callbacks that set lost_ run while the
            // library is still using the context and stream.
            if (lost_)
                disconnect(/*retry=*/true);

            // Sleeps until the next deadline: the give-up time while connecting, the retry time
            // without a context, none while streaming. With a retry due in 800 ms timeoutUs is
            // 800000; -1 waits until an event or a wake-up.
            Clock::time_point next = context_ ? (owner_.streaming_.load() ? Clock::time_point::max() : giveUpAt_) : retryAt_;
            long long timeoutUs = -1;
            if (next != Clock::time_point::max())
                timeoutUs = std::max<long long>(0, std::chrono::duration_cast<std::chrono::microseconds>(next - Clock::now()).count());
            if (pa_mainloop_prepare(mainloop_, int(std::min<long long>(timeoutUs, 1LL << 30))) < 0
                || pa_mainloop_poll(mainloop_) < 0 || pa_mainloop_dispatch(mainloop_) < 0)
                break;
            // Without a stream nothing asks for buffers: carry the requests
            // out here, so that the files they name are read and what plays
            // is known when a stream opens.
            if (!owner_.streaming_.load())
                owner_.mixer_.takeRequests(format_);
        }
        disconnect(/*retry=*/false);
    }

    void connect()
    {
        lost_ = false;
        giveUpAt_ = Clock::now() + kConnectTimeout;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, settings_.name.constData());
        pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "kvr01");
        context_ = pa_context_new_with_proplist(pa_mainloop_get_api(mainloop_), settings_.name.constData(), props);
        pa_proplist_free(props);
        if (!context_) {
            lost_ = true;
            return;
        }
        pa_context_set_state_callback(context_, &Loop::onContextState, this);
        const char* server = settings_.server.isEmpty() ? nullptr : settings_.server.constData();
        // The flag keeps the library from starting a server itself; without one the attempt fails
        // and is repeated after retryMs.
        if (pa_context_connect(context_, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost_ = true;
    }

    void disconnect(bool retry)
    {
        const bool wasStreaming = owner_.streaming_.exchange(false);
        owner_.rate_.store(0);
        owner_.channels_.store(0);
        if (stream_) {
            // Callbacks are detached first, since disconnecting changes the state and would
            // otherwise call back into this loop. The stream goes before the context it belongs
            // to.
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        lost_ = false;
        if (!retry)
            return;
        retryAt_ = Clock::now() + std::chrono::milliseconds(settings_.retryMs);
        // Losing a running stream is logged each time; failed attempts are logged only until
        // saidSilent_ is set, so ten in a row give one line.
        if (wasStreaming) {
            saidSilent_ = true; // the server is known to be there: it is away, not missing
            qCWarning(kvrLog, "the sound server has gone away; the panel's sounds come back as soon as it answers again.");
        } else if (!saidSilent_) {
            saidSilent_ = true;
            qCWarning(kvrLog, "no audio output device was found; the panel runs without sound.");
        }
    }

    static void onContextState(pa_context* context, void* self)
    {
        Loop& loop = *static_cast<Loop*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            // Releasing the operation drops only our reference; the answer still arrives in
            // onServerInfo.
            if (pa_operation* op = pa_context_get_server_info(context, &Loop::onServerInfo, self))
                pa_operation_unref(op);
            else
                loop.lost_ = true;
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            loop.lost_ = true;
            break;
        default:
            break;
        }
    }

    // The stream runs at the server's own rate, so that the server need not
    // resample it.
    static void onServerInfo(pa_context*, const pa_server_info* info, void* self)
    {
        Loop& loop = *static_cast<Loop*>(self);
        // A rate of 44100 is kept; a missing answer (0) or a rate outside 8000 to 192000 gives
        // 48000.
        const unsigned rate = info ? info->sample_spec.rate : 0;
        loop.openStream(rate >= 8000 && rate <= 192000 ? int(rate) : 48000);
    }

    void openStream(int rate)
    {
        if (!context_ || stream_)
            return;
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, std::uint32_t(rate), 2};
        pa_channel_map map;
        pa_channel_map_init_stereo(&map);
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Panel sounds");
        stream_ = pa_stream_new_with_proplist(context_, "Panel sounds", &sampleFormat, &map, props);
        pa_proplist_free(props);
        if (!stream_) {
            lost_ = true;
            return;
        }
        format_ = OutputFormat{rate, 2};
        pa_stream_set_state_callback(stream_, &Loop::onStreamState, this);
        pa_stream_set_write_callback(stream_, &Loop::onWrite, this);
        pa_stream_set_underflow_callback(stream_, &Loop::onUnderflow, this);

        const std::uint32_t frameBytes = std::uint32_t(pa_frame_size(&sampleFormat));
        // At 48000 Hz with 4-byte frames, 20 ms is 960 frames or 3840 bytes, and the quarter for
        // minreq, 5 ms, is 960 bytes. Dividing before multiplying by frameBytes keeps the result
        // to whole frames, at least one.
        const auto bytesFor = [&](int ms) { return std::max<std::uint32_t>(frameBytes, std::uint32_t(rate) * std::uint32_t(ms) / 1000 * frameBytes); };
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = bytesFor(settings_.bufferMs);
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = bytesFor(std::max(1, settings_.bufferMs / 4));
        attr.fragsize = std::uint32_t(-1);
        if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            lost_ = true;
    }

    static void onStreamState(pa_stream* stream, void* self)
    {
        Loop& loop = *static_cast<Loop*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            // The format is stored before streaming_, so a thread that sees the stream come up
            // finds its format filled in.
            loop.owner_.rate_.store(loop.format_.rate);
            loop.owner_.channels_.store(loop.format_.channels);
            loop.owner_.opened_.fetch_add(1);
            loop.owner_.streaming_.store(true);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            loop.lost_ = true;
            break;
        default:
            break;
        }
    }

    static void onWrite(pa_stream* stream, std::size_t bytes, void* self)
    {
        Loop& loop = *static_cast<Loop*>(self);
        const OutputFormat format = loop.format_;
        const std::size_t frameBytes = std::size_t(format.channels) * sizeof(std::int16_t);
        // Fills the request piece by piece, straight into the library's buffer. The size offered
        // may differ from the one asked for, so the smaller counts, cut to whole frames: with 3840
        // bytes asked and 3000 offered, 750 frames are written and 840 bytes remain for the next
        // turn.
        while (bytes >= frameBytes) {
            void* data = nullptr;
            std::size_t size = bytes;
            if (pa_stream_begin_write(stream, &data, &size) < 0 || !data || size < frameBytes) {
                loop.lost_ = true;
                return;
            }
            const std::size_t frames = std::min(size, bytes) / frameBytes;
            loop.owner_.mixer_.render(static_cast<std::int16_t*>(data), frames, format);
            if (pa_stream_write(stream, data, frames * frameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                loop.lost_ = true;
                return;
            }
            bytes -= frames * frameBytes;
        }
    }

    static void onUnderflow(pa_stream*, void* self)
    {
        static_cast<Loop*>(self)->owner_.underruns_.fetch_add(1);
    }

    PulseOutput& owner_;
    Settings settings_;
    pa_mainloop* mainloop_;
    std::thread thread_;
    std::atomic<bool> quit_{false};

    // The thread's own.
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool lost_ = false;
    bool saidSilent_ = false;
    OutputFormat format_; // the last stream's, made or being made; {0, 0} before the first
    Clock::time_point retryAt_{};
    Clock::time_point giveUpAt_{};
};

// loop_ is declared last: the thread it starts finds the mixer reference and the atomics ready,
// and is joined before they are destroyed.
PulseOutput::PulseOutput(SoundMixer& mixer, Settings settings)
    : mixer_(mixer), loop_(std::make_unique<Loop>(*this, std::move(settings)))
{
}

// Defaulted here, where Loop is a complete type, as unique_ptr needs to delete it.
PulseOutput::~PulseOutput() = default;

OutputFormat PulseOutput::format() const
{
    return OutputFormat{rate_.load(), channels_.load()};
}

} // namespace kvr
