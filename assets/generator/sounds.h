// The program's sounds, synthesized sample by sample, and their WAV files.
#pragma once

#include <QByteArray>

#include <vector>

namespace assetgen {

// A mono sound: samples in [-1, 1] at `rate` per second, written with `bits`
// (8: unsigned, 16: signed little-endian) per sample.
struct Sound {
    int rate = 22050;
    int bits = 16;
    std::vector<double> samples;
};

// A complete RIFF WAV file of uncompressed PCM, one channel.
QByteArray wavFile(const Sound& sound);

Sound shortRing();          // 11025 Hz, 8 bits, 9981 samples
Sound longBleeping();       // 22050 Hz, 16 bits, 407962 samples
Sound lampTestBleep();      // 22050 Hz, 16 bits, 16678 samples
Sound defaultDing();        // 22050 Hz, 16 bits, half a second
Sound alarmRing();          // 22050 Hz, 16 bits, loops seamlessly
Sound faultBleep();         // 22050 Hz, 16 bits, loops seamlessly

} // namespace assetgen
