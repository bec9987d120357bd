#include "app/tavrelview.h"

#include <QMouseEvent>
#include <QPainter>

#include "paint/devicecontext.h"

namespace quorvin {

void PaintMainView(DeviceContext& dc, const TableLayout& layout, const FontCache& fonts, const ViewState& state)
{
    const Size size = dc.ClientSize();
    dc.FillRect({0, 0, size.Width, size.Height}, White);
    if (state.GraphShown)
        return;
    dc.SetTextColor({0, 0, 234});
    DrawTextInFont(dc, layout.HeadingX, layout.HeadingY, fonts.HeadingFont, "The Quorvin");
    dc.SetTextColor(Black);
}

CTavrelView::CTavrelView(const ViewState& state, const TableLayout& layout, const FontCache& fonts, QWidget* parent)
    : QWidget(parent), state_(state), layout_(layout), fonts_(fonts)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWhatsThis(tr("The periodic table. Click an element to open its window; choose a property from the "
                    "View menu to colour the table by it."));
}

void CTavrelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DeviceContext dc(painter, {width(), height()});
    PaintMainView(dc, layout_, fonts_, state_);
}

void CTavrelView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

}  // namespace quorvin
