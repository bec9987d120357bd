#include "paint/drawingdialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quorvin {

void PrintWithDialog(const Drawing& drawing, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        PrintDrawing(drawing, printer);
}

void ExportWithDialog(const Drawing& drawing, QWidget* parent)
{
    QString filter;
    QString name = QFileDialog::getSaveFileName(
        parent, QObject::tr("Export"), QStringLiteral("quorvin.png"),
        QObject::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"), &filter);
    if (name.isEmpty())
        return;
    if (!IsDrawingFileName(name.toStdString()))
        name += filter.contains(QLatin1String("*.svg"))   ? QStringLiteral(".svg")
                : filter.contains(QLatin1String("*.pdf")) ? QStringLiteral(".pdf")
                                                          : QStringLiteral(".png");
    const std::string error = SaveDrawing(drawing, name.toStdString());
    if (!error.empty())
        QMessageBox::warning(parent, QObject::tr("Export"), QString::fromStdString(error));
}

}  // namespace quorvin
