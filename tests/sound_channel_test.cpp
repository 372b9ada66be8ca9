// The panel's sound channel and lamp-test bleep as the mixer plays them: which
// sound each start plays, one sound at a time, each from its first sample,
// the default sound in place of a missing or unplayable file, the bleep mixed
// in beside the channel, a replaced file heard at its next start, the WAV
// formats a file may have, the program's looping sounds running from their
// end straight into their start, and the silent machine's notice. Every
// report is caught in the program's log, once.
//
// The mixer is driven here as the output stream drives it, buffer by buffer,
// without a sound server; sound_engine_test plays it through real ones.

#include "assets/manifest.h"
#include "platform/folder_pictures.h"
#include "platform/panel_sounds.h"
#include "reports.h"
#include "sound/streamed_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

using namespace kvr;

namespace {

const QString kAlarm = QString::fromLatin1(asset::Alarm2);
const QString kBleep = QString::fromLatin1(asset::EOLBleeping);
constexpr OutputFormat kStream{48000, 2};

// A PCM WAV file of `channels` x `frames` samples made by `sample`
// (-1 to 1), with `bits` per sample (32 with `isFloat`: floating point).
QByteArray waveFile(int rate, int channels, int bits, bool isFloat, int frames,
                    const std::function<double(int frame, int channel)>& sample)
{
    QByteArray data;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const double v = std::clamp(sample(f, c), -1.0, 1.0);
            if (isFloat) {
                float x = float(v);
                data.append(reinterpret_cast<const char*>(&x), 4);
            } else if (bits == 8) {
                data.append(char(quint8(std::lround(v * 127.0) + 128)));
            } else {
                const qint32 x = qint32(std::lround(v * (std::ldexp(1.0, bits - 1) - 1)));
                for (int b = 0; b < bits / 8; ++b)
                    data.append(char((x >> (8 * b)) & 0xFF));
            }
        }
    const auto le = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
        return out;
    };
    const int block = channels * bits / 8;
    return "RIFF" + le(quint32(36 + data.size()), 4) + "WAVE" + "fmt " + le(16, 4) + le(isFloat ? 3 : 1, 2)
           + le(quint32(channels), 2) + le(quint32(rate), 4) + le(quint32(rate * block), 4) + le(quint32(block), 2)
           + le(quint32(bits), 2) + "data" + le(quint32(data.size()), 4) + data;
}

// An asset folder holding the program's own sound files, or others.
struct SoundFolder {
    QTemporaryDir dir;

    bool put(const QString& fileName)
    {
        return QFile::copy(QDir(defaultAssetFolder()).filePath(fileName), dir.filePath(fileName));
    }
    bool write(const QString& fileName, const QByteArray& content)
    {
        QFile file(dir.filePath(fileName));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
};

// The left channel of `frames` frames rendered in buffers of 480 frames,
// as the output asks for them.
std::vector<std::int16_t> render(SoundMixer& mixer, OutputFormat format, std::size_t frames)
{
    std::vector<std::int16_t> left;
    std::vector<std::int16_t> buffer(480 * std::size_t(format.channels));
    while (left.size() < frames) {
        const std::size_t n = std::min<std::size_t>(480, frames - left.size());
        mixer.render(buffer.data(), n, format);
        for (std::size_t i = 0; i < n; ++i) {
            left.push_back(buffer[i * std::size_t(format.channels)]);
            if (format.channels == 2 && buffer[i * 2 + 1] != buffer[i * 2])
                return {}; // both channels carry the same
        }
    }
    return left;
}

// A sound as the stream plays it: its left channel at `rate`.
std::vector<std::int16_t> expected(const SoundMixer::Sound& sound, int rate = kStream.rate)
{
    return test::streamedSound(sound, rate);
}

// `count` samples of `sound` from `from` on, looping.
std::vector<std::int16_t> part(const std::vector<std::int16_t>& sound, std::size_t from, std::size_t count)
{
    std::vector<std::int16_t> out;
    for (std::size_t i = 0; i < count && !sound.empty(); ++i)
        out.push_back(sound[(from + i) % sound.size()]);
    return out;
}

std::vector<int> toInts(const std::vector<std::int16_t>& s)
{
    return std::vector<int>(s.begin(), s.end());
}

bool silent(const std::vector<std::int16_t>& s)
{
    return std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; });
}

} // namespace

class SoundChannelTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::watchReports(); }
    void eachStartPlaysItsFileOrTheDefaultSound_data();
    void eachStartPlaysItsFileOrTheDefaultSound();
    void oneSoundAtATimeFromItsFirstSample_data();
    void oneSoundAtATimeFromItsFirstSample();
    void lampTestBleepPlaysOnceBesideTheChannel();
    void replacedFileIsHeardAtItsNextStart();
    void waveFormatsPlay_data();
    void waveFormatsPlay();
    void loopPointIsSeamless_data();
    void loopPointIsSeamless();
    void silentMachineSaysSoOnce();
};

void SoundChannelTest::eachStartPlaysItsFileOrTheDefaultSound_data()
{
    QTest::addColumn<QByteArray>("alarmFile"); // "copy": the program's own, "missing", or the content
    QTest::addColumn<QByteArray>("bleepFile");
    QTest::addColumn<QString>("why"); // of the one bad file
    const QByteArray own = "copy";
    QTest::newRow("both files there") << own << own << QString();
    QTest::addRow("%s missing", asset::Alarm2) << QByteArray("missing") << own << QStringLiteral("the file does not exist");
    QTest::addRow("%s missing", asset::EOLBleeping) << own << QByteArray("missing") << QStringLiteral("the file does not exist");
    QTest::addRow("%s empty", asset::Alarm2) << QByteArray("") << own << QStringLiteral("it is not a RIFF WAVE file");
    QTest::addRow("%s not a sound", asset::Alarm2) << QByteArray(4096, 'x') << own << QStringLiteral("it is not a RIFF WAVE file");
    QTest::addRow("%s without samples", asset::EOLBleeping)
        << own << waveFile(22050, 1, 16, false, 0, [](int, int) { return 0.0; }) << QStringLiteral("it holds no samples");
    QTest::addRow("%s not PCM", asset::EOLBleeping)
        << own << QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x55\0\x01\0\x22\x56\0\0\x22\x56\0\0\x01\0\x10\0", 36)
        << QStringLiteral("it is not PCM sound");
}

// Each start plays its file, looping, from its first sample; a bad file plays
// the default sound in its place, looping too, and is reported once, with
// its full path, however often it is started.
void SoundChannelTest::eachStartPlaysItsFileOrTheDefaultSound()
{
    QFETCH(QByteArray, alarmFile);
    QFETCH(QByteArray, bleepFile);
    QFETCH(QString, why);
    SoundFolder folder;
    for (const auto& [name, content] : {std::pair{kAlarm, alarmFile}, std::pair{kBleep, bleepFile}}) {
        if (content == "copy")
            QVERIFY(folder.put(name));
        else if (content != "missing")
            QVERIFY(folder.write(name, content));
    }
    if (!why.isEmpty()) {
        const QString bad = QDir::toNativeSeparators(folder.dir.filePath(alarmFile == "copy" ? kBleep : kAlarm));
        test::expectReport(QStringLiteral("The sound \"%1\" could not be played (%2); the panel's own default sound "
                                          "plays in its place.")
                               .arg(bad, why));
    }
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, folder.dir.path());
    const std::vector<std::int16_t> standIn = expected({kDefaultSoundPath, {}, true});

    for (int round = 0; round < 2; ++round) {
        for (const bool alarm : {true, false}) {
            const SoundMixer::Sound sound = alarm ? channel.alarm() : channel.faultBleep();
            const bool good = (alarm ? alarmFile : bleepFile) == "copy";
            const std::vector<std::int16_t> want = good ? expected(sound) : standIn;
            QVERIFY(!want.empty());
            alarm ? channel.startAlarm() : channel.startFaultBleep();
            // Two rounds of it and a little more: it loops.
            const std::vector<std::int16_t> heard = render(mixer, kStream, 2 * want.size() + 100);
            QVERIFY2(heard == part(want, 0, heard.size()), qPrintable(sound.path));
        }
    }
}

