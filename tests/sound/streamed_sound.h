#pragma once

// A sound file as the output stream plays it: converted to the stream's rate
// as the mixer converts it, its left channel (both carry the same).

#include "platform/sound_mixer.h"
#include "platform/wave_file.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace kvr::test {

inline std::vector<std::int16_t> streamedSound(const SoundMixer::Sound& sound, int rate)
{
    QFile file(sound.path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Pcm> pcm = decodeWave(file.readAll());
    if (!pcm)
        return {};
    const Pcm stream = convertPcm(*pcm, rate, 2, sound.loops);
    std::vector<std::int16_t> left(stream.frames());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = stream.samples[2 * i];
    return left;
}

} // namespace kvr::test
