// The sound channel on Qt Multimedia: which sound each effect is given, one
// sound at a time, the default sound in place of a missing or unplayable file,
// the silent machine's notice, the lamp-test bleep, and the program's two
// looping sounds running from their end straight into their start.
//
// What comes out of the loudspeaker is not heard here: the effects report
// what they play, which Qt does the same with or without an audio device.
// The effects live on the sound thread; the channel's state queries wait
// until every request made before has been carried out there, and what
// follows later by itself (loading, a fallback, a report) is waited for.

#include "platform/folder_pictures.h"
#include "platform/qt_sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace kvr;

namespace {

const QString kAlarm = QStringLiteral("Alarm2.wav");
const QString kBleep = QStringLiteral("EOLBleeping.wav");

// An asset folder holding the program's own sound files, or some of them.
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
    QUrl url(const QString& fileName) const { return QUrl::fromLocalFile(dir.filePath(fileName)); }
};

// The samples of a 16-bit mono PCM WAV file; empty when it is not one.
std::vector<int> pcmSamples(const QByteArray& wav)
{
    std::vector<int> samples;
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return samples;
    const auto byte = [&](qsizetype at) { return quint32(quint8(wav.at(at))); };
    const auto u16 = [&](qsizetype at) { return quint16(byte(at) | byte(at + 1) << 8); };
    const auto u32 = [&](qsizetype at) { return u16(at) | quint32(u16(at + 2)) << 16; };
    bool pcm16Mono = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + size > wav.size())
            break;
        if (id == "fmt ")
            pcm16Mono = size >= 16 && u16(body) == 1 && u16(body + 2) == 1 && u16(body + 14) == 16;
        if (id == "data" && pcm16Mono)
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                samples.push_back(qint16(u16(i)));
        at = body + size + (size % 2);
    }
    return samples;
}

} // namespace

class SoundChannelTest : public QObject {
    Q_OBJECT

private slots:
    void eachEffectIsGivenItsFileOrTheDefaultSound_data();
    void eachEffectIsGivenItsFileOrTheDefaultSound();
    void oneSoundAtATime_data();
    void oneSoundAtATime();
    void requestsKeepTheirOrder();
    void channelEndsWhilePlaying();
    void unplayableFilePlaysTheDefaultSound();
    void unplayableFileStoppedBeforeItsErrorStaysSilent();
    void badSoundFileReportedOnceWithItsPath_data();
    void badSoundFileReportedOnceWithItsPath();
    void silentMachineSaysSoOnce_data();
    void silentMachineSaysSoOnce();
    void lampTestBleepPlaysOnce();
    void loopPointIsSeamless_data();
    void loopPointIsSeamless();

private:
    SilenceNotice quiet_{[] { return true; }, [](const char*) {}};
};

void SoundChannelTest::eachEffectIsGivenItsFileOrTheDefaultSound_data()
{
    QTest::addColumn<bool>("alarmThere");
    QTest::addColumn<bool>("bleepThere");
    QTest::newRow("both files there") << true << true;
    QTest::newRow("Alarm2.wav missing") << false << true;
    QTest::newRow("EOLBleeping.wav missing") << true << false;
    QTest::newRow("both missing") << false << false;
}

void SoundChannelTest::eachEffectIsGivenItsFileOrTheDefaultSound()
{
    QFETCH(bool, alarmThere);
    QFETCH(bool, bleepThere);
    SoundFolder folder;
    QVERIFY(!alarmThere || folder.put(kAlarm));
    QVERIFY(!bleepThere || folder.put(kBleep));
    QtSoundChannel channel(folder.dir.path(), quiet_);
    const QUrl alarm = alarmThere ? folder.url(kAlarm) : kDefaultSoundUrl;
    const QUrl bleep = bleepThere ? folder.url(kBleep) : kDefaultSoundUrl;
    channel.startAlarm();
    QCOMPARE(channel.alarmState().source, alarm);
    channel.startFaultBleep();
    QCOMPARE(channel.bleepState().source, bleep);
    QCOMPARE(channel.alarmState().source, alarm);
    // Both loop until replaced or stopped, the default sound too, and both
    // are sounds Qt can play.
    for (const auto state : {&QtSoundChannel::alarmState, &QtSoundChannel::bleepState}) {
        QCOMPARE((channel.*state)().loopCount, int(QSoundEffect::Infinite));
        QTRY_COMPARE((channel.*state)().status, QSoundEffect::Ready);
    }
}

void SoundChannelTest::oneSoundAtATime_data()
{
    QTest::addColumn<bool>("filesThere");
    QTest::newRow("the program's files") << true;
    QTest::newRow("the default sound in place of both") << false;
}

