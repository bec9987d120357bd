#include "app/screenshot.h"

#include <algorithm>

#include <QPainter>
#include <QSaveFile>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "paint/devicecontext.h"
#include "table/fontcache.h"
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
