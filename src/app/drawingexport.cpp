#include "app/drawingexport.h"

#include <algorithm>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperatureslider.h"
#include "data/elementstore.h"
#include "elementwindow/nucleusrandom.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "elementwindow/windowstate.h"
#include "paint/devicecontext.h"
#include "table/elementcolour.h"
#include "table/fontcache.h"
#include "table/sliderlayout.h"
#include "table/tablelayout.h"

namespace quorvin {

namespace {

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

Drawing MainViewDrawing(const ViewState& state, int cx, int cy)
{
    const int viewHeight = std::max(1, cy - CalculatorBarHeight - StatusBarHeight);
    return {{std::max(1, cx), viewHeight}, [state, cx, cy](DeviceContext& dc) {
                const TableLayout layout = ComputeTableLayout(cx, cy);
                FontCache fonts;
                fonts.RecreateSharedFonts(cy);
                PaintMainView(dc, layout, fonts, state);
                if (SliderShown(state)) {
                    // The slider is a widget of its own on the view; draw it where it sits.
                    TemperatureSlider slider;
                    const Rect r = SliderRect(dc.ClientSize().Width);
                    slider.resize(r.Width(), r.Height());
                    slider.setValue(SliderPositionFor(state.CurrentTemperature));
                    slider.render(&dc.Painter(), QPoint(r.Left, r.Top));
                }
            }};
}

Drawing ElementWindowDrawing(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature)
{
    ElementWindowState state = InitialWindowState(Element(z), page);
    const PageHalf chosen = half == PageHalf::Second ? PageHalf::Second : PageHalf::First;
    if (page == ElementPage::IsotopePage && state.IsotopeHalf != PageHalf::Single)
        state.IsotopeHalf = chosen;
    if (page == ElementPage::XRayPage && state.XRayHalf != PageHalf::Single)
        state.XRayHalf = chosen;
    const Rgb band = ElementColour(z, mode, temperature);
    return {ElementWindowClientSize, [z, state, band](DeviceContext& dc) {
                NucleusRandom random;
                PaintElementWindow(dc, Element(z), state, band, random);
            }};
}

QImage RenderDrawing(const Drawing& drawing)
{
    QImage image(drawing.Size.Width, drawing.Size.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    PaintDevice(image, drawing);
    return image;
}

std::string SaveDrawing(const Drawing& drawing, const std::string& path)
{
    const DrawingFileKind kind = DrawingFileKindOf(path);
    if (kind == DrawingFileKind::Unknown)
        return "cannot write " + path + ": the name must end in .png, .svg or .pdf";
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + path + ": " + file.errorString().toStdString();
    bool drawn = false;
    switch (kind) {
    case DrawingFileKind::Png:
        drawn = RenderDrawing(drawing).convertToFormat(QImage::Format_RGB888).save(&file, "PNG");
        break;
    case DrawingFileKind::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(drawing.Size.Width, drawing.Size.Height));
        svg.setViewBox(QRect(0, 0, drawing.Size.Width, drawing.Size.Height));
        svg.setTitle(QStringLiteral("The Quorvin"));
        drawn = PaintDevice(svg, drawing);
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
    case DrawingFileKind::Unknown:
        break;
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
