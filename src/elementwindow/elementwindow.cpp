#include "elementwindow/elementwindow.h"

#include <QMouseEvent>
#include <QPainter>

#include "data/elementstore.h"
#include "elementwindow/elementwindowmanager.h"
#include "elementwindow/windowlayout.h"
#include "elementwindow/windowpainter.h"
#include "paint/devicecontext.h"

namespace quorvin {

namespace {

constexpr Qt::WindowFlags ElementWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint;

Point ClientPoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

ElementWindow::ElementWindow(ElementWindowManager& manager, int z)
    : QWidget(nullptr, ElementWindowFlags),
      manager_(manager),
      element_(Element(z)),
      state_(InitialWindowState(element_, manager.LastElementPage()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Every pixel is painted by us: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(ElementWindowClientSize.Width, ElementWindowClientSize.Height);
    setWindowTitle(QString::fromUtf8(element_.Name));
}

ElementWindow::~ElementWindow() = default;

void ElementWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DeviceContext dc(painter, {width(), height()});
    PaintElementWindow(dc, element_, state_, manager_.HeaderColour(element_.AtomicNumber), manager_.Random());
}

void ElementWindow::UpdateCursor(Point point)
{
    overLink_ = IsOverLink(state_, element_, point, {width(), height()});
    setCursor(overLink_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ElementWindow::mouseMoveEvent(QMouseEvent* event)
{
    UpdateCursor(ClientPoint(event));
    QWidget::mouseMoveEvent(event);
}

void ElementWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Point point = ClientPoint(event);
    const ClickOutcome outcome = ApplyClick(state_, element_, point, {width(), height()});
    if (outcome.ChosenTab)
        manager_.SetLastElementPage(*outcome.ChosenTab);
    if (outcome.Repaint) {
        UpdateCursor(point);
        update();
    }
    if (outcome.OpenProduct)
        manager_.OpenElementWindow(*outcome.OpenProduct);
    QWidget::mouseReleaseEvent(event);
}

void ElementWindow::moveEvent(QMoveEvent* event)
{
    manager_.WindowMoved(this, {pos().x(), pos().y()});
    QWidget::moveEvent(event);
}

}  // namespace quorvin