void SoundChannelTest::oneSoundAtATimeFromItsFirstSample_data()
{
    // Requests, each followed by 3000 frames of rendering (or, when
    // `oneBuffer`, all of them before one buffer): a alarm, f fault bleep,
    // s stop. What plays at the end, from the last start on.
    QTest::addColumn<QString>("requests");
    QTest::addColumn<bool>("oneBuffer");
    QTest::addColumn<QChar>("playing"); // 'a', 'f' or 's' (silence)
    QTest::addColumn<int>("since");     // the number of the request it started with
    QTest::newRow("the alarm") << "a" << false << QChar('a') << 0;
    QTest::newRow("the fault bleep replaced by the alarm") << "fa" << false << QChar('a') << 1;
    QTest::newRow("the alarm replaced by the fault bleep") << "af" << false << QChar('f') << 1;
    QTest::newRow("the alarm started again begins again") << "aa" << false << QChar('a') << 1;
    QTest::newRow("the fault bleep started again") << "faff" << false << QChar('f') << 3;
    QTest::newRow("stop silences the alarm") << "as" << false << QChar('s') << 1;
    QTest::newRow("stop silences the fault bleep") << "afs" << false << QChar('s') << 2;
    QTest::newRow("stop with nothing playing") << "s" << false << QChar('s') << 0;
    QTest::newRow("stop twice, then the fault bleep") << "assf" << false << QChar('f') << 3;
    QTest::newRow("requests before one buffer") << "afsaf" << true << QChar('f') << 4;
}

void SoundChannelTest::oneSoundAtATimeFromItsFirstSample()
{
    QFETCH(QString, requests);
    QFETCH(bool, oneBuffer);
    QFETCH(QChar, playing);
    QFETCH(int, since);
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, defaultAssetFolder());
    std::vector<std::int16_t> heard;
    std::size_t mark = 0;
    for (int i = 0; i < requests.size(); ++i) {
        const QChar r = requests.at(i);
        r == u'a' ? channel.startAlarm() : r == u'f' ? channel.startFaultBleep() : channel.stop();
        if (oneBuffer && i + 1 < requests.size())
            continue; // several requests before one buffer: the last one counts
        if (i == since)
            mark = heard.size();
        const std::vector<std::int16_t> more = render(mixer, kStream, 3000);
        heard.insert(heard.end(), more.begin(), more.end());
    }
    const std::vector<std::int16_t> tail(heard.begin() + long(mark), heard.end());
    if (playing == u's')
        QVERIFY(silent(tail));
    else
        QVERIFY(tail == part(expected(playing == u'a' ? channel.alarm() : channel.faultBleep()), 0, tail.size()));
}

// The bleep mixes into what the channel plays, sample for sample; it plays
// once, to its end, and the channel's requests leave it alone. Its release
// stops it.
void SoundChannelTest::lampTestBleepPlaysOnceBesideTheChannel()
{
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, defaultAssetFolder());
    MixedBleep bleep(mixer);
    const std::vector<std::int16_t> alarm = expected(channel.alarm());
    const std::vector<std::int16_t> lamp = expected(MixedBleep::sound());
    QVERIFY(!alarm.empty() && !lamp.empty());

    channel.startAlarm();
    render(mixer, kStream, 1000);
    bleep.play();
    const std::vector<std::int16_t> both = render(mixer, kStream, lamp.size() + 2000);
    for (std::size_t i = 0; i < both.size(); ++i) {
        const int want = std::clamp(int(alarm[(1000 + i) % alarm.size()]) + (i < lamp.size() ? lamp[i] : 0), -32768, 32767);
        QVERIFY2(both[i] == want, qPrintable(QStringLiteral("frame %1").arg(i)));
    }

    bleep.play();
    channel.stop();
    const std::vector<std::int16_t> alone = render(mixer, kStream, 3000);
    QVERIFY(alone == part(lamp, 0, 3000));
    bleep.release();
    QVERIFY(silent(render(mixer, kStream, 3000)));
    bleep.release(); // with nothing playing
    QVERIFY(silent(render(mixer, kStream, 1000)));
}

