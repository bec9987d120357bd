// One full paint of the periodic table into an offscreen image, per display
// mode, at the design client size and at 1920 x 1080. The fonts and layout
// are made once per size, as a resize makes them; the paint is what repeats.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "paint/devicecontext.h"
#include "table/fontcache.h"
#include "table/tablepainter.h"

namespace {

using namespace quorvin;

void PaintTable(benchmark::State& state)
{
    const int cx = static_cast<int>(state.range(0));
    const int cy = static_cast<int>(state.range(1));
    const ViewState view{static_cast<DisplayMode>(state.range(2)), false, InitialTemperature};
    const TableLayout layout = ComputeTableLayout(cx, cy);
    FontCache fonts;
    fonts.RecreateSharedFonts(cy);
    QImage image(cx, cy, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        DeviceContext dc(painter, {cx, cy});
        DrawPeriodicTable(dc, layout, fonts, view);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void TableModes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"cx", "cy", "mode"});
    for (auto [cx, cy] : {std::pair{635, 499}, {1920, 1080}})
        for (int mode = 0; mode <= 18; ++mode)
            b->Args({cx, cy, mode});
}

BENCHMARK(PaintTable)->Apply(TableModes)->Unit(benchmark::kMillisecond);

}  // namespace
