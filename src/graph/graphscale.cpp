#include "graph/graphscale.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quorvin {

std::optional<GraphBounds> ComputeGraphBounds(const GraphValues& values, std::optional<double> lowerBound)
{
    std::optional<GraphBounds> bounds;
    for (const std::optional<double>& v : values) {
        if (!v)
            continue;
        if (!bounds) {
            bounds = GraphBounds{*v, *v};
        } else {
            bounds->Min = std::min(bounds->Min, *v);
            bounds->Max = std::max(bounds->Max, *v);
        }
    }
    if (bounds && lowerBound)
        bounds->Min = *lowerBound;
    return bounds;
}

BoundFormat ChooseBoundFormat(const GraphBounds& bounds)
{
    const auto within = [&](double limit) { return bounds.Min > -limit && bounds.Max < limit; };
    if (within(0.1))
        return BoundFormat::Scientific2;
    if (within(1.0))
        return BoundFormat::Fixed2;
    if (within(10.0))
        return BoundFormat::Fixed1;
    return BoundFormat::Fixed2;
}

std::string FormatBound(double value, BoundFormat format)
{
    // std::to_chars writes what printf's "%1.2E" and "%1.2f" write, but never
    // the decimal comma of the desktop's locale.
    std::array<char, 400> text{};  // room for any double in fixed notation
    const int precision = format == BoundFormat::Fixed1 ? 1 : 2;
    const std::chars_format notation =
        format == BoundFormat::Scientific2 ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, notation, precision);
    std::string formatted(text.data(), result.ptr);
    std::replace(formatted.begin(), formatted.end(), 'e', 'E');
    return formatted;
}

GraphBoundTexts FormatGraphBounds(const GraphBounds& bounds)
{
    const BoundFormat format = ChooseBoundFormat(bounds);
    return {FormatBound(bounds.Min, format), FormatBound(bounds.Max, format)};
}

GraphScale::GraphScale(const GraphBounds& bounds, int top, int bottom)
{
    if (bounds.Max > bounds.Min) {
        scale_ = (top - bottom) / (bounds.Max - bounds.Min);
        offset_ = top - scale_ * bounds.Max;
    } else {
        offset_ = (top + bottom) / 2.0;
    }
}

double GraphScale::Y(double value) const
{
    return scale_ * value + offset_;
}

}  // namespace quorvin
