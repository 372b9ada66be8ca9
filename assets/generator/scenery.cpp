// The start window's pictures: a deep-blue sky with streaks of cloud, and a
// calm seascape under a cloudy sky.
#include "drawing.h"
#include "pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A soft elongated blob of light: an ellipse `length` x `thickness` centred
// on `centre`, tilted by `degrees`, fading out from its middle.
void softStreak(QPainter& p, QPointF centre, double length, double thickness, double degrees, QColor colour)
{
    // Qt applies the last transform first, so the unit circle drawn below is stretched, then
    // tilted, then moved to its place. The gradient is stretched with it and so reaches zero alpha
    // exactly at the outline, leaving no visible edge. Saving and restoring keeps the transform,
    // pen and brush from carrying over into the caller's next drawing.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.scale(length / 2, thickness / 2);
    QRadialGradient g(QPointF(0, 0), 1.0);
    QColor middle = colour;
    g.setColorAt(0.0, colour);
    middle.setAlphaF(colour.alphaF() * 0.45);
    g.setColorAt(0.55, middle);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

struct SkyStyle {
    // Measured from the top down to the brightest line. It has to stay above 0.01 and below 0.91,
    // or the gradient stops in deepSky no longer rise in order; 0.13 gives stops at 0, 0.03, 0.13,
    // 0.20, 0.49 and 1.
    double band;      // height of the bright band, as a fraction of the picture
    std::uint64_t seed;
    // Also sets the number of wisps above the band, one for every eight streaks: 170 gives 21, and
    // fewer than 8 gives none.
    int streaks;
};

// Paints from back to front: gradient, glow, streaks, wisps. The streaks and wisps share one
// random sequence, so adding or removing a single draw rearranges what is painted after it.
void deepSky(QPainter& p, QSize size, const SkyStyle& style)
{
    const double w = size.width();
    const double h = size.height();
    const QLinearGradient sky = linearGradient({0, 0}, {0, h},
                                               {{0.0, QColor(10, 30, 112)},
                                                {std::max(0.01, style.band - 0.10), QColor(38, 96, 204)},
                                                {style.band, QColor(206, 230, 255)},
                                                {style.band + 0.07, QColor(64, 124, 222)},
                                                {std::min(0.98, style.band + 0.36), QColor(22, 62, 172)},
                                                {1.0, QColor(6, 22, 92)}});
    p.fillRect(QRectF(0, 0, w, h), sky);
    // The glow of the band, brightest a little left of the middle.
    softStreak(p, QPointF(w * 0.42, h * style.band), w * 1.6, h * 0.10, 0, QColor(255, 255, 255, 170));
    softStreak(p, QPointF(w * 0.38, h * style.band), w * 0.9, h * 0.025, 0, QColor(255, 255, 250, 230));

    Random random(style.seed);
    for (int i = 0; i < style.streaks; ++i) {
        // The power pulls values towards 0, so streaks crowd beneath the band: a draw of 0.5
        // becomes about 0.38.
        const double depth = std::pow(random.uniform(), 1.4);
        // Depth 0 lies just under the band and depth 1 on the bottom edge; with a band of 0.13 and
        // a height of 825, y runs from about 124 to 825.
        const double y = h * (style.band + 0.02 + depth * (0.98 - style.band));
        const double length = w * random.uniform(0.2, 0.85);
        const double thickness = random.uniform(3.0, 10.0) + depth * random.uniform(4.0, 26.0);
        // Centres may fall outside the picture, so that some streaks are cut by its sides.
        const double x = random.uniform(-0.15, 1.05) * w;
        const double alpha = random.uniform(30, 120) * (1.0 - 0.45 * depth);
        const double tilt = random.uniform(-2.5, 1.2);
        if (random.uniform() < 0.35) // a wide veil of haze about the streak
            softStreak(p, QPointF(x, y), length * 1.2, thickness * 3.5, tilt, QColor(225, 238, 255, int(alpha * 0.35)));
        softStreak(p, QPointF(x, y), length, thickness, tilt, QColor(245, 250, 255, int(alpha)));
        if (random.uniform() < 0.45) // a brighter core
            softStreak(p, QPointF(x + random.uniform(-0.1, 0.1) * length, y), length * 0.6, thickness * 0.3,
                       tilt, QColor(255, 255, 255, int(std::min(255.0, alpha * 1.6))));
    }
    // A few thin wisps above the band.
    for (int i = 0; i < style.streaks / 8; ++i) {
        const double y = h * style.band * random.uniform(0.15, 0.85);
        softStreak(p, QPointF(random.uniform(0, w), y), w * random.uniform(0.2, 0.5), random.uniform(2, 6),
                   random.uniform(-1.5, 1.5), QColor(220, 235, 255, int(random.uniform(25, 70))));
    }
}

// Works in fixed coordinates, so the image passed in has to be 960 x 720. Later layers cover
// earlier ones, which makes the order of the blocks part of the picture.
void seaPainting(QPainter& p)
{
    const double w = 960;
    const double h = 720;
    const double horizon = 418;
    const QPointF glow(w * 0.12, horizon - 12);

    const QLinearGradient sky = linearGradient({0, 0}, {0, horizon},
                                               {{0.0, QColor(176, 196, 218)}, {0.55, QColor(150, 176, 208)},
                                                {1.0, QColor(214, 224, 232)}});
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    Random random(9601);
    // Clouds: soft clusters of puffs, grey beneath and white above, smaller
    // towards the horizon.
    for (int i = 0; i < 240; ++i) {
        const double depth = std::pow(random.uniform(), 0.9);
        const QPointF centre(random.uniform(-0.05, 1.05) * w, depth * (horizon - 25));
        // Shrinks puffs from 1.15 times the drawn size at the top to 0.4 times at the lowest
        // clouds.
        const double size = random.uniform(30, 95) * (1.15 - 0.75 * depth);
        const int puffs = 4 + int(random.uniform(0, 5));
        for (int k = 0; k < puffs; ++k) {
            const QPointF at = centre + QPointF(random.uniform(-1.2, 1.2) * size, random.uniform(-0.25, 0.25) * size);
            const double r = size * random.uniform(0.45, 0.9);
            // The grey puff sits lower and is painted first, so the white one hides its upper part
            // and leaves a shaded underside.
            softStreak(p, at + QPointF(0, r * 0.22), r * 2.3, r * 0.9, 0, QColor(112, 128, 156, 55));
            softStreak(p, at, r * 2.1, r * 0.85, 0, QColor(252, 252, 254, int(random.uniform(70, 150))));
        }
    }
    // The pale patch over the top-left corner.
    for (int k = 0; k < 6; ++k)
        softStreak(p, QPointF(random.uniform(0, 140), random.uniform(0, 120)), random.uniform(120, 220),
                   random.uniform(50, 90), 0, QColor(250, 251, 253, 120));

    // The glow at the left, over sky and water.
    p.save();
    p.translate(glow);
    // Flattens the circle below into an ellipse, 432 pixels to each side but only about 238 up and
    // down.
    p.scale(1.0, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(radialGradient(QPointF(0, 0), w * 0.45,
                              {{0.0, QColor(255, 250, 232, 255)}, {0.12, QColor(255, 240, 205, 220)},
                               {0.45, QColor(255, 225, 180, 90)}, {1.0, QColor(255, 220, 170, 0)}}));
    p.drawEllipse(QPointF(0, 0), w * 0.45, w * 0.45);
    p.restore();

    // The water.
    const QLinearGradient sea = linearGradient({0, horizon}, {0, h},
                                               {{0.0, QColor(118, 148, 182)}, {0.25, QColor(52, 94, 148)},
                                                {1.0, QColor(14, 44, 96)}});
    // Covers whatever clouds and glow reach below the horizon, so it has to come after them and
    // before the ripples.
    p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    // Ripples, longer and thicker nearer the viewer.
    for (int i = 0; i < 900; ++i) {
        const double depth = std::pow(random.uniform(), 1.3);
        const double y = horizon + 2 + depth * (h - horizon);
        // Grows from 0.3 at the horizon to 2.5 at the bottom, taking ripple lengths from 6-27
        // pixels to 50-225.
        const double scale = 0.3 + depth * 2.2;
        const bool light = random.uniform() < 0.5;
        softStreak(p, QPointF(random.uniform(0, w), y), random.uniform(20, 90) * scale, random.uniform(0.8, 2.0) * scale,
                   0, light ? QColor(170, 196, 228, 60) : QColor(8, 28, 70, 70));
    }
    // The path of light under the glow.
    for (int i = 0; i < 260; ++i) {
        const double depth = std::pow(random.uniform(), 1.5);
        const double y = horizon + 1 + depth * (h - horizon);
        const double spread = 40 + depth * 220;
        // The sum of two draws less 1 favours values near 0, so the glints are densest straight
        // under the glow and thin out towards the sides.
        const double x = glow.x() + (random.uniform() + random.uniform() - 1.0) * spread;
        softStreak(p, QPointF(x, y), random.uniform(15, 60) * (0.5 + depth * 2.0), random.uniform(0.8, 2.5) * (0.6 + depth),
                   0, QColor(255, 244, 215, int(200 * (1.0 - 0.8 * depth))));
    }
    // Haze along the horizon.
    const QLinearGradient haze = linearGradient({0, horizon - 8}, {0, horizon + 8},
                                                {{0.0, QColor(235, 238, 240, 0)}, {0.5, QColor(235, 238, 240, 150)},
                                                 {1.0, QColor(235, 238, 240, 0)}});
    // Painted last to soften the hard line where sky meets water; it is clear at both edges and
    // strongest on the horizon itself.
    p.fillRect(QRectF(0, horizon - 8, w, 16), haze);
}

} // namespace

QImage startBackground()
{
    const QSize size(1100, 825);
    // The bright line falls about 107 pixels from the top.
    return render(size, [size](QPainter& p) { deepSky(p, size, SkyStyle{0.13, 1100825, 170}); }, Qt::black, 1);
}

QImage pressedFace()
{
    const QSize size(960, 720);
    // The same sky with its bright line lower, at 216 pixels, and another seed, so the streaks lie
    // differently.
    return render(size, [size](QPainter& p) { deepSky(p, size, SkyStyle{0.30, 960720, 150}); }, Qt::black, 1);
}

QImage seaPicture()
{
    return render(QSize(960, 720), seaPainting, Qt::black, 1);
}

} // namespace assetgen
