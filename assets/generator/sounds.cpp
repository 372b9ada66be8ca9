#include "sounds.h"

#include "drawing.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void appendLE(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Scales the sound so that its loudest sample reaches `peak`.
void normalise(std::vector<double>& samples, double peak)
{
    double loudest = 0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (double& s : samples)
            s *= peak / loudest;
}

// A raised-cosine ramp: 0 at `n` = 0, 1 from `n` = `length` on.
double ramp(long n, long length)
{
    if (n <= 0)
        return 0.0;
    if (n >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * double(n) / double(length));
}

// Bursts of `frequency` (with a little second harmonic), `on` samples long,
// one every `period` samples, each faded in and out over `fade` samples; the
// end of the sound is faded too, should it cut a burst short.
std::vector<double> bleeps(long total, int rate, double frequency, long on, long period, long fade, double level)
{
    std::vector<double> out(std::size_t(total), 0.0);
    for (long n = 0; n < total; ++n) {
        const long t = n % period;
        if (t >= on)
            continue;
        const double phase = kTwoPi * frequency * double(t) / rate;
        const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase);
        out[std::size_t(n)] = tone * ramp(t, fade) * ramp(on - t, fade) * ramp(total - n, fade);
    }
    normalise(out, level);
    return out;
}

// One partial of a struck bell.
struct Partial {
    double frequency;
    double amplitude;
    double decay;    // seconds for the ring after a strike to fall by 1/e
    double sustain;  // the level between strikes that the ring never falls below
};

// A bell struck every `strike` samples: each partial leaps up after a strike
// and dies away towards its sustained level, reaching it exactly at the next
// strike so that the envelope has no step. `strengths` repeat strike after
// strike; `clickLevel` adds the knock of the striker.
std::vector<double> struckBell(long total, int rate, const std::vector<Partial>& partials, long strike,
                               const std::vector<double>& strengths, double clickLevel, std::uint64_t seed)
{
    std::vector<double> out(std::size_t(total), 0.0);
    const double attack = 0.0004 * rate;
    const double period = double(strike) / rate;
    Random random(seed);
    double previousNoise = 0;
    for (long n = 0; n < total; ++n) {
        const long index = n / strike;
        const long tau = n % strike;
        const double t = double(tau) / rate;
        const double strength = strengths[std::size_t(index) % strengths.size()];
        const double rise = 1.0 - std::exp(-double(tau) / attack);
        double s = 0;
        for (const Partial& p : partials) {
            const double tail = std::exp(-period / p.decay);
            const double ring = (std::exp(-t / p.decay) - tail) / (1.0 - tail);
            const double envelope = p.sustain + (1.0 - p.sustain) * ring * rise * strength;
            s += p.amplitude * envelope * std::sin(kTwoPi * p.frequency * double(n) / rate);
        }
        // The knock: a burst of coloured noise over the first few milliseconds.
        const double noise = random.uniform(-1.0, 1.0);
        const double knock = 0.5 * (noise + previousNoise);
        previousNoise = noise;
        s += clickLevel * strength * knock * rise * std::exp(-t / 0.0015);
        out[std::size_t(n)] = s;
    }
    return out;
}

constexpr int kSynthesisRate = 22050;

// A sound at kSynthesisRate, 16 bits, `total` samples long, sample `n` being
// `sample(n)`, scaled so that its loudest sample reaches `peak`.
Sound synthesized(long total, double peak, const std::function<double(long n)>& sample)
{
    Sound s{kSynthesisRate, 16, std::vector<double>(std::size_t(total), 0.0)};
    for (long n = 0; n < total; ++n)
        s.samples[std::size_t(n)] = sample(n);
    normalise(s.samples, peak);
    return s;
}

// A frequency close to `hz` that completes a whole number of cycles in
// `samples` samples, so that a sound of that length loops without a seam.
double loopFrequency(double hz, long samples, int rate)
{
    const double seconds = double(samples) / rate;
    return std::round(hz * seconds) / seconds;
}

} // namespace

