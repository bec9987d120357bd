#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "app/aboutdialog.h"
#include "app/compositiondialog.h"
#include "app/drawings.h"
#include "app/helpwindow.h"
#include "app/mainframe.h"
#include "app/tavrelview.h"
#include "app/temperatureslider.h"
#include "app/version.h"
#include "molweight/formulacases.h"
#include "support/menus.h"

using namespace quorvin;

namespace {

const QStringList TableSet = {"&Normal",
                              "&Density",
                              "Heat of &Vaporization",
                              "Heat of &Fusion",
                              "Specific &Heat",
                              "Thermal &Conductivity",
                              "Linear E&xpansion Coeff",
                              "Melting Point",
                              "Boiling Point",
                              "Atomic Radius",
                              "Covalent Radius",
                              "Magnetic Susceptibility",
                              "Resistivity",
                              "Electron Affinity",
                              "Electric Dipole Polarizability",
                              "&State",
                              "Photoelectric Work",
                              "Electronegativity",
                              "Crystal Structure"};

const QStringList GraphSet = {"&Atomic Mass",
                              "&Density",
                              "Heat of &Vaporization",
                              "Heat of &Fusion",
                              "Specific &Heat",
                              "Thermal &Conductivity",
                              "Linear E&xpansion Coeff",
                              "Melting Point",
                              "Boiling Point",
                              "Atomic Radius",
                              "Covalent Radius",
                              "Magnetic Susceptibility",
                              "Resistivity",
                              "Electron Affinity",
                              "Electric Dipole Polarizability",
                              "Photoelectric Work",
                              "Electronegativity",
                              "Number of Isotopes"};

QMenu* Popup(CMainFrame& frame, const QString& title)
{
    return test::Popup(frame.menuBar(), title);
}

QStringList Entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QStringList Checked(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isChecked())
            texts << action->text();
    return texts;
}

