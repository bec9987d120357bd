#pragma once

// The file types a drawing can be saved as, told by the file name's
// extension (.png, .svg, .pdf, in any case).

#include <string>

namespace quorvin {

enum class DrawingFileKind { Png, Svg, Pdf, Unknown };

DrawingFileKind DrawingFileKindOf(const std::string& path);

inline bool IsDrawingFileName(const std::string& path)
{
    return DrawingFileKindOf(path) != DrawingFileKind::Unknown;
}

}  // namespace quorvin
