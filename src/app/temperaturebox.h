#pragma once

#include <QSpinBox>

namespace quorvin {

// State mode's kelvin box beside the temperature slider: the temperature
// typed in whole kelvin, 0 to 6000. A typed number takes effect on Enter or
// when the box loses focus, so the table is not repainted at every digit;
// the arrow keys and the wheel step 50 K at once, as the slider's arrow keys
// do. It has no step buttons: the slider next to it is for the mouse, and the
// room between the slider and the table is narrow.
class TemperatureBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TemperatureBox(QWidget* parent = nullptr);

    // What the box shows for a temperature: "1200 K", whose number alone is
    // "1200".
    static QString TextFor(int kelvin);
    static QString NumberFor(int kelvin);

protected:
    QString textFromValue(int kelvin) const override;

private:
    static QString Suffix();
};

}  // namespace quorvin
