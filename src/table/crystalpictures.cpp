#include "table/crystalpictures.h"

#include <array>
#include <map>
#include <memory>
#include <tuple>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "paint/devicecontext.h"

namespace quorvin {

namespace {

constexpr std::array<const char*, 8> PictureFiles{
    ":/crystal/hexagonal.svg",    ":/crystal/cubic-body-centered.svg", ":/crystal/rhombohedral.svg",
    ":/crystal/cubic.svg",        ":/crystal/cubic-face-centered.svg", ":/crystal/monoclinic.svg",
    ":/crystal/orthorhombic.svg", ":/crystal/tetragonal.svg",
};

// The parsed drawings, and each one rasterised at the sizes last drawn.
// Rendering a drawing takes about 250 microseconds, and a Crystal Structure
// paint draws some ninety cell pictures of one size and eight legend
// pictures of another: over 20 ms a paint. Drawing a kept raster takes under
// a microsecond, so the rasters are kept until the sizes change.
class PictureCache {
public:
    const QImage* Raster(int index, int width, int height, qreal ratio)
    {
        QSvgRenderer* renderer = Renderer(index);
        if (renderer == nullptr)
            return nullptr;
        const Key key{index, width, height, static_cast<int>(ratio * 100.0)};
        auto found = rasters_.find(key);
        if (found != rasters_.end())
            return &found->second;
        if (rasters_.size() >= MaxRasters)  // a run of resizes leaves no trail
            rasters_.clear();
        QImage image(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            renderer->render(&painter);
        }
        image.setDevicePixelRatio(ratio);
        return &rasters_.emplace(key, std::move(image)).first->second;
    }

private:
    using Key = std::tuple<int, int, int, int>;
    static constexpr std::size_t MaxRasters = 64;

    QSvgRenderer* Renderer(int index)
    {
        std::unique_ptr<QSvgRenderer>& renderer = renderers_[static_cast<std::size_t>(index)];
        if (!renderer) {
            renderer =
                std::make_unique<QSvgRenderer>(QString::fromLatin1(PictureFiles[static_cast<std::size_t>(index)]));
        }
        return renderer->isValid() ? renderer.get() : nullptr;
    }

    std::array<std::unique_ptr<QSvgRenderer>, 8> renderers_;
    std::map<Key, QImage> rasters_;
};

PictureCache& Cache()
{
    static PictureCache cache;
    return cache;
}

}  // namespace

void DrawCrystalPicture(DeviceContext& dc, const Rect& r, CrystalStructure structure)
{
    const int code = static_cast<int>(structure);
    if (code < 1 || code > 8 || r.IsEmpty())
        return;
    if (const QImage* raster = Cache().Raster(code - 1, r.Width(), r.Height(), dc.DevicePixelRatio()))
        dc.DrawPicture(r, *raster);
}

}  // namespace quorvin
