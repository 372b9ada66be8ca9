#pragma once

// The asset folder the build makes beside the programs, and copies of it for
// tests that spoil a file.

#include "assets/manifest.h"
#include "platform/folder_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvr::test {

// Every picture the panel reads from the asset folder.
inline constexpr const char* kAssetPictures[] = {
    asset::EnableControlON, asset::EnableControlOFF, asset::HD3, asset::Base652, asset::SD2, asset::MCP1, asset::BMCP1,
    asset::TCP1, asset::MCP2, asset::EOLmiss, asset::EOL4, asset::Beacon1, asset::Beacon3,
};

// A copy of the build's asset folder, FASPictures in `dir`; empty when the
// build's folder lacks one of the pictures or a file could not be copied.
inline QString copyOfTheAssetFolder(const QTemporaryDir& dir)
{
    const QDir good(defaultAssetFolder());
    const QString copy = dir.filePath(QStringLiteral("FASPictures"));
    if (!QDir().mkpath(copy))
        return {};
    for (const QString& name : good.entryList(QDir::Files))
        if (!QFile::copy(good.filePath(name), QDir(copy).filePath(name)))
            return {};
    for (const char* picture : kAssetPictures)
        if (!QFile::exists(QDir(copy).filePath(QString::fromLatin1(picture))))
            return {};
    return copy;
}

} // namespace kvr::test
