// The main view's keyboard, tool tips and kelvin box, driven through the
// real main window on the offscreen platform.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <QtTest>

#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperaturebox.h"
#include "app/temperatureslider.h"
#include "elementwindow/elementwindow.h"
#include "graph/graphlayout.h"
#include "graph/graphpointer.h"
#include "graph/graphscale.h"
#include "paint/drawingexport.h"
#include "support/menus.h"
#include "table/celldescription.h"
#include "table/tablecell.h"
#include "table/temperatureboxlayout.h"

using namespace quorvin;

namespace {

void Choose(CMainFrame& frame, const QString& popup, const QString& entry)
{
    test::Choose(frame.menuBar(), popup, entry);
}

// Shows the frame and waits until it is active with the keyboard on the view.
bool ShowActive(CMainFrame& frame)
{
    frame.show();
    frame.activateWindow();
    return QTest::qWaitForWindowActive(&frame) && frame.View()->hasFocus();
}

QPoint CentreOf(const Rect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

Rect CellOf(CMainFrame& frame, int z)
{
    const QSize client = frame.FrameClientSize();
    return ElementCellRect(ComputeTableLayout(client.width(), client.height()), z);
}

// Keys as typed: arrows, Enter and Space by name, anything else letter by letter.
void Press(QWidget* widget, const QStringList& keys)
{
    static const QMap<QString, Qt::Key> Named{{"Left", Qt::Key_Left},    {"Right", Qt::Key_Right},
                                              {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},
                                              {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const QString& key : keys) {
        if (Named.contains(key))
            QTest::keyClick(widget, Named.value(key));
        else
            QTest::keyClicks(widget, key);
    }
}

QStringList OpenTitles(CMainFrame& frame)
{
    QStringList titles;
    for (ElementWindow* window : frame.ElementWindows().OpenWindows())
        titles << window->windowTitle();
    return titles;
}

}  // namespace

class TavrelViewTest : public QObject {
    Q_OBJECT
private slots:
    void viewHasTheKeyboardWhenTheWindowOpens()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        QCOMPARE(QApplication::focusWidget(), frame.View());
        QVERIFY(!frame.View()->FocusFrameShown());
    }

    void keysMoveTheFocusFromCellToCell_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("z");
        QTest::newRow("the first arrow only shows the frame") << QStringList{"Right"} << 1;
        QTest::newRow("along period 1") << QStringList{"Right", "Right"} << 2;
        QTest::newRow("and back") << QStringList{"Right", "Right", "Left"} << 1;
        QTest::newRow("down the alkali metals") << QStringList{"Down", "Down", "Down"} << 11;
        QTest::newRow("Enter first only shows the frame") << QStringList{"Enter"} << 1;
        QTest::newRow("a symbol") << QStringList{"fe"} << 26;
        QTest::newRow("the start of a name") << QStringList{"iro"} << 26;
        QTest::newRow("a capital letter") << QStringList{"K"} << 19;
        QTest::newRow("typed, then right") << QStringList{"fe", "Right"} << 27;
        QTest::newRow("yttrium down into the lanthanides") << QStringList{"y", "Down"} << 57;
        QTest::newRow("rutherfordium down to cerium") << QStringList{"rf", "Down"} << 58;
        QTest::newRow("thorium up out of the actinides") << QStringList{"th", "Up", "Up"} << 104;
        QTest::newRow("after an arrow a letter starts a new text") << QStringList{"f", "Right", "e"} << 63;
    }

