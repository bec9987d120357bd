#include "paint/drawingexport.h"

#include <algorithm>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "paint/devicecontext.h"
#include "paint/svgsurface.h"

namespace quorvin {

namespace {

// Qt's PNG quality: 100 stores without compression, 0 compresses the most.
constexpr int PngQuality = 80;

void PaintOn(QPainter& painter, const Drawing& drawing)
{
    DeviceContext dc(painter, drawing.Size);
    drawing.Paint(dc);
}

// Draws the drawing onto `device`, whose painter is opened here; false when
// the device cannot be painted on.
bool PaintDevice(QPaintDevice& device, const Drawing& drawing)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintOn(painter, drawing);
    return painter.end();
}

}  // namespace

QImage RenderDrawing(const Drawing& drawing, double scale)
{
    QImage image(ScaledSide(drawing.Size.Width, scale), ScaledSide(drawing.Size.Height, scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    PaintDevice(image, drawing);
    return image;
}

std::string SaveDrawing(const Drawing& drawing, const std::string& path, double scale)
{
    const DrawingFileKind kind = DrawingFileKindOf(path);
    if (kind == DrawingFileKind::Unknown)
        return "cannot write " + path + ": the name must end in .png, .svg or .pdf";
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + path + ": " + file.errorString().toStdString();
    bool drawn = false;
    switch (kind) {
    case DrawingFileKind::Png: {
        QImage image = RenderDrawing(drawing, scale).convertToFormat(QImage::Format_RGB888);
        image.setDotsPerMeterX(qRound(image.dotsPerMeterX() * scale));
        image.setDotsPerMeterY(qRound(image.dotsPerMeterY() * scale));
        // Light compression: the files are a little larger, and writing them
        // takes a fraction of the default's time, which is most of a
        // screenshot's.
        drawn = image.save(&file, "PNG", PngQuality);
        break;
    }
    case DrawingFileKind::Svg: {
        SvgSurface svg(drawing.Size, "The Quorvin");
        {
            DeviceContext dc(svg, drawing.Size);
            drawing.Paint(dc);
        }
        const QByteArray document = svg.Document();
        drawn = file.write(document) == document.size();
        break;
    }
    case DrawingFileKind::Pdf: {
        // One pixel is one point, so the page is the drawing's size.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("The Quorvin"));
        pdf.setResolution(72);
        pdf.setPageMargins(QMarginsF());
        pdf.setPageSize(QPageSize(QSizeF(drawing.Size.Width, drawing.Size.Height), QPageSize::Point));
        drawn = PaintDevice(pdf, drawing);
        break;
    }
    case DrawingFileKind::Unknown: break;
    }
    if (!drawn) {
        file.cancelWriting();
        return "cannot write " + path + ": the drawing could not be encoded";
    }
    if (!file.commit())
        return "cannot write " + path + ": " + file.errorString().toStdString();
    return {};
}

void PrintDrawing(const Drawing& drawing, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / drawing.Size.Width, page.height() / drawing.Size.Height);
    painter.scale(scale, scale);
    PaintOn(painter, drawing);
    painter.end();
}

}  // namespace quorvin
