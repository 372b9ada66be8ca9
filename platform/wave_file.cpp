/*
 * Turns the bytes of a WAVE file into 16-bit samples and fits those to another rate and channel
 * count. decodeWave walks the chunks, notes the format and returns at the first data chunk, with
 * toSample16 scaling each sample. convertPcm matches the channels through remix, then filters only
 * if the rates differ. The functions share no state, and a refused file gives an empty optional.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kvr {

namespace {

// Puts the lowest byte first whatever the host's byte order: 34 12 (hex) gives 0x1234. The cast to
// quint8 keeps a negative char from setting the higher bits. The result holds at most 4 bytes.
quint32 readLE(const char* at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= quint32(quint8(at[i])) << (8 * i);
    return value;
}

std::optional<Pcm> fail(QString* why, const char* text)
{
    if (why)
        *why = QString::fromLatin1(text);
    return std::nullopt;
}

std::int16_t toSample16(const char* at, int bits, bool isFloat)
{
    if (isFloat) {
        float f;
        const quint32 raw = readLE(at, 4);
        std::memcpy(&f, &raw, 4);
        // clamp would let a NaN through to lround, which has no defined result for it.
        if (!std::isfinite(f))
            return 0;
        return std::int16_t(std::lround(std::clamp(double(f), -1.0, 1.0) * 32767.0));
    }
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        return std::int16_t((int(quint8(at[0])) - 128) * 256);
    case 16:
        return std::int16_t(qint16(readLE(at, 2)));
    case 24:
        // The left shift moves the 24-bit sign into the top bit, so the right shift keeps it along
        // with the upper 16 bits.
        return std::int16_t(qint32(readLE(at, 3) << 8) >> 16);
    default:
        return std::int16_t(qint32(readLE(at, 4)) >> 16);
    }
}

double sinc(double x)
{
    if (std::abs(x) < 1e-12)
        return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double blackman(double t) // t in [-1, 1]
{
    // Falls from 1 at the centre to 0 at both ends (0.42 - 0.5 + 0.08), so the filter ends without
    // a jump.
    return 0.42 + 0.5 * std::cos(std::numbers::pi * t) + 0.08 * std::cos(2.0 * std::numbers::pi * t);
}

// The sound with `channels` channels, at its own rate.
Pcm remix(const Pcm& in, int channels)
{
    Pcm out{in.rate, channels, {}};
    const std::size_t frames = in.frames();
    out.samples.resize(frames * std::size_t(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const std::int16_t* from = &in.samples[f * std::size_t(in.channels)];
        std::int16_t* to = &out.samples[f * std::size_t(channels)];
        if (in.channels == channels)
            std::copy(from, from + channels, to);
        else if (channels == 1)
            to[0] = std::int16_t((int(from[0]) + int(from[1])) / 2);
        else
            to[0] = to[1] = from[0];
    }
    return out;
}

} // namespace

std::optional<Pcm> decodeWave(const QByteArray& file, QString* why)
{
    const char* data = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail(why, "it is not a RIFF WAVE file");

    bool haveFormat = false;
    bool isFloat = false;
    int channels = 0, rate = 0, bits = 0, blockAlign = 0;
    for (qsizetype at = 12; at + 8 <= size;) {
        const char* id = data + at;
        const qsizetype length = readLE(data + at + 4, 4);
        const qsizetype body = at + 8;
        // A file cut short is still used: a data chunk that claims 1000 bytes with 600 left yields
        // those 600.
        const qsizetype present = std::min(length, size - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (present < 16)
                return fail(why, "its format chunk is cut short");
            int tag = int(readLE(data + body, 2));
            channels = int(readLE(data + body + 2, 2));
            rate = int(readLE(data + body + 4, 4));
            blockAlign = int(readLE(data + body + 12, 2));
            bits = int(readLE(data + body + 14, 2));
            if (tag == 0xFFFE && present >= 26)
                tag = int(readLE(data + body + 24, 2)); // the sub-format's leading tag
            if (tag != 1 && tag != 3)
                return fail(why, "it is not PCM sound");
            isFloat = tag == 3;
            if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return fail(why, "its sample size is not one this program plays");
            // The blockAlign test also rules out zero, which the division into frames below relies
            // on. A rate too large for int turns negative and fails the lower limit.
            if (channels < 1 || rate < 1000 || rate > 384000 || blockAlign != channels * bits / 8)
                return fail(why, "its format is not one this program plays");
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat)
                return fail(why, "its samples come before their format");
            const qsizetype frames = present / blockAlign;
            if (frames == 0)
                return fail(why, "it holds no samples");
            Pcm pcm{rate, std::min(channels, 2), {}};
            pcm.samples.reserve(std::size_t(frames) * std::size_t(pcm.channels));
            const int bytes = bits / 8;
            // Steps by blockAlign, so channels after the second are passed over: 16-bit sound with
            // six channels moves 12 bytes and reads 4.
            for (qsizetype f = 0; f < frames; ++f)
                for (int c = 0; c < pcm.channels; ++c)
                    pcm.samples.push_back(toSample16(data + body + f * blockAlign + c * bytes, bits, isFloat));
            return pcm;
        }
        // Chunks start at even offsets: one of 5 bytes with its body at 20 is followed by the next
        // at 26.
        at = body + length + (length % 2);
    }
    return fail(why, haveFormat ? "it holds no samples" : "it has no format chunk");
}

Pcm convertPcm(const Pcm& pcm, int rate, int channels, bool loops)
{
    const Pcm mixed = remix(pcm, channels);
    if (pcm.rate == rate || mixed.frames() == 0)
        return Pcm{rate, channels, mixed.samples};

    // Windowed-sinc interpolation, low-passed below the lower of the two
    // Nyquist frequencies.
    const std::size_t inFrames = mixed.frames();
    // 1000 frames from 44100 to 48000 Hz give 1088.4, rounded to 1088; a loop then steps by
    // 1000/1088 rather than 44100/48000, so the rounding leaves no gap at the seam.
    const std::size_t outFrames = std::max<std::size_t>(1, std::size_t(std::llround(double(inFrames) * rate / pcm.rate)));
    // A loop keeps its whole length, so the step fits it exactly.
    const double step = loops ? double(inFrames) / double(outFrames) : double(pcm.rate) / rate;
    const double cutoff = std::min(1.0, double(rate) / pcm.rate);
    // The filter widens as the cutoff falls: 48000 to 24000 Hz gives cutoff 0.5 and 32 frames on
    // each side, against 16 when the rate rises.
    const int half = int(std::ceil(16.0 / cutoff));
    // Reads past either end: a loop wraps, so frame -1 is the last one, while a sound played once
    // has silence there.
    const auto in = [&](long long frame, int c) -> double {
        if (loops) {
            frame %= (long long)inFrames;
            if (frame < 0)
                frame += (long long)inFrames;
        } else if (frame < 0 || frame >= (long long)inFrames) {
            return 0.0;
        }
        return mixed.samples[std::size_t(frame) * std::size_t(channels) + std::size_t(c)];
    };

    // The filter's weights at kPhases fractions of a sample, the nearest of
    // which serves each output frame (a timing error below 1/2048 sample).
    constexpr int kPhases = 1024;
    // One row more than kPhases, because a fraction such as 0.9999 rounds up to phase 1024.
    std::vector<double> weights(std::size_t(kPhases + 1) * std::size_t(2 * half));
    for (int p = 0; p <= kPhases; ++p)
        for (int k = 0; k < 2 * half; ++k) {
            // The distance from input frame base - half + 1 + k to the output point. It stays
            // within half either way, as blackman needs.
            const double d = double(p) / kPhases + double(half - 1 - k);
            weights[std::size_t(p) * std::size_t(2 * half) + std::size_t(k)] = cutoff * sinc(cutoff * d) * blackman(d / half);
        }

    Pcm out{rate, channels, {}};
    out.samples.resize(outFrames * std::size_t(channels));
    for (std::size_t j = 0; j < outFrames; ++j) {
        const double x = double(j) * step;
        long long base = (long long)std::floor(x);
        long long phase = std::llround((x - double(base)) * kPhases);
        const double* w = &weights[std::size_t(phase) * std::size_t(2 * half)];
        for (int c = 0; c < channels; ++c) {
            double acc = 0;
            for (int k = 0; k < 2 * half; ++k)
                acc += w[k] * in(base - half + 1 + k, c);
            // The filter can overshoot full scale at steep edges; without the clamp such a sample
            // would not fit 16 bits.
            out.samples[j * std::size_t(channels) + std::size_t(c)] = std::int16_t(std::lround(std::clamp(acc, -32768.0, 32767.0)));
        }
    }
    return out;
}

} // namespace kvr
