#pragma once

// The file types a drawing can be saved as, told by the file name's
// extension (.png, .svg, .pdf, in any case).

#include <cmath>
#include <string>

namespace quorvin {

enum class DrawingFileKind { Png, Svg, Pdf, Unknown };

DrawingFileKind DrawingFileKindOf(const std::string& path);

inline bool IsDrawingFileName(const std::string& path)
{
    return DrawingFileKindOf(path) != DrawingFileKind::Unknown;
}

// The pixels a side of `side` drawing pixels takes at `scale` device pixels
// per drawing pixel: rounded up, so that the whole drawing fits, but not for
// the last bits of a product such as 100 x 1.3 that lands a hair above 130.
inline int ScaledSide(int side, double scale)
{
    return static_cast<int>(std::ceil(side * scale - 1e-6));
}

}  // namespace quorvin
