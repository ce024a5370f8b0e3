// The trajectory walk in four-lane AVX2 registers. Only this file is built
// for AVX2 (see engine/CMakeLists.txt), and its walk runs only where the
// processor reports AVX2. Fused multiply-add stays off: every lane must
// round as the single-lane scan does.
#include "engine/JetLaneWalk.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace orx::engine::lanes {

namespace {

// Four trajectories in one register each for their path lengths and
// heights, held in double (each the exact value of its float); every
// operation is the one a scan does, in its order.
struct LaneQuad {
    static constexpr int kWidth = 4;
    using Limit = __m256d;

    __m256d bend = _mm256_setzero_pd();
    __m256d s = _mm256_setzero_pd();
    __m256d yp = _mm256_setzero_pd();
    __m256d ypp = _mm256_setzero_pd();
    __m256d next = _mm256_setzero_pd();
    __m256d nextY = _mm256_setzero_pd();

    static Limit broadcast(double value) { return _mm256_set1_pd(value); }
    void start(const double* bends) { bend = _mm256_loadu_pd(bends); }

    // One step at the shared abscissa; returns a bit per lane still at
    // least as fast as the walk asks (path length at most longest).
    int step(double rise, double reach, double dx2, Limit longest) {
        const __m256d r = _mm256_set1_pd(reach);
        __m256d t = _mm256_mul_pd(bend, r);
        t = _mm256_mul_pd(t, r);
        t = _mm256_mul_pd(t, r);
        const __m256d y = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(_mm256_set1_pd(rise), t)));
        const __m256d dy = _mm256_sub_pd(y, yp);
        const __m256d q = _mm256_add_pd(_mm256_set1_pd(dx2), _mm256_mul_pd(dy, dy));
        next = _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_add_pd(s, _mm256_sqrt_pd(q))));
        nextY = y;
        return _mm256_movemask_pd(_mm256_cmp_pd(next, longest, _CMP_LE_OQ));
    }
    void advance() {
        ypp = yp;
        yp = nextY;
        s = next;
    }
    static double lane(__m256d v, int i) {
        double out[4];
        _mm256_storeu_pd(out, v);
        return out[i];
    }
    double sOf(int i) const { return lane(s, i); }
    double ypOf(int i) const { return lane(yp, i); }
    double yppOf(int i) const { return lane(ypp, i); }
};

} // namespace

bool hasFourLaneRegisters() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

void walkInQuads(const Walk& w, const double* bends, int count, bool* found, LastStep* last) {
    walkTrajectories<LaneQuad>(w, bends, count, found, last);
}

} // namespace orx::engine::lanes

#else

namespace orx::engine::lanes {

bool hasFourLaneRegisters() {
    return false;
}

// Never called: no processor this was built for has four-lane registers.
void walkInQuads(const Walk& w, const double* bends, int count, bool* found, LastStep* last) {
    walkInPairs(w, bends, count, found, last);
}

} // namespace orx::engine::lanes

#endif
