#pragma once

#include "platform/pictures.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

namespace kvr {

// Where the program finds its asset folder: FASPictures beside the running
// executable (the build tree), else the installed data folder
// (<prefix>/share/kvr01/FASPictures). Never the current directory.
QString defaultAssetFolder();

// Asset pictures read from a folder. A file that is missing or cannot be read
// as a picture is reported once per run with its full path, through `report`
// (the program shows a message box) and in the program's log.
//
// A picture is decoded once and kept; it is read again when its file's size
// or modification time has changed since, so a file replaced while the
// program runs shows its new picture, or is reported once it has gone bad.
class FolderPictures final : public AssetPictures {
public:
    using Reporter = std::function<void(const QString& message)>;

    explicit FolderPictures(QString folder, Reporter report = {});

    std::optional<QImage> load(const QString& fileName) override;

private:
    QString pathOf(const QString& fileName) const;

    // A decoded picture and the file it was read from, as it was then.
    struct Decoded {
        QImage image;
        qint64 size = -1;
        QDateTime modified;
    };

    QString folder_;
    Reporter report_;
    QSet<QString> reported_;
    QHash<QString, Decoded> decoded_; // by path
};

} // namespace kvr