// A file is decoded once and kept while it stays as it was; a new file under
// the same name is heard from the next start on.
void SoundChannelTest::replacedFileIsHeardAtItsNextStart()
{
    SoundFolder folder;
    const auto tone = [](double hz) {
        return waveFile(22050, 1, 16, false, 22050, [hz](int f, int) { return 0.5 * std::sin(2 * std::numbers::pi * hz * f / 22050); });
    };
    QVERIFY(folder.write(kAlarm, tone(440)));
    QVERIFY(folder.put(kBleep));
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, folder.dir.path());
    const std::vector<std::int16_t> first = expected(channel.alarm());
    channel.startAlarm();
    QVERIFY(render(mixer, kStream, 2000) == part(first, 0, 2000));

    QVERIFY(folder.write(kAlarm, tone(880) + QByteArray(2, '\0')));
    const std::vector<std::int16_t> second = expected(channel.alarm());
    QVERIFY(second != first);
    QVERIFY(render(mixer, kStream, 2000) == part(first, 2000, 2000)); // what plays plays on
    channel.startAlarm();
    QVERIFY(render(mixer, kStream, 2000) == part(second, 0, 2000));
}

void SoundChannelTest::waveFormatsPlay_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<int>("streamRate");
    QTest::newRow("8 bit mono 11025 Hz") << 11025 << 1 << 8 << false << 48000;
    QTest::newRow("16 bit mono 22050 Hz") << 22050 << 1 << 16 << false << 44100;
    QTest::newRow("16 bit stereo 44100 Hz") << 44100 << 2 << 16 << false << 48000;
    QTest::newRow("16 bit mono 8000 Hz") << 8000 << 1 << 16 << false << 44100;
    QTest::newRow("24 bit stereo 48000 Hz") << 48000 << 2 << 24 << false << 48000;
    QTest::newRow("32 bit mono 96000 Hz") << 96000 << 1 << 32 << false << 44100;
    QTest::newRow("float stereo 32000 Hz") << 32000 << 2 << 32 << true << 48000;
}

// Half a second of a 1 kHz tone at half of full scale, in every channel of
// the file, plays as that tone at the stream's rate: as long, as loud and at
// the same pitch, within what 8 bits can hold.
void SoundChannelTest::waveFormatsPlay()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(bool, isFloat);
    QFETCH(int, streamRate);
    const auto tone = [](double t) { return 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * t); };
    const int frames = rate / 2;
    SoundFolder folder;
    QVERIFY(folder.write(kBleep, waveFile(rate, channels, bits, isFloat, frames, [&](int f, int) { return tone(double(f) / rate); })));
    QVERIFY(folder.put(kAlarm));
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, folder.dir.path());
    channel.startFaultBleep();
    const std::vector<std::int16_t> heard = render(mixer, {streamRate, 2}, std::size_t(streamRate / 2));
    QVERIFY(!heard.empty());
    QCOMPARE(expected(channel.faultBleep(), streamRate).size(), std::size_t(std::llround(double(frames) * streamRate / rate)));
    // Away from the ends, where the loop joins the sound's end to its start.
    const double allowed = bits == 8 ? 0.02 : 0.002;
    double worst = 0;
    for (int i = streamRate / 20; i < streamRate / 2 - streamRate / 20; ++i)
        worst = std::max(worst, std::abs(heard[std::size_t(i)] / 32767.0 - tone(double(i) / streamRate)));
    QVERIFY2(worst <= allowed, qPrintable(QStringLiteral("%1 of full scale off").arg(worst)));
}

void SoundChannelTest::loopPointIsSeamless_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("rate");
    for (const int rate : {44100, 48000}) {
        QTest::addRow("alarm sound, %d Hz", rate) << kAlarm << rate;
        QTest::addRow("fault bleep, %d Hz", rate) << kBleep << rate;
    }
}

