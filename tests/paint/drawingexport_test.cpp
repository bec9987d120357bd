#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "paint/devicecontext.h"
#include "paint/drawingexport.h"

using namespace quorvin;

namespace {

// A 40 x 30 drawing: a red square at (10, 5)-(20, 15) on white.
Drawing Square()
{
    return {{40, 30}, [](DeviceContext& dc) {
                dc.FillRect({0, 0, 40, 30}, White);
                dc.FillRect({10, 5, 20, 15}, {255, 0, 0});
            }};
}

QByteArray Head(const QString& path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

}  // namespace

class DrawingExportTest : public QObject {
    Q_OBJECT
private slots:
    void fileKindsByExtension()
    {
        QCOMPARE(DrawingFileKindOf("a.png"), DrawingFileKind::Png);
        QCOMPARE(DrawingFileKindOf("dir.v2/A.SVG"), DrawingFileKind::Svg);
        QCOMPARE(DrawingFileKindOf("x.Pdf"), DrawingFileKind::Pdf);
        QCOMPARE(DrawingFileKindOf("png"), DrawingFileKind::Unknown);
        QCOMPARE(DrawingFileKindOf("dir.png/file"), DrawingFileKind::Unknown);
        QCOMPARE(DrawingFileKindOf("a.jpeg"), DrawingFileKind::Unknown);
    }

    void savesEachKind()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath("a.png");
        QCOMPARE(SaveDrawing(Square(), png.toStdString()), std::string());
        const QImage image(png);
        QCOMPARE(image.size(), QSize(40, 30));
        QCOMPARE(image.pixelColor(10, 5), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(20, 15), QColor(Qt::white));
        const QString svg = dir.filePath("a.svg");
        QCOMPARE(SaveDrawing(Square(), svg.toStdString()), std::string());
        QVERIFY(Head(svg, 200).contains("<svg"));
        const QString pdf = dir.filePath("a.pdf");
        QCOMPARE(SaveDrawing(Square(), pdf.toStdString()), std::string());
        QCOMPARE(Head(pdf, 5), QByteArray("%PDF-"));
    }

    void failureLeavesNothingBehind()
    {
        QTemporaryDir dir;
        QVERIFY(!SaveDrawing(Square(), dir.filePath("no/such/dir/a.png").toStdString()).empty());
        QVERIFY(!SaveDrawing(Square(), dir.filePath("a.gif").toStdString()).empty());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void printsScaledToThePage()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        PrintDrawing(Square(), printer);
        QCOMPARE(Head(dir.filePath("printed.pdf"), 5), QByteArray("%PDF-"));
    }
};

QTEST_MAIN(DrawingExportTest)
#include "drawingexport_test.moc"