void SoundChannelTest::oneSoundAtATime()
{
    QFETCH(bool, filesThere);
    SoundFolder folder;
    QVERIFY(!filesThere || (folder.put(kAlarm) && folder.put(kBleep)));
    QtSoundChannel channel(folder.dir.path(), quiet_);
    const auto alarm = [&] { return channel.alarmState(); };
    const auto bleep = [&] { return channel.bleepState(); };
    QVERIFY(!alarm().playing && !bleep().playing);

    channel.startFaultBleep();
    QVERIFY(bleep().playing);
    QVERIFY(!alarm().playing);
    channel.startAlarm();
    QVERIFY(alarm().playing);
    QVERIFY(!bleep().playing);

    // The same sound started again stops and begins again.
    int alarmChanges = alarm().playingChanges;
    channel.startAlarm();
    QCOMPARE(alarm().playingChanges - alarmChanges, 2);
    QVERIFY(alarm().playing);

    channel.startFaultBleep();
    QVERIFY(bleep().playing);
    channel.stop();
    QVERIFY(!alarm().playing);
    QVERIFY(!bleep().playing);
    // A stop with nothing playing changes nothing.
    alarmChanges = alarm().playingChanges;
    const int bleepChanges = bleep().playingChanges;
    channel.stop();
    QCOMPARE(alarm().playingChanges, alarmChanges);
    QCOMPARE(bleep().playingChanges, bleepChanges);
}

// Requests made one straight after the other, without waiting in between,
// are carried out in the order they were made: what ends up playing is what
// the last request asked for.
void SoundChannelTest::requestsKeepTheirOrder()
{
    SoundFolder folder;
    QVERIFY(folder.put(kAlarm) && folder.put(kBleep));
    QtSoundChannel channel(folder.dir.path(), quiet_);
    for (int round = 0; round < 20; ++round) {
        channel.startAlarm();
        channel.startFaultBleep();
        channel.stop();
        channel.startFaultBleep();
        channel.startAlarm();
    }
    QVERIFY(channel.alarmState().playing);
    QVERIFY(!channel.bleepState().playing);
    channel.startAlarm();
    channel.startFaultBleep();
    QVERIFY(channel.bleepState().playing);
    QVERIFY(!channel.alarmState().playing);
    channel.startAlarm();
    channel.stop();
    QVERIFY(!channel.alarmState().playing);
    QVERIFY(!channel.bleepState().playing);
}

// A channel and a bleep that go while they play take their effects with
// them on the sound thread (the sanitizer build checks that nothing is left
// behind), and the channel made after them plays as the first did.
void SoundChannelTest::channelEndsWhilePlaying()
{
    SoundFolder folder;
    QVERIFY(folder.put(kAlarm));
    for (int i = 0; i < 3; ++i) {
        QtSoundChannel channel(folder.dir.path(), quiet_);
        channel.startAlarm();
        QTRY_COMPARE(channel.alarmState().status, QSoundEffect::Ready);
        QVERIFY(channel.alarmState().playing);
        QtBleep bleep(quiet_);
        bleep.play();
        QVERIFY(bleep.state().playing);
    }
}

// A file that is there but cannot be decoded is found out only once Qt has
// read it; the default sound then plays in its place, from then on at once.
void SoundChannelTest::unplayableFilePlaysTheDefaultSound()
{
    SoundFolder folder;
    QVERIFY(folder.write(kAlarm, "RIFF....WAVEthis is no sound"));
    QVERIFY(folder.put(kBleep));
    QtSoundChannel channel(folder.dir.path(), quiet_);
    const auto alarm = [&] { return channel.alarmState(); };
    channel.startAlarm();
    QTRY_COMPARE(alarm().source, kDefaultSoundUrl);
    QTRY_VERIFY(alarm().playing);
    QTRY_COMPARE(alarm().status, QSoundEffect::Ready);

    channel.startFaultBleep();
    QVERIFY(!alarm().playing);
    channel.startAlarm();
    QCOMPARE(alarm().source, kDefaultSoundUrl);
    QVERIFY(alarm().playing);
    QVERIFY(!channel.bleepState().playing);
}

void SoundChannelTest::unplayableFileStoppedBeforeItsErrorStaysSilent()
{
    SoundFolder folder;
    QVERIFY(folder.write(kBleep, "not a sound at all"));
    QtSoundChannel channel(folder.dir.path(), quiet_);
    channel.startFaultBleep();
    channel.stop();
    QTRY_COMPARE(channel.bleepState().source, kDefaultSoundUrl);
    QTest::qWait(50);
    QVERIFY(!channel.bleepState().playing);
    QVERIFY(!channel.alarmState().playing);
}

