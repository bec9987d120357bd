#include "viewstate/viewstatemodel.h"

namespace quorvin {

ViewStateModel::ViewStateModel(const ViewState& initial, QObject* parent) : QObject(parent), state_(initial) {}

void ViewStateModel::SetDisplayMode(DisplayMode mode)
{
    ViewState next = state_;
    next.DisplayMode = mode;
    Change(next);
}

void ViewStateModel::ShowGraph(bool graph)
{
    ViewState next = state_;
    next.GraphShown = graph;
    next.DisplayMode = graph ? DisplayMode::AtomicMass : DisplayMode::Normal;
    Change(next);
}

void ViewStateModel::SetTemperature(double kelvin)
{
    ViewState next = state_;
    next.CurrentTemperature = kelvin;
    Change(next);
}

void ViewStateModel::Change(const ViewState& next)
{
    if (next == state_)
        return;
    state_ = next;
    emit changed();
}

}  // namespace quorvin
