#pragma once

// The drawing layer's rectangles as Qt's and back, for the code that hands
// them to widgets and painters. A Rect's right and bottom edges lie outside
// it (paint/geometry.h); a QRect is given here by its corner and size.

#include <QRect>

#include "paint/geometry.h"

namespace quorvin {

inline QRect ToQRect(const Rect& r)
{
    return {r.Left, r.Top, r.Width(), r.Height()};
}

inline Rect ToRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace quorvin