QByteArray wavFile(const Sound& sound)
{
    const int bytesPerSample = sound.bits / 8;
    const quint32 dataBytes = quint32(sound.samples.size()) * quint32(bytesPerSample);
    const bool pad = dataBytes % 2 == 1; // chunks are word aligned
    QByteArray out;
    out.reserve(int(44 + dataBytes + 1));
    out.append("RIFF");
    appendLE(out, 4 + (8 + 16) + (8 + dataBytes + (pad ? 1 : 0)), 4);
    out.append("WAVE");
    out.append("fmt ");
    appendLE(out, 16, 4);
    appendLE(out, 1, 2); // PCM
    appendLE(out, 1, 2); // one channel
    appendLE(out, quint32(sound.rate), 4);
    appendLE(out, quint32(sound.rate * bytesPerSample), 4);
    appendLE(out, quint32(bytesPerSample), 2);
    appendLE(out, quint32(sound.bits), 2);
    out.append("data");
    appendLE(out, dataBytes, 4);
    for (double s : sound.samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        if (sound.bits == 8) {
            appendLE(out, quint32(std::lround(128.0 + clamped * 127.0)), 1);
        } else {
            const long v = std::lround(clamped * 32767.0);
            appendLE(out, quint32(quint16(qint16(v))), 2);
        }
    }
    if (pad)
        out.append('\0');
    return out;
}

Sound shortRing()
{
    Sound s{11025, 8, {}};
    const long total = 9981;
    const std::vector<Partial> partials = {
        {1600.0, 1.0, 0.030, 0.35},
        {1612.0, 0.30, 0.030, 0.35},
        {3400.0, 0.55, 0.014, 0.20},
        {2380.0, 0.18, 0.010, 0.10},
    };
    s.samples = struckBell(total, s.rate, partials, 441, {1.0, 0.9}, 0.10, 11025);
    // Rings at once, then fades away over the last quarter of a second.
    const long fadeFrom = total - long(0.28 * s.rate);
    for (long n = 0; n < total; ++n) {
        double envelope = ramp(n, 30);
        if (n > fadeFrom) {
            const double x = double(n - fadeFrom) / double(total - 1 - fadeFrom);
            envelope *= (1.0 - x) * std::exp(-2.5 * x);
        }
        s.samples[std::size_t(n)] *= envelope;
    }
    normalise(s.samples, 0.70);
    return s;
}

Sound longBleeping()
{
    // 3.75 kHz, 0.22 s on and 0.17 s off.
    return Sound{22050, 16, bleeps(407962, 22050, 3750.0, 4851, 8600, 110, 0.40)};
}

Sound lampTestBleep()
{
    // 1.3 kHz rich in harmonics, faded in and out.
    const long total = 16678;
    const double amplitudes[] = {1.0, 0.45, 0.32, 0.18, 0.14, 0.07};
    return synthesized(total, 0.50, [&](long n) {
        const double phase = kTwoPi * 1300.0 * double(n) / kSynthesisRate;
        double v = 0;
        for (int h = 0; h < 6; ++h)
            v += amplitudes[h] * std::sin((h + 1) * phase);
        return v * ramp(n, 110) * ramp(total - n, 110);
    });
}

Sound defaultDing()
{
    // A struck chime: a few partials, each dying away at its own pace.
    const long total = 11025;
    struct Tone {
        double frequency;
        double amplitude;
        double decay;
    };
    const Tone tones[] = {
        {1318.5, 1.0, 0.16},
        {2637.0, 0.32, 0.09},
        {3955.5, 0.10, 0.05},
        {4210.0, 0.07, 0.03},
    };
    return synthesized(total, 0.50, [&](long n) {
        const double t = double(n) / kSynthesisRate;
        double v = 0;
        for (const Tone& tone : tones)
            v += tone.amplitude * std::exp(-t / tone.decay) * std::sin(kTwoPi * tone.frequency * t);
        return v * ramp(n, 44) * ramp(total - n, 660);
    });
}

Sound alarmRing()
{
    // Three seconds of a gong bell struck 21 times a second. Every partial
    // completes a whole number of cycles in the length and the strikes divide
    // it exactly, so the end runs straight into the start.
    Sound s{22050, 16, {}};
    const long total = 66150;
    const long strike = 1050;
    auto f = [&](double hz) { return loopFrequency(hz, total, s.rate); };
    const std::vector<Partial> partials = {
        {f(900.0), 1.00, 0.030, 0.45},
        {f(901.4), 0.35, 0.030, 0.45},
        {f(1827.0), 0.55, 0.020, 0.30},
        {f(2484.0), 0.45, 0.014, 0.25},
        {f(3510.0), 0.25, 0.009, 0.20},
        {f(4860.0), 0.15, 0.006, 0.15},
    };
    s.samples = struckBell(total, s.rate, partials, strike, {1.0, 0.86, 0.94}, 0.20, 900);
    normalise(s.samples, 0.708); // -3 dBFS
    return s;
}

Sound faultBleep()
{
    // Four bleeps of the long bleeping's pattern; silence at both ends.
    return Sound{22050, 16, bleeps(4 * 8600, 22050, 3750.0, 4851, 8600, 110, 0.40)};
}

} // namespace assetgen
