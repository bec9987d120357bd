#include "app/helpwindow.h"

#include "app/translations.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvin {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("The Quorvin Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    // The help in the program's language, where it is written in it.
    QFile page(QStringLiteral(":/help/help_%1.html").arg(CurrentLanguage()));
    if (!page.exists())
        page.setFileName(QStringLiteral(":/help/help.html"));
    if (page.open(QIODevice::ReadOnly))
        browser->setHtml(QString::fromUtf8(page.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(560, 520);
}

HelpWindow* HelpWindow::Show(QWidget* parent)
{
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(parent);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace quorvin
