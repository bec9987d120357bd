#pragma once

#include <QProxyStyle>

namespace quorvin {

// The application's style, except that the arrows of the tool bar's and the
// menu bar's extension buttons are read when first drawn. Both bars ask for
// them as they are made, and Qt reads such an image by asking every image
// plugin installed whether it can, loading them all, some milliseconds before
// the main window can be shown; the buttons appear only when a bar is too
// narrow for what it holds. Takes the style it wraps (the one the desktop or
// the user chose) and owns it.
class ExtensionIconStyle : public QProxyStyle {
public:
    explicit ExtensionIconStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace quorvin
