// kvr_assetgen STORED_DIR ASSET_DIR
//
// Draws every picture and synthesizes every sound of the manifest
// (assets/manifest.txt). STORED_DIR receives the files compiled into the
// program (the panel's and the start window's starting pictures, the icons and
// the stored sounds); ASSET_DIR receives the pictures and sounds that the
// program reads at run time by file name. A picture drawn at another size than
// its manifest's is not written, and the run fails. The output is the same on
// every run.
#include "assets/generator/drawings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

using namespace assetgen;
using kvr::AssetEntry;
using kvr::AssetFormat;

struct Folders {
    QDir stored;
    QDir assets;

    QString pathOf(const AssetEntry& asset) const
    {
        const QDir& dir = asset.place == kvr::AssetPlace::Stored ? stored : assets;
        return dir.filePath(QString::fromLatin1(asset.file));
    }
};

bool writePicture(const Folders& folders, const PictureDrawing& picture)
{
    const AssetEntry& asset = picture.asset;
    const QString path = folders.pathOf(asset);
    const QSize size(asset.width, asset.height);
    const QImage image = picture.draw(size);
    if (image.size() != size) {
        std::fprintf(stderr, "kvr_assetgen: %s is drawn %d x %d, the manifest gives %d x %d\n", asset.file,
                     image.width(), image.height(), size.width(), size.height());
        return false;
    }
    bool ok = false;
    switch (asset.format) {
    case AssetFormat::Jpeg:
        ok = image.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92);
        break;
    case AssetFormat::GreyJpeg:
        ok = image.convertToFormat(QImage::Format_Grayscale8).save(path, "JPG", 92);
        break;
    case AssetFormat::Png:
        ok = image.save(path, "PNG");
        break;
    case AssetFormat::Wav:
        break;
    }
    if (!ok)
        std::fprintf(stderr, "kvr_assetgen: cannot write %s\n", qPrintable(path));
    return ok;
}

bool writeSound(const Folders& folders, const SoundMaking& sound)
{
    const QString path = folders.pathOf(sound.asset);
    QFile file(path);
    const QByteArray bytes = wavFile(sound.make());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "kvr_assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool makeDir(const QString& path, QDir& dir)
{
    dir = QDir(path);
    // The path "." stands for the directory itself. Missing parents are created too, and a
    // directory that already exists counts as success, so the generator can run again over its
    // earlier output.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kvr_assetgen: cannot create %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvr_assetgen STORED_DIR ASSET_DIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    Folders folders;
    if (!makeDir(QString::fromLocal8Bit(argv[1]), folders.stored) ||
        !makeDir(QString::fromLocal8Bit(argv[2]), folders.assets))
        return 1;

    bool ok = true;
    for (const PictureDrawing& picture : kPictureDrawings)
        ok = writePicture(folders, picture) && ok;
    for (const SoundMaking& sound : kSoundMakings)
        ok = writeSound(folders, sound) && ok;
    return ok ? 0 : 1;
}
