#pragma once

// The null sink's monitor of a test sound server, recorded as it arrives.
// Used by the sound tests and the sound benchmark.

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace kvr::test {

// The null sink's monitor, recorded on a thread of its own in stereo, 16
// bits; the left channel is kept, the right one compared with it.
// Each read is timed, so that a moment of the steady clock can be placed in
// the recording (from the read that came back soonest after its samples) and
// the arrival of any sample told (the read that brought it).
class Recorder {
public:
    using Clock = std::chrono::steady_clock;

    explicit Recorder(int rate)
        : rate_(rate)
    {
        const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, std::uint32_t(rate), 2};
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.fragsize = std::uint32_t(rate / 200 * 4); // 5 ms
        attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);
        int error = 0;
        simple_ = pa_simple_new(nullptr, "kvr01 test", PA_STREAM_RECORD, "nullsink.monitor", "monitor", &sampleFormat, nullptr,
                                &attr, &error);
        if (!simple_) {
            error_ = pa_strerror(error);
            return;
        }
        thread_ = std::thread([this] { run(); });
    }
    ~Recorder() { finish(); }

    bool ok() const { return simple_ != nullptr; }
    const char* error() const { return error_; }

    // Stops recording; the samples stay.
    void finish()
    {
        if (!simple_)
            return;
        quit_ = true;
        thread_.join();
        pa_simple_free(simple_);
        simple_ = nullptr;
    }

    const std::vector<std::int16_t>& samples() const { return samples_; }
    // How far the right channel ever was from the left.
    int channelsApart() const { return apart_; }
    // Samples [from, to) of what has been recorded so far.
    std::vector<std::int16_t> part(std::size_t from, std::size_t to)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        to = std::min(to, samples_.size());
        return from < to ? std::vector<std::int16_t>(samples_.begin() + long(from), samples_.begin() + long(to))
                         : std::vector<std::int16_t>{};
    }
    std::size_t samplesSoFar()
    {
        const std::lock_guard<std::mutex> hold(lock_);
        return samples_.size();
    }
    // Where in the recording the moment `t` falls, no later than it.
    long long sampleAt(Clock::time_point t) const
    {
        return (long long)std::floor(std::chrono::duration<double>(t - start_).count() * rate_ - offset_);
    }
    double msFor(long long samples) const { return 1000.0 * double(samples) / rate_; }
    // When the read that brought `sample` came back: the latest it can have
    // reached the sink.
    Clock::time_point arrivalOf(long long sample)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        const auto read = std::upper_bound(reads_.begin(), reads_.end(), sample,
                                           [](long long s, const Read& r) { return s < r.end; });
        return read == reads_.end() ? Clock::time_point::max() : read->at;
    }

private:
    void run()
    {
        std::vector<std::int16_t> chunk(std::size_t(rate_ / 200) * 2);
        start_ = Clock::now();
        double least = 1e300;
        while (!quit_) {
            int error = 0;
            if (pa_simple_read(simple_, chunk.data(), chunk.size() * 2, &error) < 0)
                break;
            const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
            const std::lock_guard<std::mutex> hold(lock_);
            for (std::size_t i = 0; i < chunk.size(); i += 2) {
                samples_.push_back(chunk[i]);
                apart_ = std::max(apart_, std::abs(int(chunk[i]) - int(chunk[i + 1])));
            }
            reads_.push_back(Read{(long long)samples_.size(), Clock::now()});
            least = std::min(least, seconds * rate_ - double(samples_.size()));
            offset_ = least;
        }
    }

    int rate_;
    pa_simple* simple_ = nullptr;
    const char* error_ = "";
    std::thread thread_;
    std::atomic<bool> quit_{false};
    std::mutex lock_;
    std::vector<std::int16_t> samples_;
    int apart_ = 0;
    struct Read {
        long long end; // the samples recorded once it came back
        Clock::time_point at;
    };
    std::vector<Read> reads_;
    Clock::time_point start_;
    double offset_ = 0; // the recording's first sample, in samples after start_
};

} // namespace kvr::test
