#pragma once

// Reading back pixels of offscreen renderings in the painting tests.

#include <QImage>
#include <QRect>
#include <QString>
#include <QtTest>

#include "paint/geometry.h"

namespace quorvin::test {

inline Rgb PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return MakeRgb(qRed(p), qGreen(p), qBlue(p));
}

// "(r, g, b)", so that a failed comparison says which colours differ.
inline QString ColourName(Rgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.R).arg(c.G).arg(c.B);
}

// The bounding box of the pixels that are not the background colour; null
// when there are none.
inline QRect InkBounds(const QImage& image, QRgb background = qRgb(255, 255, 255))
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

// How many of the image's factor x factor blocks hold more than one colour:
// none where an image was enlarged by repeating each pixel, many where its
// edges were drawn at its own resolution.
inline int MixedBlocks(const QImage& image, int factor)
{
    int mixed = 0;
    for (int y = 0; y + factor <= image.height(); y += factor)
        for (int x = 0; x + factor <= image.width(); x += factor) {
            const QRgb first = image.pixel(x, y);
            bool one = true;
            for (int dy = 0; dy < factor && one; ++dy)
                for (int dx = 0; dx < factor && one; ++dx)
                    one = image.pixel(x + dx, y + dy) == first;
            mixed += one ? 0 : 1;
        }
    return mixed;
}

}  // namespace quorvin::test

#define COMPARE_PIXEL(image, x, y, colour)                                                                             \
    QCOMPARE(quorvin::test::ColourName(quorvin::test::PixelAt(image, x, y)), quorvin::test::ColourName(colour))
