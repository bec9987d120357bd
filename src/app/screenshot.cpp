#include "app/screenshot.h"

#include <algorithm>

#include <QPainter>
#include <QSaveFile>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperatureslider.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"
#include "table/sliderlayout.h"
#include "table/tablelayout.h"

namespace quorvin {

QImage RenderMainView(const ViewState& state, int cx, int cy)
{
    const TableLayout layout = ComputeTableLayout(cx, cy);
    FontCache fonts;
    fonts.RecreateSharedFonts(cy);
    const int viewHeight = std::max(1, cy - CalculatorBarHeight - StatusBarHeight);
    QImage image(std::max(1, cx), viewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter, {image.width(), image.height()});
    PaintMainView(dc, layout, fonts, state);
    if (SliderShown(state)) {
        // The slider is a widget of its own on the view; draw it where it sits.
        TemperatureSlider slider;
        const Rect r = SliderRect(image.width());
        slider.resize(r.Width(), r.Height());
        slider.setValue(SliderPositionFor(state.CurrentTemperature));
        slider.render(&painter, QPoint(r.Left, r.Top));
    }
    painter.end();
    return image;
}

std::string SaveImageFile(const QImage& image, const std::string& path)
{
    const QString name = QString::fromStdString(path);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + path + ": " + file.errorString().toStdString();
    if (!image.convertToFormat(QImage::Format_RGB888).save(&file, "PNG")) {
        file.cancelWriting();
        return "cannot write " + path + ": the image could not be encoded";
    }
    if (!file.commit())
        return "cannot write " + path + ": " + file.errorString().toStdString();
    return {};
}

}  // namespace quorvin
