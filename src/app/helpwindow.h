#pragma once

#include <QDialog>

namespace quorvin {

// The program's help: what the table shows, the display modes, the element
// window, the graph and the calculator. One window, raised when asked again.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    static HelpWindow* Show(QWidget* parent);

private:
    explicit HelpWindow(QWidget* parent);
};

}  // namespace quorvin
