// Saving a drawing to a file as PNG, SVG and PDF, as an export or the
// command line's screenshot does: drawn, encoded and written each time. The
// drawings are the table in Normal and State mode at the window's first size
// and iron's Physical page. The target: an SVG file within 1.5 times the
// time of a PNG file of the same drawing.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/drawings.h"
#include "elementwindow/windowrender.h"
#include "paint/drawingexport.h"

namespace {

using namespace quorvin;

void Save(benchmark::State& state, const Drawing& drawing, const char* extension)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("drawing.") + QLatin1String(extension)).toStdString();
    for (auto _ : state) {
        const std::string error = SaveDrawing(drawing, path);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}

void SaveTable(benchmark::State& state, const char* extension)
{
    Save(state, MainViewDrawing({}, 635, 499), extension);
}

void SaveStateTable(benchmark::State& state, const char* extension)
{
    Save(state, MainViewDrawing({DisplayMode::State, false, 1200}, 635, 499), extension);
}

void SaveIronPage(benchmark::State& state, const char* extension)
{
    Save(state, ElementWindowDrawing(26, ElementPage::PhysicalPage, PageHalf::First, DisplayMode::Normal), extension);
}

BENCHMARK_CAPTURE(SaveTable, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTable, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTable, pdf, "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveStateTable, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveStateTable, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveIronPage, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveIronPage, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveIronPage, pdf, "pdf")->Unit(benchmark::kMillisecond);

}  // namespace
