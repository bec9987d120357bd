#pragma once

// The main window: menu bar, the calculator bar, the view and the status
// bar. It holds what the view paints from (the display state, the table
// layout and the shared fonts), recomputed on every resize, and carries out
// the menu commands.

#include <map>

#include <QMainWindow>
#include <QTimer>

#include "elementwindow/elementwindowmanager.h"
#include "paint/drawingexport.h"
#include "table/fontcache.h"
#include "table/tablelayout.h"
#include "viewstate/viewstate.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace quorvin {

class CTavrelView;

inline constexpr int CalculatorBarHeight = 26;
inline constexpr int StatusBarHeight = 20;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    const ViewState& State() const { return state_; }
    CTavrelView* View() const { return view_; }
    QLineEdit* FormulaField() const { return formula_; }
    QLineEdit* ResultField() const { return result_; }
    ElementWindowManager& ElementWindows() { return elementWindows_; }
    // What the view shows now, for printing and export.
    Drawing CurrentDrawing() const;

    // The client size below the menu bar, the size the layout is computed for.
    QSize FrameClientSize() const;

public slots:
    void OnViewCommand(int id);
    void SetViewMenuForGraph();
    void SetViewMenuForTable();
    void OnFilePrint();
    void OnFileExport();
    void OnAppAbout();
    void OnHelp();
    // Evaluates the formula field into the result field; an empty field
    // leaves the last result standing.
    void UpdateMolecularWeight();
    void OpenElementWindow(int z);
    void SetTemperature(double kelvin);
    // Chooses a mode as its View entry does.
    void ChooseDisplayMode(DisplayMode mode);
    // Shows the composition of the formula in the field, when it is well formed.
    void ShowComposition();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    void CreateCalculatorBar();
    void CreateStatusBar();
    void ComputeLayout();
    // Tells the view and the open element windows that the state changed.
    void StateChanged();
    void TrimHeap();

    ViewState state_;
    TableLayout layout_;
    FontCache fonts_;
    ElementWindowManager elementWindows_;
    CTavrelView* view_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QToolBar* calculatorBar_ = nullptr;
    QLineEdit* formula_ = nullptr;
    QLineEdit* result_ = nullptr;
    QToolButton* composition_ = nullptr;
    QTimer heapTrim_;
    std::map<int, QAction*> viewActions_;
};

}  // namespace quorvin
