/*
 * Creates the QApplication first, because widgets need one, then sets style and fonts before the
 * program builds its windows and the event loop runs.
 */
#include "app/application.h"
#include "platform/folder_pictures.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVR01"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kvr::installFontSubstitutions();

    kvr::Application program(kvr::defaultAssetFolder());
    program.start();
    return app.exec();
}
