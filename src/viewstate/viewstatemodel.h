#pragma once

// The one owner of the view state. The View and Window menus, the slider and
// the kelvin box set it through the setters below; the main view, the menus'
// check marks and the element windows' header bands follow its `changed`
// signal and read State() when they paint. Nobody else keeps a copy.

#include <QObject>

#include "viewstate/viewstate.h"

namespace quorvin {

class ViewStateModel : public QObject {
    Q_OBJECT
public:
    explicit ViewStateModel(const ViewState& initial = {}, QObject* parent = nullptr);

    const ViewState& State() const { return state_; }

    void SetDisplayMode(DisplayMode mode);
    // Shows the graph or the table, on its first display mode (Atomic Mass
    // for the graph, Normal for the table), as the Window menu does.
    void ShowGraph(bool graph);
    // Kelvin, 0..6000.
    void SetTemperature(double kelvin);

signals:
    // The state is different from what it was; emitted once per change.
    void changed();

private:
    void Change(const ViewState& next);

    ViewState state_;
};

}  // namespace quorvin
