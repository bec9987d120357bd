#include "app/tavrelview.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/temperatureslider.h"
#include "graph/graphpainter.h"
#include "paint/devicecontext.h"
#include "table/hittest.h"
#include "table/sliderlayout.h"
#include "table/tablepainter.h"

namespace quorvin {

void PaintMainView(DeviceContext& dc, const TableLayout& layout, const FontCache& fonts, const ViewState& state)
{
    const Size size = dc.ClientSize();
    dc.FillRect({0, 0, size.Width, size.Height}, White);
    if (state.GraphShown)
        DrawPropertyGraph(dc, layout, fonts, state.DisplayMode);
    else
        DrawPeriodicTable(dc, layout, fonts, state);
}

CTavrelView::CTavrelView(const ViewState& state, const TableLayout& layout, const FontCache& fonts, QWidget* parent)
    : QWidget(parent), state_(state), layout_(layout), fonts_(fonts)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWhatsThis(tr("The periodic table. Click an element to open its window; choose a property from the "
                    "View menu to colour the table by it."));
    slider_ = new TemperatureSlider(this);
    const Rect r = SliderActivationRect;
    slider_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    SyncSlider();
    // The slider's own moves set the temperature; the state then repaints us.
    connect(slider_, &QSlider::valueChanged, this, [this](int kelvin) {
        if (kelvin != SliderPositionFor(state_.CurrentTemperature))
            emit temperatureMoved(kelvin);
    });
}

void CTavrelView::SyncSlider()
{
    const QSignalBlocker quiet(slider_);
    slider_->setValue(SliderPositionFor(state_.CurrentTemperature));
    slider_->setVisible(SliderShown(state_));
}

void CTavrelView::StateChanged()
{
    SyncSlider();
    update();
}

void CTavrelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Rect r = SliderRect(width());
    slider_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void CTavrelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DeviceContext dc(painter, {width(), height()});
    PaintMainView(dc, layout_, fonts_, state_);
}

void CTavrelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        if (const int z = HitTestTable(layout_, state_, p.x(), p.y()); z > 0)
            emit elementActivated(z);
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace quorvin
