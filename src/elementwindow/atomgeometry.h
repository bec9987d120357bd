#pragma once

// The arithmetic of the Shells page's atom picture, in window client pixels:
// a nucleus of N nucleons scattered around (175, 330) and one orbit per
// occupied shell with its electrons evenly spaced, the first on the right of
// the centre and the others following clockwise on screen.

#include <vector>

#include "paint/geometry.h"

namespace quorvin {

class NucleusRandom;

inline constexpr Point AtomCentre{175, 330};
inline constexpr int NucleonSize = 10;
inline constexpr int ElectronRadius = 4;

// The nucleons drawn: the atomic mass truncated, at least one (the neutron's
// mass is 1).
int NucleonCount(double atomicMass);

// A nucleon's offset from the centre for two random numbers u1, u2 (0..32767):
// distance 2 u1 / 32767 sqrt(n), angle u2 / 32767 x 2 pi, each coordinate
// truncated toward zero.
Point NucleonOffset(int u1, int u2, int n);

// The nucleus as one paint scatters it: each nucleon's offset from the
// centre, in the order drawn (odd ones red, even ones yellow).
using NucleusPicture = std::vector<Point>;

// Scatters n nucleons with two numbers from `random` each.
NucleusPicture ScatterNucleus(int n, NucleusRandom& random);

// The disc of a nucleon at an offset: (170 + dx, 325 + dy, 180 + dx, 335 + dy).
Rect NucleonRect(Point offset);

// The radius of the orbit of shell s (0 for K .. 6 for Q):
// trunc(sqrt(n) x 2.5 + 10 (s + 1)).
int OrbitRadius(int n, int shell);

// The centres of `count` electrons on an orbit of `radius`.
std::vector<Point> ElectronCentres(int radius, int count);

}  // namespace quorvin
