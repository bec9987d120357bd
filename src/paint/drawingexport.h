#pragma once

// What the program draws, saved as a PNG, SVG or PDF file or printed. Every
// output is drawn by the same painting code: vector files get vector shapes
// and text, not a picture of the screen. An SVG file is written by our own
// SvgSurface; a PDF file and a printer page are drawn with QPainter, which
// the DeviceContext gives lines, shapes, text and the pictures' art.

#include <functional>
#include <string>

#include <QImage>

#include "paint/drawingfile.h"
#include "paint/geometry.h"

class QPrinter;

namespace quorvin {

class DeviceContext;

// A picture of `Size` pixels and the code that paints it.
struct Drawing {
    quorvin::Size Size;
    std::function<void(DeviceContext&)> Paint;
};

// The drawing as an image of its size; with a `scale` above 1 (up to 4), an
// image of that many times the pixels each way (ScaledSide), drawn at that
// resolution rather than enlarged: its device pixel ratio is `scale`, so the
// painting code draws text, shapes and pictures with all its pixels.
QImage RenderDrawing(const Drawing& drawing, double scale = 1);

// Saves the drawing as an 8-bit RGB PNG, an SVG or a PDF of one page, by the
// file's extension. The file appears complete or not at all: it is written
// beside its final name and renamed. Returns an error message, or an empty
// string on success. A PNG is rendered at `scale` (RenderDrawing) and says
// so in its resolution, `scale` times the screen's; vector files ignore it.
std::string SaveDrawing(const Drawing& drawing, const std::string& path, double scale = 1);

// Prints the drawing on one page, scaled to fit it.
void PrintDrawing(const Drawing& drawing, QPrinter& printer);

}  // namespace quorvin
