// The asset folder: pictures read by file name, each bad file reported once
// with its full path (to the program's message box and in its log), the
// program going on without it.

#include "assets/manifest.h"
#include "platform/folder_pictures.h"
#include "reports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kvr;

// Drives FolderPictures over temporary folders that each test fills itself, apart from the last
// test, which only compares the default folder's path. Messages arrive through a callback that
// appends them to a local list, so a failed load is checked twice: by the empty result and by the
// length of that list. Where a report is due, expectPictureReport is called before the load that
// causes it.
class AssetPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again for each data row, so every row starts
    // with its own watchReports call.
    void init() { test::watchReports(); }
    void readsAPictureByName();
    void badFileReportedOnceWithItsPath_data();
    void badFileReportedOnceWithItsPath();
    void absentFolder();
    void changedFileReadAgain_data();
    void changedFileReadAgain();
    void folderBesideTheProgram();
};

void AssetPicturesTest::readsAPictureByName()
{
    QTemporaryDir dir;
    // The format is passed to save explicitly, so the file is a JPEG whatever its name ends in.
    QImage picture(58, 56, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(dir.filePath(asset::BMCP1), "JPG"));
    QStringList reports;
    FolderPictures pictures(dir.path(), [&](const QString& m) { reports << m; });
    const auto image = pictures.load(asset::BMCP1);
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), QSize(58, 56));
    QVERIFY(reports.isEmpty());
}

void AssetPicturesTest::badFileReportedOnceWithItsPath_data()
{
    QTest::addColumn<QByteArray>("content"); // empty name: no file at all
    QTest::addColumn<bool>("create");
    // This row and the next have the same content; only the create column tells an absent file
    // from one of zero bytes.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not a picture") << QByteArray("RIFF....WAVEfmt this is no picture") << true;
    QTest::newRow("cut-off JPEG") << QByteArray::fromHex("ffd8ffe000104a464946") << true;
}

void AssetPicturesTest::badFileReportedOnceWithItsPath()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QTemporaryDir dir;
    const QString path = dir.filePath(asset::Beacon3);
    if (create) {
        // The inner block destroys the QFile, which flushes and closes it, before the picture is
        // loaded.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QStringList reports;
    FolderPictures pictures(dir.path(), [&](const QString& m) { reports << m; });
    test::expectPictureReport(path);
    // Three failed loads must leave one message: later failures stay silent but still return no
    // picture.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!pictures.load(asset::Beacon3).has_value());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(QDir::toNativeSeparators(path)), qPrintable(reports.first()));

    // Another bad file is reported in its own right.
    test::expectPictureReport(dir.filePath(asset::Beacon1));
    // The same FolderPictures has already reported Beacon3, so the count going from 1 to 2 shows
    // that silence applies per file and not to the whole object.
    QVERIFY(!pictures.load(asset::Beacon1).has_value());
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.last().contains(asset::Beacon1));
}

void AssetPicturesTest::absentFolder()
{
    QTemporaryDir dir;
    QStringList reports;
    const QString folder = dir.filePath("no-such-folder");
    FolderPictures pictures(folder, [&](const QString& m) { reports << m; });
    test::expectPictureReport(QDir(folder).filePath(asset::MCP2));
    QVERIFY(!pictures.load(asset::MCP2).has_value());
    QCOMPARE(reports.size(), 1);
}

void AssetPicturesTest::changedFileReadAgain_data()
{
    // What happens to the file between two loads.
    QTest::addColumn<QString>("change");
    QTest::newRow("replaced by a larger picture") << "larger";
    QTest::newRow("same size, newer") << "newer";
    QTest::newRow("turned bad") << "bad";
    QTest::newRow("removed") << "removed";
}

