#pragma once

// What the program draws, saved as a PNG, SVG or PDF file or printed. Every
// output is drawn by the same painting code: vector files get vector shapes
// and text, not a picture of the screen.

#include <functional>
#include <string>

#include <QImage>

#include "app/drawingfile.h"
#include "elementwindow/elementpage.h"
#include "paint/geometry.h"
#include "table/displaymode.h"

class QPrinter;

namespace quorvin {

class DeviceContext;

// A picture of `Size` pixels and the code that paints it.
struct Drawing {
    quorvin::Size Size;
    std::function<void(DeviceContext&)> Paint;
};

// The main view as it shows for a main-window client size of cx by cy (below
// the menu bar): the view is that size less the calculator and status bars.
Drawing MainViewDrawing(const ViewState& state, int cx, int cy);

// Element z's window (its client area) on `page`, the X-Ray and Isotope
// pages on `half` where they have two; the header band in the colour of
// `mode` at `temperature`.
Drawing ElementWindowDrawing(int z, ElementPage page, PageHalf half, DisplayMode mode, double temperature);

// The drawing as an image of its size.
QImage RenderDrawing(const Drawing& drawing);

// Saves the drawing as an 8-bit RGB PNG, an SVG or a PDF of one page, by the
// file's extension. The file appears complete or not at all: it is written
// beside its final name and renamed. Returns an error message, or an empty
// string on success.
std::string SaveDrawing(const Drawing& drawing, const std::string& path);

// Prints the drawing on one page, scaled to fit it.
void PrintDrawing(const Drawing& drawing, QPrinter& printer);

}  // namespace quorvin
