// Every page of every element, both halves where a page has two, in every
// language the program speaks: no text runs over a grid or column line of
// its page or tabs, or past the page's edge.
//
// The check knows no page: each page is drawn twice, with and without its
// texts, and the pixels that differ are the texts' ink. The lines are found
// in the drawing without texts, as straight runs of one colour one pixel
// thick; the page's edge is the raised frame around it. So the same check
// holds for any data and any language.
//
// A text must not touch a column (vertical) line or the page's edge. Row
// lines are the pages' rhythm, not their bounds: the rows are drawn a few
// pixels apart from their texts, whose descenders and raised mass numbers
// reach onto the lines by design.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "app/translations.h"
#include "data/elementstore.h"
#include "data/translation.h"
#include "elementwindow/atomgeometry.h"
#include "elementwindow/nucleusrandom.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "paint/devicecontext.h"

using namespace quorvin;

namespace {

constexpr Rgb Band{200, 220, 240};
constexpr int MinLineLength = 8;

QImage Paint(const ElementRecord& element, const ElementWindowState& state, const NucleusPicture& nucleus, bool texts)
{
    const Size client = ElementWindowClientSize;
    QImage image(client.Width, client.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter, client);
    dc.SetTextShown(texts);
    PaintElementWindow(dc, element, state, Band, nucleus);
    return image;
}

// The pixels of vertical lines one pixel wide, at least MinLineLength long.
QImage ColumnLinePixels(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    QImage lines(w, h, QImage::Format_Mono);
    lines.fill(0);
    const auto px = [&](int x, int y) { return image.pixel(x, y); };
    // A vertical run in column x whose columns left and right differ from it.
    for (int x = 1; x + 1 < w; ++x) {
        int start = 0;
        for (int y = 0; y <= h; ++y) {
            const bool thin = y < h && px(x, y) != px(x - 1, y) && px(x, y) != px(x + 1, y) &&
                              (y == start || px(x, y) == px(x, y - 1));
            if (thin)
                continue;
            if (y - start >= MinLineLength)
                for (int k = start; k < y; ++k)
                    lines.setPixel(x, k, 1);
            start = y < h && px(x, y) != px(x - 1, y) && px(x, y) != px(x + 1, y) ? y : y + 1;
        }
    }
    return lines;
}

// The first place where text ink lies on a line or outside the page, in
// words; empty when there is none. The tabs and the page are read, the header
// band above them is not.
QString FirstFault(const QImage& withTexts, const QImage& withoutTexts)
{
    const Size client = ElementWindowClientSize;
    const Rect page = PageRect(client);
    const int top = HeaderHeight(client) + 1;
    const QImage columns = ColumnLinePixels(withoutTexts);
    for (int y = top; y < client.Height; ++y) {
        for (int x = 0; x < client.Width; ++x) {
            if (withTexts.pixel(x, y) == withoutTexts.pixel(x, y))
                continue;
            if (x < page.Left || x >= page.Right || y >= page.Bottom || x >= client.Width)
                return QStringLiteral("ink at (%1, %2), past the page's edge").arg(x).arg(y);
            if (columns.pixelIndex(x, y) != 0)
                return QStringLiteral("ink at (%1, %2), on a column line").arg(x).arg(y);
        }
    }
    return {};
}

}  // namespace

class TextPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void noTextCrossesALineOrTheEdge_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : SpokenLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void noTextCrossesALineOrTheEdge()
    {
        QFETCH(QString, language);
        QCOMPARE(LoadTranslations(QLocale(language)), language);
        QStringList faults;
        for (int z = 0; z <= LastElement; ++z) {
            const ElementRecord& element = Element(z);
            NucleusRandom random;
            const NucleusPicture nucleus = ScatterNucleus(NucleonCount(element.AtomicMass), random);
            for (int p = 0; p < ElementPageCount; ++p) {
                const auto page = static_cast<ElementPage>(p);
                for (const PageHalf half : {PageHalf::First, PageHalf::Second}) {
                    const ElementWindowState state = WindowStateShowing(element, page, half);
                    if (half == PageHalf::Second && !HasActiveCorner(state))
                        continue;  // a page in one half
                    const QString fault =
                        FirstFault(Paint(element, state, nucleus, true), Paint(element, state, nucleus, false));
                    if (!fault.isEmpty())
                        faults << QStringLiteral("%1 (%2) %3 page%4: %5")
                                      .arg(QString::fromStdString(ElementName(element)))
                                      .arg(z)
                                      .arg(QString::fromStdString(Translate("ElementWindow", PageTitle(page))))
                                      .arg(half == PageHalf::Second ? QStringLiteral(", second half") : QString())
                                      .arg(fault);
                }
            }
        }
        LoadTranslations(QLocale(QStringLiteral("en")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextPlacementTest)
#include "textplacement_test.moc"
