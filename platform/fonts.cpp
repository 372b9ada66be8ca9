#include "platform/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kvr {

void installFontSubstitutions()
{
    // Each family the layout names, with the free families that stand in for
    // it, nearest first.
    struct Substitute {
        const char* family;
        std::initializer_list<const char*> standIns;
    };
    static const Substitute table[] = {
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Arial Rounded MT Bold", {"Comic Neue", "Liberation Sans"}},
        {"Comic Sans MS", {"Comic Neue", "Liberation Sans"}},
        {"Tempus Sans ITC", {"Comic Neue", "Liberation Sans"}},
        {"Bradley Hand ITC", {"Comic Neue", "Liberation Serif"}},
        {"Trebuchet MS", {"DejaVu Sans", "Liberation Sans"}},
        {"Palatino Linotype", {"P052", "Liberation Serif"}},
        {"Franklin Gothic Medium Cond", {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Liberation Sans"}},
    };
    for (const Substitute& s : table) {
        QStringList standIns;
        for (const char* f : s.standIns)
            standIns << QString::fromLatin1(f);
        QFont::insertSubstitutions(QString::fromLatin1(s.family), standIns);
    }
}

QFont panelFont(const char* family, double points, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family ? family : "MS Sans Serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace kvr
