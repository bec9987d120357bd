#pragma once

// A picture made from SVG art (a file or a Qt resource), drawn scaled into a
// rectangle: stretched to fill it, clipped to it. A raster device draws a
// raster of it made for the rectangle's size; a vector device draws the art
// itself, and an SVG document takes in the art once and places it wherever
// the picture is drawn.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <QByteArray>
#include <QImage>

class QPainter;
class QRectF;
class QString;
class QSvgRenderer;

namespace quorvin {

class VectorPicture {
public:
    // The picture in `fileName`; null when that cannot be read as SVG.
    explicit VectorPicture(const QString& fileName);
    ~VectorPicture();
    VectorPicture(const VectorPicture&) = delete;
    VectorPicture& operator=(const VectorPicture&) = delete;

    bool IsNull() const;
    // The file's base name ("cubic" for ":/crystal/cubic.svg").
    const std::string& Name() const { return name_; }
    // The SVG text.
    const QByteArray& Source() const { return source_; }

    // Draws the art into `r` on a vector device.
    void Render(QPainter& painter, const QRectF& r) const;
    // The picture as `width` x `height` pixels at `ratio` device pixels per
    // pixel, anti-aliased on transparency; null when the picture is.
    const QImage* Raster(int width, int height, qreal ratio) const;

private:
    using RasterKey = std::tuple<int, int, int>;  // width, height, ratio in hundredths

    std::string name_;
    QByteArray source_;
    std::unique_ptr<QSvgRenderer> renderer_;
    // Rendering the art takes about 250 microseconds, and a Crystal Structure
    // paint draws some ninety pictures of one size and eight of another: over
    // 20 ms a paint. Drawing a kept raster takes under a microsecond, so the
    // rasters are kept for the last few sizes.
    mutable std::map<RasterKey, QImage> rasters_;
};

}  // namespace quorvin
