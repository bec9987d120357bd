#include "app/temperaturebox.h"

#include "table/sliderlayout.h"

namespace quorvin {

TemperatureBox::TemperatureBox(QWidget* parent) : QSpinBox(parent)
{
    setObjectName("TemperatureBox");
    setRange(SliderMinimum, SliderMaximum);
    setSingleStep(SliderSingleStep);
    setSuffix(Suffix());
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setKeyboardTracking(false);
    setAccessibleName(tr("Temperature in kelvin"));
    setToolTip(tr("Temperature in kelvin (0 to 6000); type a value and press Enter"));
    setWhatsThis(tr("The temperature at which State mode shows each element as solid, liquid or gas, in kelvin. "
                    "Type a value from 0 to 6000 and press Enter, or use the arrow keys."));
}

QString TemperatureBox::NumberFor(int kelvin)
{
    // Whole kelvin in the user's digits, without group separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(kelvin);
}

QString TemperatureBox::textFromValue(int kelvin) const
{
    return NumberFor(kelvin);
}

QString TemperatureBox::Suffix()
{
    return tr(" K");
}

QString TemperatureBox::TextFor(int kelvin)
{
    return NumberFor(kelvin) + Suffix();
}

}  // namespace quorvin
