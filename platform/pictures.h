#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kvr {

// Pictures of the asset folder, read by file name ("BMCP1.jpg").
// A file that is missing or unreadable gives nullopt; the implementation
// reports each such file once per run, with its full path.
class AssetPictures {
public:
    virtual ~AssetPictures() = default;
    virtual std::optional<QImage> load(const QString& fileName) = 0;
};

} // namespace kvr
