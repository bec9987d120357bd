#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "paint/devicecontext.h"
#include "paint/drawingexport.h"
#include "paint/textdrawing.h"
#include "support/pixels.h"

using namespace quorvin;
using quorvin::test::InkBounds;

namespace {

QImage Render(const std::function<void(DeviceContext&)>& draw)
{
    return RenderDrawing({{200, 60}, draw});
}

}  // namespace

class TextDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void faceTable_data()
    {
        QTest::addColumn<FontNumber>("number");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        QTest::newRow("0") << FontNumber::Arial0 << false << "Arial";
        QTest::newRow("1 bold") << FontNumber::TimesNewRoman1 << true << "Times New Roman Bold";
        QTest::newRow("12") << FontNumber::Arial12 << false << "Arial";
        QTest::newRow("20 bold") << FontNumber::TimesNewRoman20 << true << "Times New Roman Bold";
        QTest::newRow("21") << FontNumber::TimesNewRoman21 << false << "Times New Roman";
        QTest::newRow("22") << FontNumber::Arial22 << false << "Arial";
        QTest::newRow("23 bold") << FontNumber::Arial23 << true << "Arial Bold";
    }

    void faceTable()
    {
        QFETCH(FontNumber, number);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        QCOMPARE(QString::fromStdString(FaceNameForFont(number, bold)), face);
    }

    void heightsAreAtNinetySixDpi()
    {
        QCOMPARE(PixelHeightForSize(15), 16);
        QCOMPARE(PixelHeightForSize(14), 14);  // 96 x 14 x 8 / 720 = 14.9
        QCOMPARE(PixelHeightForSize(30), 32);
        QCOMPARE(PixelHeightForSize(0), 0);
        QCOMPARE(PixelHeightForPoints(8), 10);
        QCOMPARE(PixelHeightForPoints(12), 16);
        QCOMPARE(PixelHeightForTenths(9 * 10), 12);
    }

    void facesResolveToTheMetricCompatibleFonts()
    {
        const QFont arialBold = MakeFont("Arial Bold", 16);
        QCOMPARE(QFontInfo(arialBold).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(QFontInfo(arialBold).bold());
        QCOMPARE(arialBold.pixelSize(), 16);
        const QFont times = MakeFont("Times New Roman", 12);
        QCOMPARE(QFontInfo(times).family(), QStringLiteral("Liberation Serif"));
        QVERIFY(!QFontInfo(times).bold());
    }

    void cellHeightMatchesTheFontSize()
    {
        // A 16-pixel Arial has a cell (ascent plus descent) of 1.117 em: 17 or 18 pixels.
        const QImage image = Render([](DeviceContext& dc) {
            dc.SelectFont(MakeFont("Arial", 16));
            const int cell = dc.GetTextExtent("Hg").Height;
            QVERIFY2(cell == 17 || cell == 18, qPrintable(QString::number(cell)));
        });
        Q_UNUSED(image);
    }

    void runsFollowEachOtherWithoutAGap()
    {
        int x = 10;
        int firstEnd = 0;
        int width = 0;
        Render([&](DeviceContext& dc) {
            DrawTextRun(dc, x, 5, FontNumber::Arial0, 15, false, "Fe");
            firstEnd = x;
            DrawTextRun(dc, x, 5, FontNumber::TimesNewRoman1, 15, true, "26");
            const QFont previous = dc.SelectFont(MakeFont("Arial", PixelHeightForSize(15)));
            width = dc.GetTextExtent("Fe").Width;
            dc.SelectFont(previous);
        });
        QCOMPARE(firstEnd, 10 + width);
        QVERIFY(x > firstEnd);
    }

    void centredTextStartsHalfItsWidthLeftOfTheCentre()
    {
        int width = 0;
        const QImage centred = Render([&](DeviceContext& dc) {
            DrawTextCentered(dc, 100, 10, FontNumber::Arial0, 15, TextStyle::Regular, "W");
            dc.SelectFont(MakeFont("Arial", PixelHeightForSize(15)));
            width = dc.GetTextExtent("W").Width;
        });
        const QImage atLeft = Render([&](DeviceContext& dc) {
            DrawTextAt(dc, 100 - width / 2, 10, FontNumber::Arial0, 15, TextStyle::Regular, "W");
        });
        QCOMPARE(centred, atLeft);
        const QImage empty = Render(
            [](DeviceContext& dc) { DrawTextCentered(dc, 100, 10, FontNumber::Arial0, 15, TextStyle::Bold, ""); });
        QVERIFY(InkBounds(empty).isNull());
    }

    void drawingLeavesTheSurfaceFontAlone()
    {
        Render([](DeviceContext& dc) {
            const QFont before = dc.SelectFont(MakeFont("Times New Roman", 11));
            Q_UNUSED(before);
            const QFont selected = dc.CurrentFont();
            const QFont other = MakeFont("Arial", 20);
            int x = 0;
            DrawTextAt(dc, 0, 0, FontNumber::Arial22, 20, TextStyle::Bold, "x");
            DrawTextAt(dc, 0, 50, FontNumber::Arial22, 20, TextStyle::Vertical, "x");
            DrawTextRun(dc, x, 0, FontNumber::Arial22, 20, true, "x");
            DrawTextRun(dc, x, 0, other, "x");
            DrawTextCentered(dc, 50, 0, FontNumber::Arial22, 20, TextStyle::Regular, "x");
            DrawTextCentered(dc, 50, 0, other, "x");
            DrawTextInFont(dc, 0, 0, other, "x");
            TextExtentIn(dc, other, "x");
            QCOMPARE(dc.CurrentFont(), selected);
        });
    }
};

QTEST_MAIN(TextDrawingTest)
#include "textdrawing_test.moc"
