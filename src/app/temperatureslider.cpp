#include "app/temperatureslider.h"

#include "table/sliderlayout.h"

namespace quorvin {

TemperatureSlider::TemperatureSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setObjectName("TemperatureSlider");
    setRange(SliderMinimum, SliderMaximum);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(SliderTickInterval);
    setSingleStep(SliderSingleStep);
    setPageStep(SliderPageStep);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);
    setWhatsThis(tr("The temperature at which State mode shows each element as solid, liquid or gas."));
}

}  // namespace quorvin
