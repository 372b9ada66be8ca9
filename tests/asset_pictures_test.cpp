// The asset folder: pictures read by file name, each bad file reported once
// with its full path, the program going on without it.

#include "platform/folder_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kvr;

class AssetPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void readsAPictureByName();
    void badFileReportedOnceWithItsPath_data();
    void badFileReportedOnceWithItsPath();
    void absentFolder();
    void folderBesideTheProgram();
};

void AssetPicturesTest::readsAPictureByName()
{
    QTemporaryDir dir;
    QImage picture(58, 56, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(dir.filePath("BMCP1.jpg"), "JPG"));
    QStringList reports;
    FolderPictures pictures(dir.path(), [&](const QString& m) { reports << m; });
    const auto image = pictures.load("BMCP1.jpg");
    QVERIFY(image.has_value());
    QCOMPARE(image->size(), QSize(58, 56));
    QVERIFY(reports.isEmpty());
}

void AssetPicturesTest::badFileReportedOnceWithItsPath_data()
{
    QTest::addColumn<QByteArray>("content"); // empty name: no file at all
    QTest::addColumn<bool>("create");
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
    const QString path = dir.filePath("Beacon3.jpg");
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QStringList reports;
    FolderPictures pictures(dir.path(), [&](const QString& m) { reports << m; });
    for (int i = 0; i < 3; ++i)
        QVERIFY(!pictures.load("Beacon3.jpg").has_value());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(QDir::toNativeSeparators(path)), qPrintable(reports.first()));

    // Another bad file is reported in its own right.
    QVERIFY(!pictures.load("Beacon1.jpg").has_value());
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports.last().contains("Beacon1.jpg"));
}

void AssetPicturesTest::absentFolder()
{
    QTemporaryDir dir;
    QStringList reports;
    FolderPictures pictures(dir.filePath("no-such-folder"), [&](const QString& m) { reports << m; });
    QVERIFY(!pictures.load("MCP2.jpg").has_value());
    QCOMPARE(reports.size(), 1);
}

void AssetPicturesTest::folderBesideTheProgram()
{
    // The build puts FASPictures beside the programs; the current directory
    // never decides where the folder is.
    const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath("FASPictures");
    QDir::setCurrent(QDir::tempPath());
    QCOMPARE(defaultAssetFolder(), expected);
}

QTEST_GUILESS_MAIN(AssetPicturesTest)
#include "asset_pictures_test.moc"
