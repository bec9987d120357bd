#pragma once

// The dialogs through which a window prints or exports what it shows.

#include "paint/drawingexport.h"

class QWidget;

namespace quorvin {

// Asks for a printer and prints the drawing on one page, in colour.
void PrintWithDialog(const Drawing& drawing, QWidget* parent);

// Asks for a file name and saves the drawing as PNG, SVG or PDF by its
// extension (PNG when it has none); a failure is shown in a message box.
void ExportWithDialog(const Drawing& drawing, QWidget* parent);

}  // namespace quorvin
