#pragma once

#include <QDialog>

namespace quorvin {

// The web page the About box's link button opens.
inline constexpr const char* ProjectWebAddress = "https://quorvin.org/";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

public slots:
    void OnLinkButton();
};

}  // namespace quorvin