// Looping plays the last sample straight before the first. Across that point
// the wave moves and bends no more than in the samples around it, its level
// changes no more than anywhere inside the sound (no click), and it falls no
// longer silent than anywhere inside (no gap).
void SoundChannelTest::loopPointIsSeamless()
{
    QFETCH(QString, fileName);
    QFETCH(int, rate);
    // One round of the sound as the stream plays it, and the start of the next.
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, defaultAssetFolder());
    const SoundMixer::Sound sound = fileName == kAlarm ? channel.alarm() : channel.faultBleep();
    const std::vector<int> one = toInts(expected(sound, rate));
    QVERIFY2(one.size() > 1000, qPrintable(sound.path));
    fileName == kAlarm ? channel.startAlarm() : channel.startFaultBleep();
    const std::vector<int> played = toInts(render(mixer, {rate, 2}, 2 * one.size()));
    QVERIFY(std::equal(one.begin(), one.end(), played.begin()));
    QVERIFY(std::equal(one.begin(), one.end(), played.begin() + long(one.size())));
    const std::vector<int>& s = one;
    const std::size_t n = s.size();
    const auto report = [](const char* what, long atSeam, long elsewhere) {
        return QStringLiteral("%1: %2 at the loop point, at most %3 elsewhere").arg(what).arg(atSeam).arg(elsewhere).toUtf8();
    };

    // The last and first 16 samples as they play in a loop; the seam lies
    // between wrapped[15] and wrapped[16].
    constexpr std::size_t kNear = 16;
    std::vector<int> wrapped(s.end() - kNear, s.end());
    wrapped.insert(wrapped.end(), s.begin(), s.begin() + kNear);
    const auto step = [&](std::size_t i) { return long(std::abs(wrapped[i] - wrapped[i - 1])); };
    const auto bend = [&](std::size_t i) { return long(std::abs(wrapped[i + 1] - 2 * wrapped[i] + wrapped[i - 1])); };
    const long seamStep = step(kNear);
    const long seamBend = std::max(bend(kNear - 1), bend(kNear));
    long nearStep = 0, nearBend = 0;
    for (std::size_t i = 1; i < wrapped.size(); ++i) {
        if (i != kNear)
            nearStep = std::max(nearStep, step(i));
        if (i + 1 < wrapped.size() && i != kNear - 1 && i != kNear)
            nearBend = std::max(nearBend, bend(i));
    }
    QVERIFY2(seamStep <= nearStep, report("step", seamStep, nearStep).constData());
    QVERIFY2(seamBend <= nearBend, report("bend", seamBend, nearBend).constData());

    // Level: the loudest sample of each block of 8.
    constexpr std::size_t kBlock = 8;
    const auto level = [&](std::size_t from) {
        int peak = 0;
        for (std::size_t i = from; i < from + kBlock; ++i)
            peak = std::max(peak, std::abs(s[i]));
        return peak;
    };
    long levelChange = 0;
    for (std::size_t from = kBlock; from + kBlock <= n; from += kBlock)
        levelChange = std::max(levelChange, long(std::abs(level(from) - level(from - kBlock))));
    const long seamLevelChange = std::abs(level(0) - level(n - kBlock));
    QVERIFY2(seamLevelChange <= levelChange, report("level change", seamLevelChange, levelChange).constData());

    constexpr int kQuiet = 328; // 1% of full scale
    const auto quiet = [](int v) { return std::abs(v) < kQuiet; };
    const auto leading = std::size_t(std::find_if_not(s.begin(), s.end(), quiet) - s.begin());
    const auto trailing = std::size_t(std::find_if_not(s.rbegin(), s.rend(), quiet) - s.rbegin());
    std::size_t longestInside = 0;
    for (std::size_t i = leading, run = 0; i + trailing < n; ++i) {
        run = quiet(s[i]) ? run + 1 : 0;
        longestInside = std::max(longestInside, run);
    }
    QVERIFY2(leading + trailing <= longestInside + 2,
             report("quiet samples", long(leading + trailing), long(longestInside)).constData());
}

// Without a sound server the output says so once, however often it tries
// again; requests neither wait nor pile up.
void SoundChannelTest::silentMachineSaysSoOnce()
{
    test::expectReport(QStringLiteral("no audio output device was found; the panel runs without sound."));
    SoundMixer mixer;
    {
        PulseSettings settings;
        settings.server = "unix:/nonexistent/kvr01/pulse/native";
        settings.retryMs = 20;
        PulseOutput output(mixer, settings);
        MixedSoundChannel channel(mixer, defaultAssetFolder());
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) {
            channel.startAlarm();
            channel.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(2));
        QVERIFY(!output.streaming());
        QCOMPARE(output.format(), (OutputFormat{0, 0}));
    }
}

QTEST_GUILESS_MAIN(SoundChannelTest)
#include "sound_channel_test.moc"
