#include "paint/drawingfile.h"

#include <algorithm>
#include <cctype>

namespace quorvin {

DrawingFileKind DrawingFileKindOf(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return DrawingFileKind::Unknown;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return DrawingFileKind::Png;
    if (extension == "svg")
        return DrawingFileKind::Svg;
    if (extension == "pdf")
        return DrawingFileKind::Pdf;
    return DrawingFileKind::Unknown;
}

}  // namespace quorvin
