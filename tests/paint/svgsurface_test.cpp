#include <functional>

#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "paint/devicecontext.h"
#include "paint/drawingexport.h"
#include "paint/svgsurface.h"
#include "paint/textdrawing.h"
#include "paint/vectorpicture.h"
#include "support/pixels.h"

using namespace quorvin;
using quorvin::test::InkBounds;

namespace {

using Draw = std::function<void(DeviceContext&)>;

constexpr Size Canvas{64, 48};
constexpr Rgb Red{255, 0, 0};

QByteArray SvgOf(const Draw& draw, Size size = Canvas)
{
    SvgSurface svg(size, "test");
    {
        DeviceContext dc(svg, size);
        draw(dc);
    }
    return svg.Document();
}

// The document drawn by Qt's own SVG renderer at its declared size, on white.
QImage Rendered(const QByteArray& document)
{
    QSvgRenderer renderer(document);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The pixels at least half inked: an anti-aliased edge's faint pixels do not
// count.
QImage InkMask(const QImage& image)
{
    QImage mask(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int ink = std::max({255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)});
            mask.setPixel(x, y, ink >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return mask;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// Every element of the document, as "name attribute=value ..." lines, in
// document order; fails the test when the document is not well-formed.
QStringList Elements(const QByteArray& document)
{
    QStringList elements;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString line = xml.qualifiedName().toString();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(attribute.qualifiedName(), attribute.value());
        elements << line;
    }
    if (xml.hasError())
        qWarning() << "not well-formed:" << xml.errorString();
    return xml.hasError() ? QStringList{} : elements;
}

// The character data of the first element named `name`.
QString TextOf(const QByteArray& document, const QString& name)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            return xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return {};
}

}  // namespace

class SvgSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void documentDeclaresItsSizeInPixels()
    {
        const QByteArray document = SvgOf([](DeviceContext&) {}, {635, 453});
        QVERIFY(document.startsWith("<?xml"));
        const QStringList elements = Elements(document);
        QVERIFY(!elements.isEmpty());
        const QString root = elements.first();
        QVERIFY2(root.contains(" width=635 height=453 viewBox=0 0 635 453"), qPrintable(root));
        QCOMPARE(QSvgRenderer(document).defaultSize(), QSize(635, 453));
    }

