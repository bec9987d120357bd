#include "elementwindow/cascadeplacement.h"

namespace quorvin {

std::optional<Point> CascadePlacement::NextPosition() const
{
    if (!any_)
        return std::nullopt;
    const Point from = windowsPlaced_ == WindowsPerCascade ? first_ : last_;
    return Point{from.X + Step, from.Y + Step};
}

void CascadePlacement::Placed(Point where)
{
    if (!any_) {
        any_ = true;
        first_ = where;
    } else if (windowsPlaced_ == WindowsPerCascade) {
        windowsPlaced_ = 0;
    }
    last_ = where;
    ++windowsPlaced_;
}

void CascadePlacement::FirstWindowSettled(Point where)
{
    if (any_ && windowsPlaced_ == 1 && last_ == first_) {
        first_ = where;
        last_ = where;
    }
}

}  // namespace quorvin
