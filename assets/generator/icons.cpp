// The panel window's icon, in the sixteen colours of the classic palette, and
// the loudspeaker picture of the sound containers.
#include "drawing.h"
#include "pictures.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {

// The sixteen colours of the classic palette.
const QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

enum Colour { Black = 0, Maroon = 1, Olive = 3, Navy = 4, Teal = 6, Silver = 7, Grey = 8,
              Red = 9, Yellow = 11, Blue = 12, Aqua = 14, White = 15 };

// A pixel canvas: index -1 is transparent.
class PixelIcon {
public:
    explicit PixelIcon(int size) : size_(size), pixels_(size * size, -1) {}

    void fill(int x0, int y0, int x1, int y1, int colour)   // inclusive corners
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                set(x, y, colour);
    }
    void frame(int x0, int y0, int x1, int y1, int colour)
    {
        fill(x0, y0, x1, y0, colour);
        fill(x0, y1, x1, y1, colour);
        fill(x0, y0, x0, y1, colour);
        fill(x1, y0, x1, y1, colour);
    }
    // A filled rectangle in a black frame.
    void box(int x0, int y0, int x1, int y1, int colour)
    {
        fill(x0, y0, x1, y1, colour);
        frame(x0, y0, x1, y1, Black);
    }
    // The edges of a rectangle: `upperLeft` along the top and the left,
    // `lowerRight` along the bottom and the right (raised when the upper left
    // is the lighter colour, sunken when it is the darker).
    void bevel(int x0, int y0, int x1, int y1, int upperLeft, int lowerRight)
    {
        fill(x0, y0, x1, y0, upperLeft);
        fill(x0, y0, x0, y1, upperLeft);
        fill(x0 + 1, y1, x1, y1, lowerRight);
        fill(x1, y0 + 1, x1, y1, lowerRight);
    }
    void set(int x, int y, int colour)
    {
        if (x >= 0 && y >= 0 && x < size_ && y < size_)
            pixels_[y * size_ + x] = colour;
    }

    // An indexed image: the sixteen colours, then one transparent entry.
    QImage image() const
    {
        QImage out(size_, size_, QImage::Format_Indexed8);
        QList<QRgb> table(kPalette, kPalette + 16);
        table.append(qRgba(0, 0, 0, 0));
        out.setColorTable(table);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const int c = pixels_[y * size_ + x];
                out.setPixel(x, y, c < 0 ? 16 : c);
            }
        return out;
    }

private:
    int size_;
    std::vector<int> pixels_;
};

// A software box seen from the front left: the front face `w` x `h` pixels
// with its top-left corner at (x, y), the top and the right side `depth`
// pixels deep, and a label with a disc on the front.
void softwareBox(PixelIcon& i, int x, int y, int w, int h, int depth)
{
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    for (int k = 1; k <= depth; ++k) {
        i.fill(x + k, y - k, right + k, y - k, Yellow);              // top
        i.fill(right + k, y - k + 1, right + k, bottom - k, Maroon); // side
        i.set(x + k - 1, y - k, Black);                               // front-left edge of the top
        i.set(right + k, bottom - k + 1, Black);                      // bottom edge of the side
    }
    i.fill(x + depth, y - depth - 1, right + depth + 1, y - depth - 1, Black); // back edge
    i.fill(right + depth + 1, y - depth - 1, right + depth + 1, bottom - depth, Black);
    i.box(x, y, right, bottom, Red);
    const int band = std::max(1, h / 6);
    i.fill(x + 1, y + 2, right - 1, y + 1 + band, Yellow);
    const int disc = std::max(2, w / 2);
    const int dx = x + (w - disc) / 2;
    const int dy = y + 3 + band + (h - 3 - band - disc) / 2;
    i.fill(dx, dy, dx + disc - 1, dy + disc - 1, White);
    i.set(dx, dy, Red);
    i.set(dx + disc - 1, dy, Red);
    i.set(dx, dy + disc - 1, Red);
    i.set(dx + disc - 1, dy + disc - 1, Red);
    const int hub = std::max(1, disc / 3);
    i.fill(dx + (disc - hub) / 2, dy + (disc - hub) / 2, dx + (disc - hub) / 2 + hub - 1,
           dy + (disc - hub) / 2 + hub - 1, Navy);
}

QImage icon32()
{
    PixelIcon i(32);
    // The monitor: a raised grey case round a sunken blue screen, on a stand.
    i.box(7, 0, 31, 21, Silver);
    i.bevel(8, 1, 30, 20, White, Grey);
    i.fill(11, 3, 27, 16, Blue);
    i.bevel(10, 2, 28, 17, Grey, White);
    i.fill(12, 4, 15, 4, Aqua);
    i.fill(12, 5, 12, 6, Aqua);
    i.fill(17, 8, 25, 8, White);
    i.fill(17, 10, 23, 10, Aqua);
    i.fill(17, 12, 25, 12, Aqua);
    i.fill(26, 19, 28, 19, Yellow);
    i.box(16, 22, 23, 23, Grey);
    i.box(11, 24, 29, 27, Silver);
    softwareBox(i, 1, 17, 13, 15, 3);
    return i.image();
}

QImage icon16()
{
    PixelIcon i(16);
    i.box(4, 0, 15, 10, Silver);
    i.fill(6, 2, 13, 7, Blue);
    i.fill(7, 3, 8, 3, Aqua);
    i.fill(9, 5, 12, 5, White);
    i.fill(5, 9, 14, 9, Grey);
    i.fill(8, 11, 12, 11, Grey);
    i.box(6, 12, 14, 13, Silver);
    softwareBox(i, 0, 8, 8, 8, 2);
    return i.image();
}

void loudspeakerPainting(QPainter& p)
{
    // The magnet, the cone and three waves.
    const QRectF magnet(3.5, 11.5, 6.5, 9.0);
    p.setPen(QPen(QColor(55, 55, 60), 0.9));
    p.setBrush(linearGradient({0, 11}, {0, 21},
                              {{0.0, QColor(200, 200, 204)}, {0.5, QColor(150, 150, 154)},
                               {1.0, QColor(95, 95, 100)}}));
    p.drawRect(magnet);
    QPolygonF cone;
    cone << QPointF(10.0, 11.5) << QPointF(17.5, 4.5) << QPointF(17.5, 27.5) << QPointF(10.0, 20.5);
    p.setBrush(linearGradient({0, 4}, {0, 28},
                              {{0.0, QColor(215, 215, 220)}, {0.45, QColor(165, 165, 170)},
                               {1.0, QColor(105, 105, 110)}}));
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const double r = 5.0 + k * 4.2;
        p.setPen(QPen(QColor(80, 80, 86, 255 - k * 40), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(17.5 - r, 16.0 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

} // namespace

QImage windowIcon(int size)
{
    return size >= 32 ? icon32() : icon16();
}

QImage loudspeaker()
{
    return render(QSize(32, 32), loudspeakerPainting, Qt::transparent);
}

} // namespace assetgen
