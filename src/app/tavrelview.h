#pragma once

// The main view: paints the periodic table or the property graph from the
// state and layout the main window gives it, and turns clicks into
// elementActivated. It owns no data of its own.

#include <QWidget>

#include "table/displaymode.h"
#include "table/fontcache.h"
#include "table/tablelayout.h"

namespace quorvin {

class DeviceContext;
class TemperatureSlider;

// Paints the whole view: the table, or the graph while it is shown.
void PaintMainView(DeviceContext& dc, const TableLayout& layout, const FontCache& fonts, const ViewState& state);

class CTavrelView : public QWidget {
    Q_OBJECT
public:
    CTavrelView(const ViewState& state, const TableLayout& layout, const FontCache& fonts, QWidget* parent = nullptr);

    TemperatureSlider* Slider() const { return slider_; }

    // Shows what the state now says: the slider in State mode, at the
    // current temperature, and a fresh paint.
    void StateChanged();

signals:
    void elementActivated(int z);
    void temperatureMoved(double kelvin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SyncSlider();

    const ViewState& state_;
    const TableLayout& layout_;
    const FontCache& fonts_;
    TemperatureSlider* slider_ = nullptr;
};

}  // namespace quorvin