// A picture is decoded once and then shared; a file that changes on disk is
// read again, and one that has gone bad is reported once, like any bad file.
void AssetPicturesTest::changedFileReadAgain()
{
    QFETCH(QString, change);
    QTemporaryDir dir;
    const QString path = dir.filePath(asset::Beacon1);
    // Returns the result of save so that callers check it; a QVERIFY in here would leave only the
    // lambda, not the test.
    const auto save = [&](QSize size, Qt::GlobalColor colour) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path, "JPG");
    };
    QVERIFY(save(QSize(40, 30), Qt::red));
    QStringList reports;
    FolderPictures pictures(dir.path(), [&](const QString& m) { reports << m; });
    const auto first = pictures.load(asset::Beacon1);
    QVERIFY(first.has_value());
    const auto again = pictures.load(asset::Beacon1);
    QVERIFY(again.has_value());
    // QImage copies that share their data have equal cache keys, while a fresh decode gets a new
    // one.
    QCOMPARE(again->cacheKey(), first->cacheKey()); // not decoded again

    const QDateTime before = QFileInfo(path).lastModified();
    if (change == "larger") {
        QVERIFY(save(QSize(60, 50), Qt::red));
    } else if (change == "newer") {
        const qint64 size = QFileInfo(path).size();
        QVERIFY(save(QSize(40, 30), Qt::blue));
        QCOMPARE(QFileInfo(path).size(), size); // a plain colour compresses alike
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The rewrite may fall within the file system's time resolution, so the time is moved 10
        // seconds past the old one. With the byte size equal, the time is what marks the change.
        // ReadWrite keeps the content; WriteOnly alone would truncate it.
        QVERIFY(file.setFileTime(before.addSecs(10), QFileDevice::FileModificationTime));
    } else if (change == "bad") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("RIFF....WAVEfmt this is no picture");
    } else {
        QVERIFY(QFile::remove(path));
    }

    const bool good = change == "larger" || change == "newer";
    if (!good)
        test::expectPictureReport(path);
    const auto after = pictures.load(asset::Beacon1);
    if (good) {
        QVERIFY(after.has_value());
        QVERIFY(after->cacheKey() != first->cacheKey());
        QCOMPARE(after->size(), change == "larger" ? QSize(60, 50) : QSize(40, 30));
        const QColor centre = after->pixelColor(after->rect().center());
        // JPEG is lossy, so the colour is tested by ranges. For "newer" both pictures are 40 x 30,
        // and blue at the centre proves the new content was read.
        QVERIFY2(change == "larger" ? centre.red() > 200 && centre.blue() < 60 : centre.blue() > 200 && centre.red() < 60,
                 qPrintable(centre.name()));
        QVERIFY(reports.isEmpty());
        return;
    }
    QVERIFY(!after.has_value());
    QVERIFY(!pictures.load(asset::Beacon1).has_value());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(QDir::toNativeSeparators(path)), qPrintable(reports.first()));
    // Checks both ways: a removed file's message must say this, and an unreadable file's must not.
    QCOMPARE(reports.first().contains("does not exist"), change == "removed");

    // Good again: shown again, and not reported again.
    QVERIFY(save(QSize(20, 10), Qt::green));
    const auto repaired = pictures.load(asset::Beacon1);
    QVERIFY(repaired.has_value());
    // 20 x 10 differs from the first picture's 40 x 30, so a picture kept from before the failure
    // would not pass.
    QCOMPARE(repaired->size(), QSize(20, 10));
    QCOMPARE(reports.size(), 1);
}

void AssetPicturesTest::folderBesideTheProgram()
{
    // The build puts FASPictures beside the programs; the current directory
    // never decides where the folder is.
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath("FASPictures");
    // Set after the expected path is computed, and to another folder, so a result based on the
    // current directory would differ.
    QDir::setCurrent(QDir::tempPath());
    QCOMPARE(defaultAssetFolder(), expected);
}

// QImage needs no GUI application, but applicationDirPath needs the QCoreApplication this macro
// creates.
QTEST_GUILESS_MAIN(AssetPicturesTest)
#include "asset_pictures_test.moc"
