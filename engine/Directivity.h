#pragma once

namespace orx::engine {

// Directivity factor Q of a terminal for x = f * sqrt(A), f the band
// frequency in Hz and A the terminal's characteristic area in m2. All tables
// share the breakpoints 10, 20, ..., 100, 200, ..., 1000, 2000, 3000; an
// interval includes its lower breakpoint. A non-finite x gives a non-finite
// Q, so the sound pressure that uses it reports the fault.
using DirectivityTable = double (*)(double x);

// Terminal in a corner of wall and ceiling (wall grilles, wall nozzles):
// interpolated, held at the end values below 10 and from 3000 on.
double smerni_faktor_vogal(double x);

namespace interpolated {
// Nozzles in or below the ceiling: interpolated like the corner table.
double smerni_faktor_strop(double x);
} // namespace interpolated

namespace stepped {
// Ceiling, variable and slot diffusers: constant on each interval.
double smerni_faktor_strop(double x);
} // namespace stepped

} // namespace orx::engine
