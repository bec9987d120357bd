#pragma once

// Offscreen renderings for --screenshot, export and tests.

#include <string>

#include <QImage>

#include "table/displaymode.h"

namespace quorvin {

// The main view as it shows for a main-window client size of cx by cy (below
// the menu bar): the view is that size less the calculator and status bars.
QImage RenderMainView(const ViewState& state, int cx, int cy);

// Saves the image as an 8-bit RGB PNG. The file appears complete or not at
// all: it is written beside its final name and renamed. Returns an error
// message, or an empty string on success.
std::string SaveImageFile(const QImage& image, const std::string& path);

}  // namespace quorvin