    // Shapes cover the pixels the raster drawing fills: exactly where edges
    // lie on pixel boundaries, nearly where anti-aliasing meets an aliased
    // diagonal or curve.
    void shapesCoverTheRasterPixels_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<int>("slack");  // pixels whose ink may differ
        const auto line = [](Pen pen, std::vector<Point> points) {
            return Draw([=](DeviceContext& dc) {
                dc.SelectPen(pen);
                dc.MoveTo(points[0].X, points[0].Y);
                for (std::size_t i = 1; i < points.size(); ++i)
                    dc.LineTo(points[i].X, points[i].Y);
            });
        };
        QTest::newRow("fill") << Draw([](DeviceContext& dc) { dc.FillRect({10, 20, 15, 23}, Red); }) << 0;
        QTest::newRow("frame") << Draw([](DeviceContext& dc) { dc.FrameRect({10, 10, 40, 16}, Red); }) << 0;
        QTest::newRow("frame two wide") << Draw([](DeviceContext& dc) { dc.FrameRect({10, 10, 12, 30}, Red); }) << 0;
        QTest::newRow("frame one high") << Draw([](DeviceContext& dc) { dc.FrameRect({10, 10, 30, 11}, Red); }) << 0;
        QTest::newRow("line right") << line(BlackPen, {{5, 5}, {50, 5}}) << 0;
        QTest::newRow("line left") << line(BlackPen, {{50, 7}, {5, 7}}) << 0;
        QTest::newRow("line up") << line(BlackPen, {{7, 40}, {7, 10}}) << 0;
        QTest::newRow("polyline around a corner") << line(SolidPen(Red), {{5, 30}, {5, 5}, {40, 5}, {40, 30}}) << 0;
        QTest::newRow("diagonal") << line(BlackPen, {{40, 30}, {33, 37}}) << 2;
        QTest::newRow("shallow slope") << line(BlackPen, {{3, 40}, {60, 30}}) << 12;
        QTest::newRow("no length") << line(BlackPen, {{9, 9}, {9, 9}}) << 0;
        QTest::newRow("null pen") << line(NullPen, {{5, 5}, {50, 5}}) << 0;
        QTest::newRow("circle") << Draw([](DeviceContext& dc) {
            dc.SelectPen(SolidPen(Red));
            dc.SelectBrush(BlackBrush);
            dc.Ellipse({10, 10, 31, 31});
        }) << 16;
        QTest::newRow("hollow ellipse") << Draw([](DeviceContext& dc) {
            dc.SelectBrush(HollowBrush);
            dc.Ellipse({5, 10, 55, 40});
        }) << 60;
    }

    void shapesCoverTheRasterPixels()
    {
        QFETCH(Draw, draw);
        QFETCH(int, slack);
        const QImage raster = InkMask(RenderDrawing({Canvas, draw}));
        const QImage vector = InkMask(Rendered(SvgOf(draw)));
        QCOMPARE(InkBounds(vector), InkBounds(raster));
        const int differing = DifferingPixels(raster, vector);
        QVERIFY2(differing <= slack, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void textIsTextInTheFontNamed()
    {
        const QByteArray document = SvgOf([](DeviceContext& dc) {
            dc.SetTextColor(Red);
            DrawTextInFont(dc, 3, 4, MakeFont("Arial Bold", 16), "a<b & \"c\"\x01\t>");
        });
        // Markup is escaped; a control character goes, a tab is a blank.
        QCOMPARE(TextOf(document, QStringLiteral("text")), QStringLiteral("a<b & \"c\" >"));
        const QStringList texts = Elements(document).filter(QRegularExpression("^text "));
        QCOMPARE(texts.size(), 1);
        const QString textClass = QRegularExpression(" class=(\\w+)").match(texts.first()).captured(1);
        QVERIFY(!textClass.isEmpty());
        QVERIFY2(TextOf(document, QStringLiteral("style"))
                     .contains(QStringLiteral(".%1{font-family:'Liberation Sans',sans-serif;font-size:16px;"
                                              "font-weight:700;fill:#ff0000}")
                                   .arg(textClass)),
                 document.constData());
    }

    void textStartsAtItsBaseline_data()
    {
        QTest::addColumn<TextAlign>("align");
        QTest::newRow("top") << TextAlign::Top;
        QTest::newRow("bottom") << TextAlign::Bottom;
    }

    void textStartsAtItsBaseline()
    {
        QFETCH(TextAlign, align);
        const QFont font = MakeFont("Times New Roman", 20);
        const QFontMetrics metrics(font);
        const QByteArray document = SvgOf([&](DeviceContext& dc) {
            dc.SetTextAlign(align);
            DrawTextInFont(dc, 7, 30, font, "Fe");
        });
        const QString y = QString::number(align == TextAlign::Top ? 30 + metrics.ascent() : 30 - metrics.descent());
        QVERIFY2(Elements(document).filter(QRegularExpression("^text x=7 y=" + y + " ")).size() == 1,
                 document.constData());
    }

    // The drawing layer's text hooks work the same whatever the surface:
    // the boxes recorded are those of the image, and hidden texts are not
    // written.
    void textHooksWorkAsOnAnImage()
    {
        const auto draw = [](DeviceContext& dc) {
            dc.SelectFont(MakeFont("Arial Bold", 14));
            dc.TextOut(3, 4, "Iron");
            dc.SetTextAlign(TextAlign::Bottom);
            dc.TextOutShaped(20, 40, "26");
            dc.TextOut(5, 5, "");
        };
        std::vector<Rect> onImage;
        QImage image(Canvas.Width, Canvas.Height, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            DeviceContext dc(painter, Canvas);
            dc.RecordTextBoxes(&onImage);
            draw(dc);
        }
        std::vector<Rect> inSvg;
        const QByteArray shown = SvgOf([&](DeviceContext& dc) {
            dc.RecordTextBoxes(&inSvg);
            draw(dc);
        });
        QCOMPARE(onImage.size(), std::size_t{2});
        QVERIFY(inSvg == onImage);
        QCOMPARE(Elements(shown).filter(QRegularExpression("^text ")).size(), 2);

        const QByteArray hidden = SvgOf([&](DeviceContext& dc) {
            dc.SetTextShown(false);
            draw(dc);
            dc.FillRect({0, 0, 4, 4}, Red);
        });
        QVERIFY(Elements(hidden).filter(QRegularExpression("^text ")).isEmpty());
        QCOMPARE(Elements(hidden).filter(QRegularExpression("^rect ")).size(), 1);
    }

    void stylesAreWrittenOnce()
    {
        const QByteArray document = SvgOf([](DeviceContext& dc) {
            const QFont font = MakeFont("Times New Roman", 12);
            for (int y : {2, 14, 26})
                DrawTextInFont(dc, 2, y, font, "same style");
            for (int x : {2, 10, 18})
                dc.FillRect({x, 40, x + 5, 45}, Red);
            dc.FillRect({30, 40, 35, 45}, Black);
        });
        const QString styleSheet = TextOf(document, QStringLiteral("style"));
        QCOMPARE(styleSheet.count(QStringLiteral("font-family")), 1);
        const QStringList elements = Elements(document);
        QCOMPARE(elements.filter(QRegularExpression("^g class=t0$")).size(), 1);
        QCOMPARE(elements.filter(QRegularExpression("^text x=2 y=\\d+")).size(), 3);
        // The red squares share a group; the lone black one carries its fill.
        QCOMPARE(elements.filter(QRegularExpression("^g fill=#ff0000$")).size(), 1);
        QCOMPARE(elements.filter(QRegularExpression("^rect .* fill=#000000$")).size(), 1);
        QCOMPARE(elements.filter(QRegularExpression("fill=#ff0000")).size(), 1);
    }

    void clipGroupsWhatFollowsUntilCleared()
    {
        const QByteArray document = SvgOf([](DeviceContext& dc) {
            dc.IntersectClip({10, 10, 20, 20});
            dc.FillRect({0, 0, 30, 30}, Red);
            dc.ClearClip();
            dc.FillRect({0, 40, 30, 45}, Black);
        });
        const QStringList elements = Elements(document);
        const qsizetype clip = elements.indexOf(QRegularExpression("^clipPath id=(\\w+)$"));
        QVERIFY(clip >= 0);
        QCOMPARE(elements.at(clip + 1), QStringLiteral("rect x=10 y=10 width=10 height=10"));
        const QString id = elements.at(clip).section(QLatin1Char('='), 1);
        const qsizetype group = elements.indexOf("g clip-path=url(#" + id + ")");
        QVERIFY(group > clip);
        QCOMPARE(elements.at(group + 1), QStringLiteral("rect x=0 y=0 width=30 height=30 fill=#ff0000"));
        // The black rectangle comes after the group closed: it is no child.
        QXmlStreamReader xml(document);
        int depth = 0;
        int blackDepth = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                ++depth;
                if (xml.attributes().value(QLatin1String("fill")) == QLatin1String("#000000"))
                    blackDepth = depth;
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        QCOMPARE(blackDepth, 2);  // inside the root only
    }

    void pictureArtIsTakenInOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("lattice.svg");
        QFile art(file);
        QVERIFY(art.open(QIODevice::WriteOnly));
        art.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ed=\"http://example.org/editor\""
                  " width=\"32\" height=\"16\" ed:version=\"2\">\n"
                  "<title>Lattice</title>\n"
                  "<defs><linearGradient id=\"shade\"><stop offset=\"0\" stop-color=\"#123456\"/></linearGradient>"
                  "</defs>\n"
                  "<ed:note>not drawing</ed:note>\n"
                  "<rect x=\"1\" y=\"1\" width=\"30\" height=\"14\" fill=\"url(#shade)\" ed:locked=\"true\"/>\n"
                  "</svg>\n");
        art.close();
        const VectorPicture picture(file);
        QVERIFY(!picture.IsNull());
        const QByteArray document = SvgOf([&](DeviceContext& dc) {
            dc.DrawPicture({2, 3, 18, 11}, picture);
            dc.DrawPicture({20, 20, 60, 40}, picture);
        });
        const QStringList elements = Elements(document);
        QCOMPARE(elements.filter(QRegularExpression("^symbol ")),
                 QStringList{"symbol id=lattice viewBox=0 0 32 16 preserveAspectRatio=none"});
        QCOMPARE(elements.filter(QRegularExpression("^use ")),
                 (QStringList{"use xlink:href=#lattice x=2 y=3 width=16 height=8",
                              "use xlink:href=#lattice x=20 y=20 width=40 height=20"}));
        // Its ids move into the symbol's; what is not drawing goes.
        QVERIFY(elements.contains("linearGradient id=lattice-shade"));
        QVERIFY(elements.contains("rect x=1 y=1 width=30 height=14 fill=url(#lattice-shade)"));
        QVERIFY(!document.contains("Lattice"));
        QVERIFY(!document.contains("not drawing"));
        QVERIFY(!document.contains("ed:"));
    }

    void styledControlsArePicturesOfTheirArea()
    {
        // What only the style can draw is the very pixels the raster gets.
        const Rect area{6, 8, 50, 30};
        const Draw draw = [&](DeviceContext& dc) {
            QStyleOptionFrame option;
            option.state = QStyle::State_Enabled | QStyle::State_Sunken;
            option.palette = QApplication::palette();
            option.lineWidth = 1;
            dc.DrawStyledPrimitive(area, QStyle::PE_PanelLineEdit, option);
        };
        const QImage raster = RenderDrawing({Canvas, draw});
        const QByteArray document = SvgOf(draw);
        const QRegularExpressionMatch image =
            QRegularExpression("<image x=\"6\" y=\"8\" width=\"44\" height=\"22\" "
                               "xlink:href=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"/>")
                .match(QString::fromUtf8(document));
        QVERIFY2(image.hasMatch(), document.constData());
        QImage embedded = QImage::fromData(QByteArray::fromBase64(image.captured(1).toLatin1()), "PNG");
        QCOMPARE(embedded.size(), QSize(44, 22));
        QImage onWhite(embedded.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, embedded);
        QCOMPARE(onWhite, raster.copy(6, 8, 44, 22));
    }
};

QTEST_MAIN(SvgSurfaceTest)
#include "svgsurface_test.moc"
