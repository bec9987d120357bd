#pragma once

#include <QIcon>

namespace quorvin {

// The program's icon for its windows, in the sizes window systems ask for,
// rendered from its SVG when the program is built.
QIcon WindowIcon();

}  // namespace quorvin
