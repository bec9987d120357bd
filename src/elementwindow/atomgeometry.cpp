#include "elementwindow/atomgeometry.h"

#include <algorithm>
#include <cmath>

#include "elementwindow/nucleusrandom.h"

namespace quorvin {

namespace {

// 1 / 32767 and 2 pi as the picture has always used them, in single precision.
constexpr float InverseMax = 3.0518509e-05f;
constexpr float TwoPi = 6.28318f;

}  // namespace

int NucleonCount(double atomicMass)
{
    if (!(atomicMass >= 1.0))
        return 1;
    return static_cast<int>(std::min(atomicMass, 1000.0));
}

Point NucleonOffset(int u1, int u2, int n)
{
    const float r = 2.0f * static_cast<float>(u1) * InverseMax * std::sqrt(static_cast<float>(n));
    const float theta = static_cast<float>(u2) * InverseMax * TwoPi;
    const double distance = r;
    return {static_cast<int>(std::cos(static_cast<double>(theta)) * distance),
            static_cast<int>(std::sin(static_cast<double>(theta)) * distance)};
}

NucleusPicture ScatterNucleus(int n, NucleusRandom& random)
{
    NucleusPicture nucleus;
    nucleus.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k <= n; ++k) {
        const int u1 = random.Next();
        const int u2 = random.Next();
        nucleus.push_back(NucleonOffset(u1, u2, n));
    }
    return nucleus;
}

Rect NucleonRect(Point offset)
{
    const int left = AtomCentre.X - NucleonSize / 2 + offset.X;
    const int top = AtomCentre.Y - NucleonSize / 2 + offset.Y;
    return {left, top, left + NucleonSize, top + NucleonSize};
}

int OrbitRadius(int n, int shell)
{
    return static_cast<int>(std::sqrt(static_cast<double>(n)) * 2.5 + 10.0 * (shell + 1));
}

std::vector<Point> ElectronCentres(int radius, int count)
{
    std::vector<Point> centres;
    centres.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 0; j < count; ++j) {
        const float a = static_cast<float>(j) / static_cast<float>(count) * TwoPi;
        const double angle = a;
        centres.push_back(
            {static_cast<int>(std::cos(angle) * radius + 175.0), static_cast<int>(std::sin(angle) * radius + 330.0)});
    }
    return centres;
}

}  // namespace quorvin
