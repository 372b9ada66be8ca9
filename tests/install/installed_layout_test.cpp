// The program as `cmake --install` lays it out. installed_layout.cmake
// installs the build into a fresh prefix and runs this beside the installed
// kvr01, from a working folder that holds an asset folder of its own: the
// folder the program finds is the installed one, and every picture and both
// sounds the panel needs are read from there.

#include "asset_folder.h"
#include "assets/manifest.h"
#include "platform/folder_pictures.h"
#include "platform/panel_sounds.h"
#include "reports.h"
#include "sound/streamed_sound.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace kvr;

namespace {

// Where the script installed the program.
QDir installedDataFolder()
{
    return QDir(qEnvironmentVariable("KVR_INSTALL_PREFIX")).filePath(QStringLiteral("share/kvr01/FASPictures"));
}

QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

} // namespace

class InstalledLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Any report of the program (a file it cannot use) fails the test.
    void init() { test::watchReports(); }
    void findsTheInstalledFolder();
    void readsEveryPicture_data();
    void readsEveryPicture();
    void playsBothSounds_data();
    void playsBothSounds();
};

void InstalledLayoutTest::findsTheInstalledFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    QVERIFY2(QFileInfo(bin.filePath(QStringLiteral("kvr01"))).isExecutable(), qPrintable(bin.path()));
    QVERIFY2(!QFileInfo::exists(bin.filePath(QStringLiteral("FASPictures"))), "nothing is installed beside the program");
    QVERIFY2(QFileInfo(QStringLiteral("FASPictures")).isDir(), qPrintable(QDir::currentPath()));
    QVERIFY2(installedDataFolder().exists(), qPrintable(installedDataFolder().path()));
    QCOMPARE(canonical(defaultAssetFolder()), canonical(installedDataFolder().path()));
}

void InstalledLayoutTest::readsEveryPicture_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : test::kAssetPictures)
        QTest::newRow(file) << QString::fromLatin1(file);
}

void InstalledLayoutTest::readsEveryPicture()
{
    QFETCH(QString, file);
    FolderPictures pictures(defaultAssetFolder());
    const std::optional<QImage> image = pictures.load(file);
    QVERIFY(image && !image->isNull());
    QCOMPARE(*image, QImage(installedDataFolder().filePath(file)));
}

void InstalledLayoutTest::playsBothSounds_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::newRow(asset::Alarm2) << true;
    QTest::newRow(asset::EOLBleeping) << false;
}

// The channel plays the installed file itself, not the stand-in a missing
// file would get (and report).
void InstalledLayoutTest::playsBothSounds()
{
    QFETCH(bool, alarm);
    SoundMixer mixer;
    MixedSoundChannel channel(mixer, defaultAssetFolder());
    const SoundMixer::Sound sound = alarm ? channel.alarm() : channel.faultBleep();
    QCOMPARE(canonical(sound.path), canonical(installedDataFolder().filePath(QString::fromLatin1(QTest::currentDataTag()))));
    alarm ? channel.startAlarm() : channel.startFaultBleep();

    constexpr OutputFormat kStream{48000, 2};
    const std::vector<std::int16_t> want = test::streamedSound(sound, kStream.rate);
    QVERIFY(!want.empty());
    const std::size_t frames = std::min<std::size_t>(want.size(), 4800);
    std::vector<std::int16_t> out(frames * 2);
    mixer.render(out.data(), frames, kStream);
    bool loud = false;
    for (std::size_t i = 0; i < frames; ++i) {
        QCOMPARE(out[2 * i], want[i]);
        loud = loud || std::abs(want[i]) > 1000;
    }
    QVERIFY(loud);
}

QTEST_GUILESS_MAIN(InstalledLayoutTest)
#include "installed_layout_test.moc"
