// Bad pictures in the asset folder: each picture in turn missing, empty or
// not a picture at all, and the folder absent. The panel goes on, the
// trainee's state ends as with a good folder, and each bad file is reported
// once with its full path (to the message box and in the program's log).

#include "asset_folder.h"
#include "assets/manifest.h"
#include "doubles.h"
#include "panel_snapshot.h"
#include "platform/folder_pictures.h"
#include "reports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kvr;

namespace {

using test::kAssetPictures;

enum class Damage { Missing, Empty, NotAPicture };

// A panel on a real asset folder.
struct Trainee {
    QStringList reports;
    FolderPictures pictures;
    test::PanelFixture f;
    Panel& panel = f.panel;

    explicit Trainee(const QString& folder)
        : pictures(folder, [this](const QString& message) { reports << message; }), f({.pictures = &pictures})
    {
    }

    void drag(Ctl part, Ctl onto)
    {
        panel.dragOver(part, part, DragState::Enter);
        panel.dragOver(part, part, DragState::Leave);
        if (onto != Ctl::None)
            panel.dragDrop(onto, part);
    }

    // A session that loads every picture of the folder at least twice.
    void train()
    {
        Panel& p = panel;
        p.click(Ctl::EnableControl);              // EnableControlON
        p.click(Ctl::MCP1);                       // BMCP1, the alarm
        for (int i = 0; i < 4; ++i)
            p.tick(TimerId::Timer1);              // Beacon3, Beacon1
        drag(Ctl::MCP1, Ctl::None);               // MCP2
        drag(Ctl::SpareGlass, Ctl::MCP1);         // MCP1
        p.click(Ctl::Silence);                    // Beacon1
        p.at(Ctl::TestKey2).visible = true;
        drag(Ctl::TestKey2, Ctl::MCP2);           // TCP1
        drag(Ctl::SD1, Ctl::None);                // Base652
        drag(Ctl::SpareSD, Ctl::SD1);             // SD2
        drag(Ctl::HD2, Ctl::None);                // Base652
        drag(Ctl::SpareHD, Ctl::HD2);             // HD3
        drag(Ctl::EOL3, Ctl::None);               // EOLmiss
        drag(Ctl::SpareEOL, Ctl::EOL3);           // EOL4
        p.click(Ctl::Silence);
        p.click(Ctl::Reset);
        p.click(Ctl::EnableControl);              // EnableControlOFF
        p.click(Ctl::PowerButton);                // Beacon1, power off
        p.click(Ctl::PowerButton);                // power on: the key test's alarm raised again
        p.click(Ctl::EnableControl);
        p.click(Ctl::EnableControl);
    }

    // Everything the trainee's panel holds and the sounds it asked for,
    // leaving aside the pictures shown.
    QStringList state() const
    {
        return test::PanelSnapshot(panel).lines(test::Pictures::LeftAside) << f.sound.requests.join(',');
    }
};

} // namespace

Q_DECLARE_METATYPE(Damage)

class BadAssetsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::watchReports(); }
    void goodFolderLoadsEveryPicture();
    void eachBadPicture_data();
    void eachBadPicture();
    void folderAbsent();
};

void BadAssetsTest::goodFolderLoadsEveryPicture()
{
    Trainee t(defaultAssetFolder());
    t.train();
    QVERIFY2(t.reports.isEmpty(), qPrintable(t.reports.join('\n')));
    QCOMPARE(t.panel.at(Ctl::MCP2).picture, QString::fromLatin1(asset::TCP1));
    QCOMPARE(t.panel.at(Ctl::EOL3).picture, QString::fromLatin1(asset::EOL4));
}

void BadAssetsTest::eachBadPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    for (const char* file : kAssetPictures) {
        QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(file))) << QString::fromLatin1(file) << Damage::Missing;
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(file))) << QString::fromLatin1(file) << Damage::Empty;
        QTest::newRow(qPrintable(QStringLiteral("%1 not a picture").arg(file))) << QString::fromLatin1(file) << Damage::NotAPicture;
    }
}

void BadAssetsTest::eachBadPicture()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    QTemporaryDir dir;
    const QString folder = test::copyOfTheAssetFolder(dir);
    QVERIFY2(!folder.isEmpty(), qPrintable(defaultAssetFolder()));
    const QString path = QDir(folder).filePath(file);
    QFile::remove(path);
    if (damage != Damage::Missing) {
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        if (damage == Damage::NotAPicture)
            bad.write("RIFF\x24\0\0\0WAVEfmt this file is no picture at all", 44);
    }

    Trainee expected(defaultAssetFolder());
    expected.train();
    test::expectPictureReport(path);
    Trainee bad(folder);
    bad.train();

    QCOMPARE(bad.state(), expected.state());
    QCOMPARE(bad.reports.size(), 1);
    QVERIFY2(bad.reports.first().contains(QDir::toNativeSeparators(path)), qPrintable(bad.reports.first()));
    // Every box that should have shown the bad picture keeps the one it had.
    for (int i = 1; i < kControlCount; ++i)
        QVERIFY(bad.panel.at(static_cast<Ctl>(i)).picture != file);
}

void BadAssetsTest::folderAbsent()
{
    QTemporaryDir dir;
    Trainee expected(defaultAssetFolder());
    expected.train();
    for (const char* file : kAssetPictures)
        test::expectPictureReport(dir.filePath(QStringLiteral("no-such-folder/") + QLatin1String(file)));
    Trainee t(dir.filePath("no-such-folder"));
    t.train();
    QCOMPARE(t.state(), expected.state());
    // Each of the thirteen pictures, once.
    QCOMPARE(t.reports.size(), int(std::size(kAssetPictures)));
    for (const char* file : kAssetPictures)
        QCOMPARE(t.reports.filter(QLatin1Char('/') + QString::fromLatin1(file)).size(), 1);
}

QTEST_GUILESS_MAIN(BadAssetsTest)
#include "bad_assets_test.moc"
