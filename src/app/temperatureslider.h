#pragma once

#include <QSlider>

namespace quorvin {

// The State mode's temperature slider: 0 to 6000 K in one-kelvin steps,
// ticks every 500 K below the groove, 50 K per arrow key and 500 K per page,
// on a white background.
class TemperatureSlider : public QSlider {
    Q_OBJECT
public:
    explicit TemperatureSlider(QWidget* parent = nullptr);

    // The palette of a slider on a white background.
    static QPalette WhitePalette(QPalette palette);
};

}  // namespace quorvin
