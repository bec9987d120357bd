// The element window as a widget: tabs, halves, links, the cursor, the
// cascade and the window's life, on the offscreen platform.

#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include "data/elementstore.h"
#include "elementwindow/elementwindow.h"
#include "elementwindow/elementwindowmanager.h"
#include "elementwindow/isotopepagelayout.h"
#include "elementwindow/windowlayout.h"
#include "table/elementcolour.h"

using namespace quorvin;

namespace {

QPoint Centre(const Rect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void Click(ElementWindow* window, QPoint at)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void MoveTo(ElementWindow* window, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
}

QPoint TabCentre(ElementPage page)
{
    return Centre(TabRect(page, ElementWindowClientSize));
}

// Screen row r of the Isotope page, inside its link rectangle.
QPoint IsotopeRowPoint(int r)
{
    return {60, 175 + 15 * r + 5};
}

}  // namespace

class ElementWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensTitledAndFixedInSize()
    {
        ElementWindowManager manager;
        ElementWindow* window = manager.OpenElementWindow(26);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Iron"));
        QCOMPARE(window->size(), QSize(345, 456));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->State().Page, ElementPage::PhysicalPage);
        QVERIFY(manager.OpenElementWindow(119) == nullptr);
        QVERIFY(manager.OpenElementWindow(-1) == nullptr);
    }

    void tabClickSetsThePageOfLaterWindowsOnly()
    {
        ElementWindowManager manager;
        ElementWindow* first = manager.OpenElementWindow(26);
        ElementWindow* second = manager.OpenElementWindow(26);  // the same element twice: two windows
        QCOMPARE(manager.OpenWindows().size(), std::size_t{2});
        Click(second, TabCentre(ElementPage::ShellsPage));
        QCOMPARE(second->State().Page, ElementPage::ShellsPage);
        QCOMPARE(manager.LastElementPage(), ElementPage::ShellsPage);
        QCOMPARE(first->State().Page, ElementPage::PhysicalPage);
        QCOMPARE(manager.OpenElementWindow(29)->State().Page, ElementPage::ShellsPage);
    }

    void productLinkOpensTheProductsWindow()
    {
        ElementWindowManager manager;
        ElementWindow* hydrogen = manager.OpenElementWindow(1);
        Click(hydrogen, TabCentre(ElementPage::IsotopePage));
        // Tritium, the third entry, decays to helium.
        Click(hydrogen, IsotopeRowPoint(2));
        const std::vector<ElementWindow*> open = manager.OpenWindows();
        QCOMPARE(open.size(), std::size_t{2});
        QCOMPARE(open.back()->AtomicNumber(), 2);
        QCOMPARE(open.back()->State().Page, ElementPage::IsotopePage);
        // A stable row opens nothing.
        Click(hydrogen, IsotopeRowPoint(0));
        QCOMPARE(manager.OpenWindows().size(), std::size_t{2});
    }

    void aLinkToTheNeutronOpensItsWindow()
    {
        // An alpha or double-alpha decay of a very light element, in the
        // first half of its page.
        int z = -1;
        int row = -1;
        for (int candidate = 2; candidate <= 10 && z < 0; ++candidate) {
            const ElementRecord& e = Element(candidate);
            for (int i = 0; i < std::min(e.IsotopeCount, 16) && z < 0; ++i) {
                const std::optional<DecayProduct> product =
                    ProductOf(e.Isotopes[i].DecayMode, candidate, e.Isotopes[i].MassNumber);
                if (product && product->Z == 0) {
                    z = candidate;
                    row = i;
                }
            }
        }
        QVERIFY2(z > 0, "no decay of a light element leads to the neutron");
        ElementWindowManager manager;
        manager.SetLastElementPage(ElementPage::IsotopePage);
        Click(manager.OpenElementWindow(z), IsotopeRowPoint(row));
        QCOMPARE(manager.OpenWindows().back()->AtomicNumber(), 0);
        QCOMPARE(manager.OpenWindows().back()->windowTitle(), QStringLiteral("Neutron"));
    }

    void cursorIsAHandOverLinksAndActiveCornersOnly()
    {
        ElementWindowManager manager;
        manager.SetLastElementPage(ElementPage::IsotopePage);
        ElementWindow* hydrogen = manager.OpenElementWindow(1);
        MoveTo(hydrogen, IsotopeRowPoint(2));
        QVERIFY(hydrogen->OverLink());
        QCOMPARE(hydrogen->cursor().shape(), Qt::PointingHandCursor);
        MoveTo(hydrogen, IsotopeRowPoint(0));
        QVERIFY(!hydrogen->OverLink());
        QCOMPARE(hydrogen->cursor().shape(), Qt::ArrowCursor);
        MoveTo(hydrogen, TabCentre(ElementPage::XRayPage));
        QCOMPARE(hydrogen->cursor().shape(), Qt::ArrowCursor);
        // Hydrogen's isotope page has one half: its corner is inert.
        MoveTo(hydrogen, {330, 440});
        QCOMPARE(hydrogen->cursor().shape(), Qt::ArrowCursor);
    }

    void cornerTurnsTheHalfAndTheCursorFollows()
    {
        int z = -1;
        for (int candidate = 1; candidate <= LastElement && z < 0; ++candidate) {
            if (Element(candidate).IsotopeCount > 16)
                z = candidate;
        }
        if (z < 0)
            QSKIP("no element in the store has more than 16 isotope entries yet");
        ElementWindowManager manager;
        manager.SetLastElementPage(ElementPage::IsotopePage);
        ElementWindow* window = manager.OpenElementWindow(z);
        MoveTo(window, {330, 440});
        QCOMPARE(window->cursor().shape(), Qt::PointingHandCursor);
        Click(window, {330, 440});
        QCOMPARE(window->State().IsotopeHalf, PageHalf::Second);
        Click(window, TabCentre(ElementPage::PhysicalPage));
        MoveTo(window, {330, 440});
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    }

    void twelveWindowsCascade()
    {
        ElementWindowManager manager;
        std::vector<QPoint> at;
        for (int i = 0; i < 12; ++i)
            at.push_back(manager.OpenElementWindow(1 + i)->pos());
        for (int i = 1; i < 10; ++i)
            QCOMPARE(at[static_cast<std::size_t>(i)] - at[0], QPoint(10 * i, 10 * i));
        QCOMPARE(at[10], at[1]);
        QCOMPARE(at[11], at[2]);
    }

    void closingAWindowDestroysIt()
    {
        ElementWindowManager manager;
        QPointer<ElementWindow> window = manager.OpenElementWindow(26);
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
        QVERIFY(manager.OpenWindows().empty());
    }

    void theManagerTakesItsWindowsWithIt()
    {
        QPointer<ElementWindow> window;
        {
            ElementWindowManager manager;
            window = manager.OpenElementWindow(26);
        }
        QVERIFY(window.isNull());
    }

    void headerBandRepaintsInTheNewDisplayMode()
    {
        ElementWindowManager manager;
        ElementWindow* window = manager.OpenElementWindow(26);
        auto band = [&] { return window->grab().toImage().pixel(20, 60); };
        const Rgb normal = ElementColour(26, DisplayMode::Normal, InitialTemperature);
        QCOMPARE(band(), qRgb(normal.R, normal.G, normal.B));
        manager.SetDisplayMode(DisplayMode::MeltingPoint);
        const Rgb melting = ElementColour(26, DisplayMode::MeltingPoint, InitialTemperature);
        QCOMPARE(band(), qRgb(melting.R, melting.G, melting.B));
    }
};

QTEST_MAIN(ElementWindowTest)
#include "elementwindow_test.moc"