void Choose(CMainFrame& frame, const QString& popup, const QString& entry)
{
    test::Choose(frame.menuBar(), popup, entry);
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTableSetAndNoCheckedViewEntry()
    {
        CMainFrame frame;
        QCOMPARE(frame.windowTitle(), QStringLiteral("The Quorvin - The Quorvin"));
        QCOMPARE(Entries(frame.menuBar()->actions().at(0)->menu()),
                 QStringList({"&Print...", "&Export...", "-", "E&xit"}));
        QCOMPARE(Entries(Popup(frame, "&View")), TableSet);
        QVERIFY(Checked(Popup(frame, "&View")).isEmpty());
        QCOMPARE(Entries(Popup(frame, "&Window")), QStringList({"&Periodic Table", "&Graph"}));
        QCOMPARE(Checked(Popup(frame, "&Window")), QStringList({"&Periodic Table"}));
        QCOMPARE(Entries(Popup(frame, "&Help")), QStringList({"&Help Topics", "-", "&About Quorvin"}));
        QCOMPARE(frame.State().DisplayMode, DisplayMode::Normal);
        QVERIFY(!frame.State().GraphShown);
    }

    void viewCommandSetsModeAndMovesCheckMark()
    {
        CMainFrame frame;
        Choose(frame, "&View", "Melting Point");
        QCOMPARE(frame.State().DisplayMode, DisplayMode::MeltingPoint);
        QCOMPARE(Checked(Popup(frame, "&View")), QStringList({"Melting Point"}));
        Choose(frame, "&View", "&State");
        QCOMPARE(frame.State().DisplayMode, DisplayMode::State);
        QCOMPARE(Checked(Popup(frame, "&View")), QStringList({"&State"}));
    }

    void startOptionsActAsTheMenusDo()
    {
        CMainFrame state({DisplayMode::State, false, 1500}, true);
        QCOMPARE(Entries(Popup(state, "&View")), TableSet);
        QCOMPARE(Checked(Popup(state, "&View")), QStringList({"&State"}));
        QCOMPARE(state.View()->Slider()->value(), 1500);
        QCOMPARE(state.State().CurrentTemperature, 1500.0);
        CMainFrame graph({DisplayMode::NumberOfIsotopes, true, InitialTemperature}, true);
        QCOMPARE(Entries(Popup(graph, "&View")), GraphSet);
        QCOMPARE(Checked(Popup(graph, "&View")), QStringList({"Number of Isotopes"}));
        QCOMPARE(Checked(Popup(graph, "&Window")), QStringList({"&Graph"}));
        QVERIFY(graph.State().GraphShown);
        // A temperature alone chooses no mode.
        CMainFrame warm({DisplayMode::Normal, false, 1500}, false);
        QVERIFY(Checked(Popup(warm, "&View")).isEmpty());
    }

    void graphThenTableRestoresTheTableSet()
    {
        CMainFrame frame;
        Choose(frame, "&View", "Resistivity");
        Choose(frame, "&Window", "&Graph");
        QCOMPARE(Entries(Popup(frame, "&View")), GraphSet);
        QCOMPARE(Checked(Popup(frame, "&Window")), QStringList({"&Graph"}));
        QVERIFY(frame.State().GraphShown);
        Choose(frame, "&Window", "&Periodic Table");
        QCOMPARE(Entries(Popup(frame, "&View")), TableSet);
        QCOMPARE(Checked(Popup(frame, "&View")), QStringList({"&Normal"}));
        QCOMPARE(Checked(Popup(frame, "&Window")), QStringList({"&Periodic Table"}));
        QCOMPARE(frame.State().DisplayMode, DisplayMode::Normal);
        QVERIFY(!frame.State().GraphShown);
    }

    void periodicTableTwiceDoublesNothing()
    {
        CMainFrame frame;
        Choose(frame, "&Window", "&Periodic Table");
        Choose(frame, "&Window", "&Periodic Table");
        QCOMPARE(Entries(Popup(frame, "&View")), TableSet);
        QCOMPARE(frame.State().DisplayMode, DisplayMode::Normal);
    }

    void graphTwiceKeepsTheGraphSet()
    {
        CMainFrame frame;
        Choose(frame, "&Window", "&Graph");
        Choose(frame, "&View", "Boiling Point");
        Choose(frame, "&Window", "&Graph");
        QCOMPARE(Entries(Popup(frame, "&View")), GraphSet);
        QCOMPARE(frame.State().DisplayMode, DisplayMode::AtomicMass);
        QCOMPARE(Checked(Popup(frame, "&View")), QStringList({"&Atomic Mass"}));
    }

    void opensAtTheDesignClientSize()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.FrameClientSize(), QSize(635, 499));
        QCOMPARE(frame.View()->size(), QSize(635, 453));
        QCOMPARE(frame.statusBar()->height(), StatusBarHeight);
        const QList<QLabel*> labels = frame.statusBar()->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == QStringLiteral("For Help, press F1"); }));
        QVERIFY(frame.ResultField()->isReadOnly());
        QVERIFY(!frame.FormulaField()->isReadOnly());
    }

    void resizingFollowsTheLayout()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const int menu = frame.height() - frame.FrameClientSize().height();
        frame.resize(1270, 998 + menu);
        QTRY_COMPARE(frame.View()->size(), QSize(1270, 998 - CalculatorBarHeight - StatusBarHeight));
        QCOMPARE(frame.FrameClientSize(), QSize(1270, 998));
    }

    void sliderShowsOnlyInStateModeAtTheCurrentTemperature()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TemperatureSlider* slider = frame.View()->Slider();
        QVERIFY(!slider->isVisible());
        Choose(frame, "&View", "&State");
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->value(), 300);  // the thumb starts on the temperature in use
        QCOMPARE(slider->palette().color(QPalette::Window), QColor(Qt::white));
        Choose(frame, "&View", "&Density");
        QVERIFY(!slider->isVisible());
    }

    void sliderKeysAndEndsSetTheTemperature()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        Choose(frame, "&View", "&State");
        TemperatureSlider* slider = frame.View()->Slider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(frame.State().CurrentTemperature, 350.0);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(frame.State().CurrentTemperature, 850.0);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(frame.State().CurrentTemperature, 300.0);
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(frame.State().CurrentTemperature, 6000.0);
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(frame.State().CurrentTemperature, 0.0);
    }

    void sliderKeepsItsTemperatureAndFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("place");
        QTest::newRow("design") << QSize(635, 499) << QRect(130, 90, 270, 20);
        QTest::newRow("twice") << QSize(1270, 998) << QRect(260, 180, 540, 40);
        QTest::newRow("wider") << QSize(901, 499) << QRect(184, 90, 383, 20);
    }

    void sliderKeepsItsTemperatureAndFollowsTheSize()
    {
        QFETCH(QSize, client);
        QFETCH(QRect, place);
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        Choose(frame, "&View", "&State");
        TemperatureSlider* slider = frame.View()->Slider();
        slider->setValue(2500);
        const int menu = frame.height() - frame.FrameClientSize().height();
        frame.resize(client.width(), client.height() + menu);
        QTRY_COMPARE(frame.FrameClientSize(), client);
        QCOMPARE(slider->geometry(), place);
        QCOMPARE(slider->value(), 2500);
        QCOMPARE(frame.State().CurrentTemperature, 2500.0);
    }

    void clickOnACellActivatesItsElement_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("z");
        QTest::newRow("hydrogen") << QPoint(20, 20) << 1;
        QTest::newRow("helium") << QPoint(630, 20) << 2;
        QTest::newRow("lanthanum") << QPoint(80, 322) << 57;
        QTest::newRow("legend") << QPoint(300, 60) << 0;
        QTest::newRow("gap") << QPoint(300, 318) << 0;
        QTest::newRow("heading") << QPoint(300, 2) << 0;
    }

    void clickOnACellActivatesItsElement()
    {
        QFETCH(QPoint, point);
        QFETCH(int, z);
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QSignalSpy activated(frame.View(), &CTavrelView::elementActivated);
        QTest::mouseClick(frame.View(), Qt::LeftButton, {}, point);
        QCOMPARE(activated.size(), z ? 1 : 0);
        if (z)
            QCOMPARE(activated.at(0).at(0).toInt(), z);
    }

    void noClickActivatesWhileTheGraphIsShown()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        Choose(frame, "&Window", "&Graph");
        QSignalSpy activated(frame.View(), &CTavrelView::elementActivated);
        QTest::mouseClick(frame.View(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(activated.size(), 0);
    }

    void calculatorFollowsTheFormulaField()
    {
        CMainFrame frame;
        QTest::keyClicks(frame.FormulaField(), "Fe2(SO4)3");
        QCOMPARE(frame.ResultField()->text(), QStringLiteral("Molecular Weight: 399.879 g/mole"));
        frame.FormulaField()->setText(QStringLiteral("XxO"));
        QCOMPARE(frame.ResultField()->text(), QStringLiteral("Formula Error"));
        QVERIFY(frame.ResultField()->toolTip().contains(QStringLiteral("'Xx'")));
        QCOMPARE(frame.statusBar()->currentMessage(), frame.ResultField()->toolTip());
        frame.FormulaField()->clear();  // an empty field leaves the last result standing
        QCOMPARE(frame.ResultField()->text(), QStringLiteral("Formula Error"));
    }

    void calculatorTablesThroughTheField()
    {
        // The field holds Unicode text: formulas that are not valid UTF-8
        // cannot be typed, and an empty field keeps the last result.
        CMainFrame frame;
        for (const test::KnownMass& row : test::KnownMasses) {
            frame.FormulaField()->setText(QString::fromUtf8(row.formula));
            QCOMPARE(frame.ResultField()->text(), QString::fromUtf8(row.text));
        }
        for (const test::Malformed& row : test::MalformedFormulas) {
            const QString text = QString::fromUtf8(row.formula);
            if (text.isEmpty() || text.toUtf8() != QByteArray(row.formula))
                continue;
            frame.FormulaField()->setText(text);
            QCOMPARE(frame.ResultField()->text(), QStringLiteral("Formula Error"));
            const QString reason = QString::fromStdString(FormulaErrorMessage({row.kind, row.position, row.text}));
            QCOMPARE(frame.ResultField()->toolTip(), reason);
        }
    }

    void aHighlightedCommandShowsItsPrompt()
    {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* pane = frame.statusBar()->findChild<QLabel*>("MessagePane");
        QVERIFY(pane);
        // What the message pane shows: a passing message, else its own text.
        const auto shown = [&] {
            const QString message = frame.statusBar()->currentMessage();
            return message.isEmpty() ? pane->text() : message;
        };
        const auto highlight = [&](QMenu* menu, const QString& entry) {
            menu->popup(frame.mapToGlobal(QPoint(50, 50)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    QTest::mouseMove(menu, menu->actionGeometry(action).center());
        };
        QCOMPARE(shown(), QStringLiteral("For Help, press F1"));
        highlight(Popup(frame, "&File"), "&Print...");
        QTRY_COMPARE(shown(), QStringLiteral("Print the table or the graph"));
        Popup(frame, "&File")->hide();
        QTRY_COMPARE(shown(), QStringLiteral("For Help, press F1"));
        highlight(Popup(frame, "&View"), "Melting Point");
        QTRY_COMPARE(shown(), QString());  // no prompt: the pane is empty
        Popup(frame, "&View")->hide();
        QTRY_COMPARE(shown(), QStringLiteral("For Help, press F1"));
        highlight(Popup(frame, "&Help"), "&About Quorvin");
        QTRY_COMPARE(shown(), QStringLiteral("Display program information, version number and copyright"));
        Popup(frame, "&Help")->hide();
        QTRY_COMPARE(shown(), QStringLiteral("For Help, press F1"));
    }

    void aPastedFormulaOfAnyLengthIsReadWhole()
    {
        // Longer than a line edit holds by default (32767 characters).
        CMainFrame frame;
        QApplication::clipboard()->setText(QString(40000, QLatin1Char('H')));
        frame.FormulaField()->paste();
        QCOMPARE(frame.FormulaField()->text().size(), 40000);
        QCOMPARE(frame.ResultField()->text(), QStringLiteral("Molecular Weight: 40316.000 g/mole"));
        // A line end, a tab or a no-break space that comes along is a blank.
        frame.FormulaField()->clear();
        QApplication::clipboard()->setText(QStringLiteral("H2\u00a0O\t\n"));
        frame.FormulaField()->paste();
        QCOMPARE(frame.ResultField()->text(), QStringLiteral("Molecular Weight: 18.015 g/mole"));
    }

    void compositionButtonShowsTheTable()
    {
        CMainFrame frame;
        auto* button = frame.findChild<QToolButton*>("CompositionButton");
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        frame.FormulaField()->setText(QStringLiteral("Fe2(SO4)3"));
        QVERIFY(button->isEnabled());
        button->click();
        auto* dialog = frame.findChild<CompositionDialog*>();
        QVERIFY(dialog);
        QTableWidget* table = dialog->Table();
        QCOMPARE(table->rowCount(), 4);  // Fe, S, O and the total
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Fe"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("12"));
        QCOMPARE(table->item(3, 3)->text(), QStringLiteral("399.879"));
        frame.FormulaField()->setText(QStringLiteral("Fe2(SO4"));
        QVERIFY(!button->isEnabled());
    }

    void helpTopicsOpenOneHelpWindow()
    {
        CMainFrame frame;
        Choose(frame, "&Help", "&Help Topics");
        Choose(frame, "&Help", "&Help Topics");
        const QList<HelpWindow*> windows = frame.findChildren<HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        auto* browser = windows.first()->findChild<QTextBrowser*>();
        QVERIFY(browser && browser->toPlainText().contains("Molecular Weight Calculator"));
        QVERIFY(!QIcon(QStringLiteral(":/icons/quorvin.svg")).pixmap(32, 32).isNull());
    }

    void aboutBoxShowsItsTexts()
    {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About The Quorvin"));
        const QList<QLabel*> labels = about.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
            return l->text() == QStringLiteral("The Quorvin   V%1").arg(QLatin1String(ProgramVersion));
        }));
        auto* link = about.findChild<QPushButton*>("LinkButton");
        QVERIFY(link);
        QCOMPARE(link->text(), QString::fromLatin1(ProjectWebAddress));
    }
};

QTEST_MAIN(MainFrameTest)
#include "mainframe_test.moc"
