#pragma once

#include "platform/pictures.h"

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
// (the program shows a message box) and on standard error.
class FolderPictures final : public AssetPictures {
public:
    using Reporter = std::function<void(const QString& message)>;

    explicit FolderPictures(QString folder, Reporter report = {});

    std::optional<QImage> load(const QString& fileName) override;

    const QString& folder() const { return folder_; }
    QString pathOf(const QString& fileName) const;

private:
    QString folder_;
    Reporter report_;
    QSet<QString> reported_;
};

} // namespace kvr
