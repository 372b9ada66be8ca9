#include "platform/fonts.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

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
        // Qt turns to these names, in list order, when the family itself is not installed.
        QFont::insertSubstitutions(QString::fromLatin1(s.family), standIns);
    }
}

QFont panelFont(const char* family, double points, bool bold, bool italic)
{
    // Painting asks for the same few fonts over and over: each is made once
    // per thread (a QFont must not be shared between threads that draw).
    struct Made {
        QByteArray family;
        double points;
        bool bold, italic;
        QFont font;
    };
    // The list only grows, which suits a small fixed set of fonts; a caller passing ever new sizes
    // would lengthen every search.
    thread_local std::vector<Made> made;
    const char* name = family ? family : "MS Sans Serif";
    // Sizes must be exactly equal to match, and names are compared by their text, since equal
    // names may come from different pointers.
    for (const Made& m : made)
        if (m.points == points && m.bold == bold && m.italic == italic && qstrcmp(m.family.constData(), name) == 0)
            return m.font;

    QFont font(QString::fromLatin1(name));
    // 8 points give 10.67, rounded to 11 pixels; 12 points give 16. Qt refuses pixel sizes of zero
    // or less, hence the minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    made.push_back(Made{QByteArray(name), points, bold, italic, font});
    return font;
}

void loadFonts(const std::vector<FontUse>& fonts)
{
    // The image is discarded; only the font loading that drawing into it causes is wanted.
    QImage scratch(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    for (const FontUse& f : fonts) {
        p.setFont(panelFont(f.family, f.points, f.bold, f.italic));
        p.drawText(QRect(0, 0, 64, 64), Qt::AlignLeft | Qt::AlignTop, f.sample);
    }
}

} // namespace kvr