    void keysMoveTheFocusFromCellToCell()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, z);
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        QSignalSpy activated(frame.View(), &CTavrelView::elementActivated);
        Press(frame.View(), keys);
        QVERIFY(frame.View()->FocusFrameShown());
        QCOMPARE(frame.View()->FocusedElement(), z);
        QCOMPARE(activated.size(), 0);
    }

    void enterAndSpaceOpenTheFramedElement()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Press(frame.View(), {"fe", "Enter"});
        QCOMPARE(OpenTitles(frame), QStringList({"Iron"}));
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTRY_VERIFY(frame.View()->hasFocus());
        Press(frame.View(), {"Down", "Space"});
        QCOMPARE(OpenTitles(frame), QStringList({"Iron", "Ruthenium"}));
    }

    void clickedElementIsWhereTheKeyboardCarriesOn()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        QTest::mouseClick(frame.View(), Qt::LeftButton, {}, CentreOf(CellOf(frame, 26)));
        QVERIFY(!frame.View()->FocusFrameShown());
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTRY_VERIFY(frame.View()->hasFocus());
        Press(frame.View(), {"Right"});
        QCOMPARE(frame.View()->FocusedElement(), 26);
        Press(frame.View(), {"Right"});
        QCOMPARE(frame.View()->FocusedElement(), 27);
    }

    void keysDoNothingOnTheGraph()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Choose(frame, "&Window", "&Graph");
        QSignalSpy activated(frame.View(), &CTavrelView::elementActivated);
        Press(frame.View(), {"Right", "fe", "Enter"});
        QVERIFY(!frame.View()->FocusFrameShown());
        QCOMPARE(activated.size(), 0);
    }

    void focusFrameShowsOnlyAfterAKeyAndNeverInADrawing()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        const Rect iron = CellOf(frame, 26);
        const QPoint inner(iron.Left + 2, iron.Top + 2);                  // on the bevel
        const QPoint outer(iron.Left - 1, (iron.Top + iron.Bottom) / 2);  // in manganese's cell
        const QColor white(Qt::white);
        const QColor black(Qt::black);

        QImage before = frame.View()->grab().toImage();
        QVERIFY(before.pixelColor(inner) != white);
        QVERIFY(before.pixelColor(outer) != black);

        Press(frame.View(), {"fe"});
        QImage shown = frame.View()->grab().toImage();
        QCOMPARE(shown.pixelColor(inner), white);
        QCOMPARE(shown.pixelColor(outer), black);
        // Only the frame changed.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != before.pixel(x, y))
                    QVERIFY2(x >= iron.Left - 1 && x <= iron.Right && y >= iron.Top - 1 && y <= iron.Bottom,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

        // Saved and printed drawings of the same view carry no frame.
        const QImage drawing = RenderDrawing(frame.CurrentDrawing());
        QCOMPARE(drawing.size(), shown.size());
        QCOMPARE(drawing.pixelColor(inner), before.pixelColor(inner));
        QCOMPARE(drawing.pixelColor(outer), before.pixelColor(outer));

        // Nor does the view while the keyboard is elsewhere.
        frame.FormulaField()->setFocus();
        QTRY_VERIFY(!frame.View()->hasFocus());
        QCOMPARE(frame.View()->grab().toImage().pixelColor(inner), before.pixelColor(inner));
    }

    void focusedCellIsAnnounced()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        CTavrelView* view = frame.View();
        QCOMPARE(view->accessibleName(), QStringLiteral("Periodic table"));

        // The offscreen platform has no accessibility back end, so the focus
        // and name-change events the view sends cannot be watched here; what
        // a screen reader reads on them is the name.
        Press(view, {"fe"});
        QCOMPARE(view->accessibleName(), QStringLiteral("Iron, Transition metals"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), view->accessibleName());

        // The name follows the display mode and, in State mode, the temperature.
        Choose(frame, "&View", "&Density");
        QCOMPARE(view->accessibleName(), QString::fromStdString(CellAccessibleName(26, DisplayMode::Density, 300)));
        Choose(frame, "&View", "&State");
        view->Slider()->setValue(2000);
        QCOMPARE(view->accessibleName(), QString::fromStdString(CellAccessibleName(26, DisplayMode::State, 2000)));
        QVERIFY(view->accessibleName().contains(QStringLiteral("Liquid at 2000 K")));
    }

    void toolTipsNameTheElementUnderThePointer_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("z");
        QTest::newRow("normal") << "&Normal" << 1;
        QTest::newRow("a property") << "&Density" << 26;
        QTest::newRow("a missing value") << "&Density" << 117;
        QTest::newRow("state") << "&State" << 31;
        QTest::newRow("a lanthanide") << "Melting Point" << 57;
    }

    void toolTipsNameTheElementUnderThePointer()
    {
        QFETCH(QString, mode);
        QFETCH(int, z);
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Choose(frame, "&View", mode);
        const ViewState& state = frame.State();
        const QString expected = QString::fromStdString(CellToolTip(z, state.DisplayMode, state.CurrentTemperature));
        const Rect cell = CellOf(frame, z);
        QCOMPARE(frame.View()->ToolTipAt(CentreOf(cell)), expected);
        QCOMPARE(frame.View()->ToolTipAt({cell.Left + 1, cell.Bottom - 2}), expected);

        // Through the tool tip event itself.
        const QPoint at = CentreOf(cell);
        QHelpEvent help(QEvent::ToolTip, at, frame.View()->mapToGlobal(at));
        QApplication::sendEvent(frame.View(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), expected);
        QToolTip::hideText();
    }

    void noToolTipOffTheCells()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        QCOMPARE(frame.View()->ToolTipAt({300, 60}), QString());   // the legend
        QCOMPARE(frame.View()->ToolTipAt({300, 318}), QString());  // the gap above the lanthanides
    }

    void graphToolTipNamesTheNearestElement()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Choose(frame, "&Window", "&Graph");
        Choose(frame, "&View", "&Density");
        const Size client{frame.View()->width(), frame.View()->height()};
        const GraphLayout layout = ComputeGraphLayout(client);
        const GraphValues values = GraphValuesFor(DisplayMode::Density);
        const GraphScale scale(*ComputeGraphBounds(values, std::nullopt), layout.Plot.Top, layout.Plot.Bottom);
        for (const CurvePoint& point : ComputeCurve(layout, scale, values)) {
            if (point.Z != 26 && point.Z != 76)
                continue;
            const QString expected = QString::fromStdString(GraphToolTip(point.Z, DisplayMode::Density));
            QCOMPARE(frame.View()->ToolTipAt({point.At.X, point.At.Y}), expected);
            QCOMPARE(frame.View()->ToolTipAt({point.At.X + 1, point.At.Y}), expected);
        }
        QCOMPARE(frame.View()->ToolTipAt({5, 5}), QString());  // outside the plot
    }

    void kelvinBoxAndSliderStayInStep()
    {
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        CTavrelView* view = frame.View();
        TemperatureSlider* slider = view->Slider();
        TemperatureBox* box = view->KelvinBox();
        QVERIFY(!box->isVisible());
        Choose(frame, "&View", "&State");
        QVERIFY(box->isVisible());
        QCOMPARE(box->value(), 300);
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 6000);

        slider->setValue(2500);
        QCOMPARE(box->value(), 2500);
        QCOMPARE(frame.State().CurrentTemperature, 2500.0);

        // A typed number counts from Enter on.
        QSignalSpy activated(view, &CTavrelView::elementActivated);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "1234");
        QCOMPARE(frame.State().CurrentTemperature, 2500.0);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(frame.State().CurrentTemperature, 1234.0);
        QCOMPARE(slider->value(), 1234);
        QCOMPARE(activated.size(), 0);  // Enter in the box opens no element
        QVERIFY(!view->FocusFrameShown());

        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), 1284);
        QCOMPARE(slider->value(), 1284);
        QCOMPARE(frame.State().CurrentTemperature, 1284.0);

        // Past 6000 the box takes no further digit.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "7000");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->value() <= 6000);
        QCOMPARE(frame.State().CurrentTemperature, double(box->value()));
        QCOMPARE(slider->value(), box->value());

        Choose(frame, "&View", "&Density");
        QVERIFY(!box->isVisible());
        QVERIFY(!slider->isVisible());
    }

    void enterInTheKelvinBoxAppliesTheNumberAtOnce_data()
    {
        QTest::addColumn<QString>("editing");
        QTest::addColumn<int>("enter");
        for (const char* editing :
             {"select all", "select all, delete", "backspaces", "select the number", "with the unit"})
            for (const auto& [key, name] : {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(editing, name))) << QString(editing) << int(key);
    }

    void enterInTheKelvinBoxAppliesTheNumberAtOnce()
    {
        QFETCH(QString, editing);
        QFETCH(int, enter);
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Choose(frame, "&View", "&State");
        TemperatureSlider* slider = frame.View()->Slider();
        TemperatureBox* box = frame.View()->KelvinBox();
        box->setFocus();
        // Nine temperatures in a row, each typed and entered: every Enter
        // moves the slider and the state, before any event is processed.
        for (const int kelvin : {1200, 550, 1200, 5, 6000, 0, 2999, 300, 1200}) {
            const int before = kelvin == 550 ? 600 : 550;
            slider->setValue(before);
            if (editing == "select all") {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            } else if (editing == "select all, delete") {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
            } else if (editing == "backspaces") {
                QTest::keyClick(box, Qt::Key_End);
                for (int i = 0; i < 8; ++i)
                    QTest::keyClick(box, Qt::Key_Backspace);
            } else if (editing == "select the number") {
                QTest::keyClick(box, Qt::Key_Home);
                for (qsizetype i = 0; i < QString::number(before).size(); ++i)
                    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
            } else if (editing == "with the unit") {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            }
            QTest::keyClicks(box, QString::number(kelvin) + (editing == "with the unit" ? " K" : ""));
            QTest::keyClick(box, static_cast<Qt::Key>(enter));
            QCOMPARE(frame.State().CurrentTemperature, double(kelvin));
            QCOMPARE(slider->value(), kelvin);
            QCOMPARE(box->value(), kelvin);
            QVERIFY(box->hasFocus());
        }
    }

    void kelvinBoxSitsLeftOfTheSlider_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("design") << 635;
        QTest::newRow("900") << 900;
        QTest::newRow("1920") << 1920;
    }

    void kelvinBoxSitsLeftOfTheSlider()
    {
        QFETCH(int, width);
        CMainFrame frame;
        QVERIFY(ShowActive(frame));
        Choose(frame, "&View", "&State");
        frame.resize(width, frame.height());
        QTRY_COMPARE(frame.View()->width(), width);
        const QRect slider = frame.View()->Slider()->geometry();
        const QRect box = frame.View()->KelvinBox()->geometry();
        QCOMPARE(box.right() + 1 + TemperatureBoxGap, slider.left());
        QCOMPARE(box.bottom(), slider.bottom());
        QVERIFY(box.width() > 0);
        const QSize client = frame.FrameClientSize();
        const TableLayout layout = ComputeTableLayout(client.width(), client.height());
        QVERIFY(box.left() >= ElementCellRect(layout, 12).Right);  // right of magnesium
    }
};

QTEST_MAIN(TavrelViewTest)
#include "tavrelview_test.moc"