void SoundChannelTest::badSoundFileReportedOnceWithItsPath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("damage"); // 0 missing, 1 empty, 2 not a sound
    for (const QString& file : {kAlarm, kBleep}) {
        QTest::newRow(qPrintable(file + " missing")) << file << 0;
        QTest::newRow(qPrintable(file + " empty")) << file << 1;
        QTest::newRow(qPrintable(file + " not a sound")) << file << 2;
    }
}

void SoundChannelTest::badSoundFileReportedOnceWithItsPath()
{
    QFETCH(QString, file);
    QFETCH(int, damage);
    SoundFolder folder;
    const QString other = file == kAlarm ? kBleep : kAlarm;
    QVERIFY(folder.put(other));
    if (damage == 1)
        QVERIFY(folder.write(file, QByteArray()));
    if (damage == 2)
        QVERIFY(folder.write(file, QByteArray("GIF89a this is a picture, not a sound")));
    QStringList reports;
    QtSoundChannel channel(folder.dir.path(), quiet_, [&](const QString& m) { reports << m; });
    const auto state = file == kAlarm ? &QtSoundChannel::alarmState : &QtSoundChannel::bleepState;
    for (int i = 0; i < 3; ++i) {
        file == kAlarm ? channel.startAlarm() : channel.startFaultBleep();
        QTRY_COMPARE((channel.*state)().source, kDefaultSoundUrl);
        channel.startAlarm();
        channel.startFaultBleep();
    }
    QTRY_COMPARE(reports.size(), 1);
    QTest::qWait(50);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(QDir::toNativeSeparators(folder.dir.filePath(file))), qPrintable(reports.first()));
    // The good one is never reported and plays its own file.
    const auto good = file == kAlarm ? &QtSoundChannel::bleepState : &QtSoundChannel::alarmState;
    QCOMPARE((channel.*good)().source, folder.url(other));
}

void SoundChannelTest::silentMachineSaysSoOnce_data()
{
    QTest::addColumn<bool>("audioOutput");
    QTest::newRow("no audio output") << false;
    QTest::newRow("an audio output") << true;
}

// The channel and the lamp-test bleep share the program's notice; whatever
// asks for sound, a machine without audio output is told once, and the
// sounds run on all the same.
void SoundChannelTest::silentMachineSaysSoOnce()
{
    QFETCH(bool, audioOutput);
    QStringList lines;
    SilenceNotice notice([&] { return audioOutput; }, [&](const char* line) { lines << QString::fromUtf8(line); });
    SoundFolder folder;
    QVERIFY(folder.put(kAlarm));
    QtSoundChannel channel(folder.dir.path(), notice);
    QtBleep bleep(notice);
    QVERIFY(lines.isEmpty()); // nothing is said before a sound is asked for
    channel.startAlarm();
    channel.startFaultBleep();
    bleep.play();
    channel.stop();
    channel.startAlarm();
    // Once these have answered, every request above has been carried out.
    QVERIFY(bleep.state().playing);
    QVERIFY(channel.alarmState().playing);
    QCOMPARE(lines.size(), audioOutput ? 0 : 1);
    if (!audioOutput)
        QVERIFY2(lines.first().contains(QLatin1String("no audio output")), qPrintable(lines.first()));
}

void SoundChannelTest::lampTestBleepPlaysOnce()
{
    QtBleep bleep(quiet_);
    QCOMPARE(bleep.state().source, kLampTestBleepUrl);
    QCOMPARE(bleep.state().loopCount, 1);
    QTRY_COMPARE(bleep.state().status, QSoundEffect::Ready);
    bleep.play();
    QVERIFY(bleep.state().playing);
    bleep.release();
    QVERIFY(!bleep.state().playing);
}

void SoundChannelTest::loopPointIsSeamless_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("alarm sound") << kAlarm;
    QTest::newRow("fault bleep") << kBleep;
}

// Looping plays the last sample straight before the first. Across that point
// the wave moves and bends no more than in the samples around it, its level
// changes no more than anywhere inside the sound (no click), and it falls no
// longer silent than anywhere inside (no gap).
void SoundChannelTest::loopPointIsSeamless()
{
    QFETCH(QString, fileName);
    QFile file(QDir(defaultAssetFolder()).filePath(fileName));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const std::vector<int> s = pcmSamples(file.readAll());
    QVERIFY2(s.size() > 1000, "a 16-bit mono PCM sound");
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

QTEST_MAIN(SoundChannelTest)
#include "sound_channel_test.moc"
