/*
 * Turns picture names into decoded images from one folder, keeping each image under its path with
 * the size and modification time its file had. A load compares the file's present stamp with the
 * kept one and decodes again only when they differ. Failures give nullopt at each call, but a path
 * is logged and reported just the first time.
 */
#include "platform/folder_pictures.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace kvr {

QString defaultAssetFolder()
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(QStringLiteral("FASPictures"));
    if (QFileInfo(beside).isDir())
        return beside;
    // From a program in /opt/x/bin this gives /opt/x/share/kvr01/FASPictures; if neither folder
    // exists, the one beside the program is still returned.
    const QString installed = QDir::cleanPath(exeDir.filePath(QStringLiteral("../share/kvr01/FASPictures")));
    if (QFileInfo(installed).isDir())
        return installed;
    return beside;
}

FolderPictures::FolderPictures(QString folder, Reporter report)
    : folder_(std::move(folder)), report_(std::move(report))
{
}

QString FolderPictures::pathOf(const QString& fileName) const
{
    return QDir(folder_).filePath(fileName);
}

std::optional<QImage> FolderPictures::load(const QString& fileName)
{
    const QString path = pathOf(fileName);
    const QFileInfo file(path);
    // Taken before decoding, so a file rewritten during the read shows a newer stamp at the next
    // load. The -1 of an absent file matches no kept picture.
    const qint64 size = file.isFile() ? file.size() : -1;
    const QDateTime modified = file.isFile() ? file.lastModified() : QDateTime();
    const auto known = decoded_.constFind(path);
    if (known != decoded_.cend() && size >= 0 && known->size == size && known->modified == modified)
        return known->image;
    decoded_.remove(path);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (!image.isNull()) {
        decoded_.insert(path, Decoded{image, size, modified});
        return image;
    }

    if (!reported_.contains(path)) {
        reported_.insert(path);
        const QString why = file.exists() ? reader.errorString() : QStringLiteral("the file does not exist");
        const QString message = QStringLiteral("The picture \"%1\" could not be loaded (%2). "
                                               "The panel goes on without it.")
                                    .arg(QDir::toNativeSeparators(path), why);
        qCWarning(kvrLog).noquote() << message;
        if (report_)
            report_(message);
    }
    return std::nullopt;
}

} // namespace kvr
