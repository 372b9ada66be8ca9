#pragma once

// PCM WAV files decoded and converted to the format the sound output runs at.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvr {

// Decoded sound: 16-bit samples, interleaved by channel.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// The samples of a RIFF WAVE file holding PCM (8, 16, 24 or 32 bits, or
// 32-bit floating point; any number of channels, of which the first two are
// kept) at any rate from 1 kHz to 384 kHz. `why` says what was wrong when it
// is not such a file.
std::optional<Pcm> decodeWave(const QByteArray& file, QString* why = nullptr);

// `pcm` at `rate` with `channels` (1 or 2): a mono sound goes to both
// channels, a stereo one is mixed down for one. A sound that loops is
// resampled around its loop point, so that its end still runs straight into
// its start.
Pcm convertPcm(const Pcm& pcm, int rate, int channels, bool loops);

} // namespace kvr
