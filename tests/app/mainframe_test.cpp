#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/aboutdialog.h"
#include "app/mainframe.h"
#include "app/menucommands.h"
#include "app/tavrelview.h"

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
    return FindPopup(frame.menuBar(), title);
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

// Chooses a menu entry the way a user does: through the menu's own action.
void Choose(CMainFrame& frame, const QString& popup, const QString& entry)
{
    QMenu* menu = Popup(frame, popup);
    QVERIFY(menu);
    const int index = FindMenuItem(menu, entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    menu->actions().at(index)->trigger();
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTableSetAndNoCheckedViewEntry()
    {
        CMainFrame frame;
        QCOMPARE(frame.windowTitle(), QStringLiteral("The Quorvin - The Quorvin"));
        QCOMPARE(Entries(frame.menuBar()->actions().at(0)->menu()), QStringList({"E&xit"}));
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

    void aboutBoxShowsItsTexts()
    {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About The Quorvin"));
        const QList<QLabel*> labels = about.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == QStringLiteral("The Quorvin   V1.1"); }));
        auto* link = about.findChild<QPushButton*>("LinkButton");
        QVERIFY(link);
        QCOMPARE(link->text(), QString::fromLatin1(ProjectWebAddress));
    }
};

QTEST_MAIN(MainFrameTest)
#include "mainframe_test.moc"
