// The program's drawings saved as SVG and PDF and drawn by the programs people
// open such files with, librsvg's rsvg-convert and poppler's pdftoppm, at the
// drawing's size: they must show what the PNG shows.
//
// How pixels are compared: both pictures are smoothed with a 3 x 3 box
// filter, then a pixel agrees when each channel is within 48 of the PNG's.
// Renderers anti-alias edges and hint glyphs differently (the PNG's text is
// fully hinted, librsvg never hints), which moves stems and edges by
// fractions of a pixel; the filter averages that out, while a drawing moved
// by one pixel, text in another size or face, a missing shape or a wrong
// colour still shows (comparisonSeesRealFaults checks the first).
// The figures without the filter are printed beside.
//
// Without those programs (Debian's librsvg2-bin and poppler-utils) the test
// reports itself skipped; tools/dev.sh installs them, so CI always runs it.

#include <cstdio>
#include <functional>

#include <QApplication>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/drawings.h"
#include "elementwindow/windowrender.h"
#include "paint/devicecontext.h"
#include "paint/drawingexport.h"

using namespace quorvin;

namespace {

using MakeDrawing = std::function<Drawing()>;

// Above the 97 % asked of the exports: on the sparse drawings (the graph, an
// element page) a copy moved by one pixel still agrees at 96 to 97.6 %.
constexpr double RequiredAgreement = 0.985;
constexpr int SkippedExitCode = 77;  // as CTest's SKIP_RETURN_CODE says
constexpr int ChannelTolerance = 48;
constexpr qint64 TableSvgLimit = 250 * 1024;
constexpr qint64 PageSvgLimit = 60 * 1024;

Drawing MainView(DisplayMode mode, bool graph = false, double kelvin = InitialTemperature)
{
    return MainViewDrawing({mode, graph, kelvin}, 635, 499);
}

Drawing IronPage(ElementPage page)
{
    return ElementWindowDrawing(26, page, PageHalf::First, DisplayMode::Normal);
}

QImage OnWhite(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, image);
    return white;
}

QImage BoxFiltered(const QImage& image)
{
    QImage filtered(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            int n = 0;
            for (int v = std::max(0, y - 1); v <= std::min(image.height() - 1, y + 1); ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(image.width() - 1, x + 1); ++u) {
                    const QRgb p = image.pixel(u, v);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
            }
            filtered.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    }
    return filtered;
}

// The share of pixels whose every channel is within the tolerance.
double Agreement(const QImage& expected, const QImage& actual)
{
    qint64 agreeing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            const QRgb a = actual.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(e) - qRed(a)), std::abs(qGreen(e) - qGreen(a)), std::abs(qBlue(e) - qBlue(a))});
            agreeing += difference <= ChannelTolerance ? 1 : 0;
        }
    }
    return static_cast<double>(agreeing) / (static_cast<double>(expected.width()) * expected.height());
}

// The image moved by (dx, dy), white where it came from.
QImage Moved(const QImage& image, int dx, int dy)
{
    QImage moved(image.size(), QImage::Format_RGB32);
    moved.fill(Qt::white);
    QPainter(&moved).drawImage(dx, dy, image);
    return moved;
}

double FilteredAgreement(const QImage& expected, const QImage& actual)
{
    return Agreement(BoxFiltered(expected), BoxFiltered(actual));
}

// Runs the program; its standard error on failure, else empty.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

