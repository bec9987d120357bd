#include "paint/vectorpicture.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

namespace quorvin {

namespace {

constexpr std::size_t MaxRasters = 8;  // a run of resizes leaves no trail

}  // namespace

VectorPicture::VectorPicture(const QString& fileName) : name_(QFileInfo(fileName).completeBaseName().toStdString())
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        source_ = file.readAll();
    renderer_ = std::make_unique<QSvgRenderer>(source_);
}

VectorPicture::~VectorPicture() = default;

bool VectorPicture::IsNull() const
{
    return !renderer_->isValid();
}

void VectorPicture::Render(QPainter& painter, const QRectF& r) const
{
    if (IsNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer_->render(&painter, r);
    painter.restore();
}

const QImage* VectorPicture::Raster(int width, int height, qreal ratio) const
{
    if (IsNull())
        return nullptr;
    const RasterKey key{width, height, static_cast<int>(ratio * 100.0)};
    auto found = rasters_.find(key);
    if (found != rasters_.end())
        return &found->second;
    if (rasters_.size() >= MaxRasters)
        rasters_.clear();
    QImage image(static_cast<int>(width * ratio), static_cast<int>(height * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        renderer_->render(&painter);
    }
    image.setDevicePixelRatio(ratio);
    return &rasters_.emplace(key, std::move(image)).first->second;
}

}  // namespace quorvin
