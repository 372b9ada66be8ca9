// The asset manifest against what the build made and what the layout shows:
// every file is where its place says, in its format and at its size, the
// stored resources are the manifest's, and every picture box is laid out at
// the size of the picture it starts with.

#include "assets/manifest.h"
#include "panel/layout/layout.h"
#include "platform/folder_pictures.h"
#include "platform/wave_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <string_view>

using namespace kvr;

namespace {

// Where the program opens the asset: its resource, or its file in the asset
// folder the build made.
QString builtPath(const AssetEntry& asset)
{
    if (asset.place == AssetPlace::Stored)
        return QString::fromLatin1(asset.path);
    return QDir(defaultAssetFolder()).filePath(QString::fromLatin1(asset.file));
}

// The entry whose path is `path`; nullptr for a file of no entry.
const AssetEntry* findAsset(std::string_view path)
{
    for (const AssetEntry& entry : kAssets)
        if (path == entry.path)
            return &entry;
    return nullptr;
}

} // namespace

class AssetManifestTest : public QObject {
    Q_OBJECT

private slots:
    void eachAssetIsBuiltAsListed_data();
    void eachAssetIsBuiltAsListed();
    void storedResourcesAreTheManifests();
    void eachBoxIsLaidOutAtItsPicturesSize_data();
    void eachBoxIsLaidOutAtItsPicturesSize();
};

void AssetManifestTest::eachAssetIsBuiltAsListed_data()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < int(std::size(kAssets)); ++i)
        QTest::newRow(kAssets[i].file) << i;
}

void AssetManifestTest::eachAssetIsBuiltAsListed()
{
    QFETCH(int, entry);
    const AssetEntry& asset = kAssets[entry];
    const QString path = builtPath(asset);
    QVERIFY2(QFile::exists(path), qPrintable(path));

    if (asset.format == AssetFormat::Wav) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString why;
        const std::optional<Pcm> pcm = decodeWave(file.readAll(), &why);
        QVERIFY2(pcm.has_value(), qPrintable(why));
        QCOMPARE(pcm->channels, 1);
        QVERIFY(pcm->frames() > 0);
        return;
    }

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray(asset.format == AssetFormat::Png ? "png" : "jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(asset.width, asset.height));
    if (asset.format != AssetFormat::Png)
        QCOMPARE(image.format() == QImage::Format_Grayscale8, asset.format == AssetFormat::GreyJpeg);
}

// The program holds exactly the stored files of the manifest.
void AssetManifestTest::storedResourcesAreTheManifests()
{
    QSet<QString> listed;
    for (const AssetEntry& asset : kAssets)
        if (asset.place == AssetPlace::Stored)
            listed.insert(QString::fromLatin1(asset.path));
    QSet<QString> compiledIn;
    for (QDirIterator it(QStringLiteral(":/stored"), QDir::Files); it.hasNext();)
        compiledIn.insert(it.next());
    QCOMPARE(compiledIn, listed);
}

// A box shows its starting picture whole, without a margin: it has the
// manifest's size of that picture. A bordered box keeps its own size and
// shows the picture cut to its inside (the spare glass).
void AssetManifestTest::eachBoxIsLaidOutAtItsPicturesSize_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");
    for (const LayoutRow& row : layoutTable()) {
        if (!row.picture || row.hasBorder)
            continue;
        const AssetEntry* asset = findAsset(row.picture); // one, the layout table asserts
        QTest::addRow("%s (%s)", controlName(row.id).data(), asset->file)
            << QSize(px(row.width), px(row.height)) << QSize(asset->width, asset->height);
    }
}

void AssetManifestTest::eachBoxIsLaidOutAtItsPicturesSize()
{
    QFETCH(QSize, box);
    QFETCH(QSize, picture);
    QCOMPARE(box, picture);
}

QTEST_GUILESS_MAIN(AssetManifestTest)
#include "asset_manifest_test.moc"