void Cases()
{
    QTest::addColumn<MakeDrawing>("drawing");
    QTest::addColumn<qint64>("svgLimit");
    QTest::newRow("table, Normal") << MakeDrawing([] { return MainView(DisplayMode::Normal); }) << TableSvgLimit;
    QTest::newRow("table, Density") << MakeDrawing([] { return MainView(DisplayMode::Density); }) << TableSvgLimit;
    QTest::newRow("table, State at 1200 K")
        << MakeDrawing([] { return MainView(DisplayMode::State, false, 1200); }) << TableSvgLimit;
    QTest::newRow("table, Crystal Structure")
        << MakeDrawing([] { return MainView(DisplayMode::CrystalStructure); }) << TableSvgLimit;
    QTest::newRow("graph, Atomic Mass") << MakeDrawing([] { return MainView(DisplayMode::AtomicMass, true); })
                                        << TableSvgLimit;
    QTest::newRow("iron, Physical") << MakeDrawing([] { return IronPage(ElementPage::PhysicalPage); }) << PageSvgLimit;
    QTest::newRow("iron, X-Ray") << MakeDrawing([] { return IronPage(ElementPage::XRayPage); }) << PageSvgLimit;
    QTest::newRow("iron, Isotope") << MakeDrawing([] { return IronPage(ElementPage::IsotopePage); }) << PageSvgLimit;
    QTest::newRow("iron, Shells") << MakeDrawing([] { return IronPage(ElementPage::ShellsPage); }) << PageSvgLimit;
    QTest::newRow("iron, Misc") << MakeDrawing([] { return IronPage(ElementPage::MiscPage); }) << PageSvgLimit;
    QTest::newRow("polonium, Isotope (the longest list)") << MakeDrawing([] {
        return ElementWindowDrawing(84, ElementPage::IsotopePage, PageHalf::First, DisplayMode::Normal);
    }) << PageSvgLimit;
}

}  // namespace

Q_DECLARE_METATYPE(MakeDrawing)

class ExportFidelityTest : public QObject {
    Q_OBJECT
private slots:
    // The measure fails a drawing moved by one pixel, though that is almost
    // the same picture.
    void comparisonSeesRealFaults_data() { Cases(); }

    void comparisonSeesRealFaults()
    {
        QFETCH(MakeDrawing, drawing);
        const QImage expected = RenderDrawing(drawing());
        QCOMPARE(FilteredAgreement(expected, expected), 1.0);
        for (const QPoint& move : {QPoint(1, 0), QPoint(0, 1)}) {
            const double moved = FilteredAgreement(expected, Moved(expected, move.x(), move.y()));
            QVERIFY2(
                moved < RequiredAgreement,
                qPrintable(
                    QStringLiteral("moved by (%1, %2): %3 % agree").arg(move.x()).arg(move.y()).arg(100.0 * moved)));
        }
    }

    void svgIsCompactAndLooksLikeThePng_data() { Cases(); }

    void svgIsCompactAndLooksLikeThePng()
    {
        QFETCH(MakeDrawing, drawing);
        QFETCH(qint64, svgLimit);
        QTemporaryDir dir;
        const QString svg = dir.filePath("drawing.svg");
        QCOMPARE(SaveDrawing(drawing(), svg.toStdString()), std::string());
        const qint64 size = QFileInfo(svg).size();
        qInfo("SVG of %lld bytes", size);
        QVERIFY2(size <= svgLimit, qPrintable(QStringLiteral("%1 bytes, more than %2").arg(size).arg(svgLimit)));
        const QString rendered = dir.filePath("rsvg.png");
        const QString error = Run(QStringLiteral("rsvg-convert"), {svg, QStringLiteral("-o"), rendered});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Compare(drawing(), QImage(rendered), "rsvg-convert");
    }

    void pdfLooksLikeThePng_data() { Cases(); }

    void pdfLooksLikeThePng()
    {
        QFETCH(MakeDrawing, drawing);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("drawing.pdf");
        QCOMPARE(SaveDrawing(drawing(), pdf.toStdString()), std::string());
        // One point a pixel: the page at 72 dpi is the drawing's size.
        const QString error =
            Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, dir.filePath("poppler")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Compare(drawing(), QImage(dir.filePath("poppler.png")), "pdftoppm");
    }

private:
    static void Compare(const Drawing& drawing, const QImage& rendered, const char* renderer)
    {
        const QImage expected = RenderDrawing(drawing);
        QCOMPARE(rendered.size(), expected.size());
        const QImage actual = OnWhite(rendered);
        const double filtered = FilteredAgreement(expected, actual);
        qInfo("%s: %.2f %% of pixels agree (%.2f %% unfiltered)", renderer, 100.0 * filtered,
              100.0 * Agreement(expected, actual));
        QVERIFY2(filtered >= RequiredAgreement, qPrintable(QStringLiteral("%1 % agree").arg(100.0 * filtered)));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const char* program : {"rsvg-convert", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            std::fprintf(stderr, "%s is not installed (Debian: librsvg2-bin, poppler-utils): skipped\n", program);
            return SkippedExitCode;
        }
    }
    ExportFidelityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "exportfidelity_test.moc"
