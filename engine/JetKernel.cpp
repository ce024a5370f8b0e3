#include "engine/JetKernel.h"

#include "model/DesignState.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orx::engine {

float jetRadius(const JetStep& step, float vb, double spread) {
    if (!(step.v > vb)) {
        return 0.0f;
    }
    return static_cast<float>(spread * step.s *
                              std::sqrt(0.5 * std::log(static_cast<double>(step.v) / vb)));
}

JetKernel::JetKernel(const JetSetting& setting)
    : setting_(setting) {
    const JetShape& shape = setting.shape;
    u0_ = static_cast<float>(0.001 * setting.Vol / setting.area);
    To_ = static_cast<float>(setting.to + model::kKelvinOffset);
    dT_ = static_cast<float>(setting.tz - To_);
    sqrtArea_ = std::sqrt(setting.area);
    Ar_ = static_cast<float>(sqrtArea_ * kJetGravityConstant * dT_ / To_ / u0_ / u0_);
    a_ = static_cast<float>(setting.angle * model::kTabulatedPi * (1.0 / 180));
    x0_ = static_cast<float>(0.05 * std::ceil((shape.outletSize / shape.spread) * 6.6666667));
    tanA_ = std::tan(static_cast<double>(a_));
    cosA_ = std::cos(static_cast<double>(a_));
    velocityFactor_ = (shape.outletSize / shape.spread) * shape.aspect;
}

bool JetKernel::isValid() const {
    return std::isfinite(u0_) && u0_ > 0.0f && std::isfinite(Ar_) && std::isfinite(x0_) &&
           std::isfinite(velocityFactor_) && setting_.shape.outletSize > 0.0 &&
           setting_.shape.spread > 0.0 && std::isfinite(setting_.vp) && setting_.vp > 0.0;
}

float JetKernel::trajectory(float x, float K, float Ar) const {
    return heightAt(x, bendFactor(K, Ar));
}

float JetKernel::longestPathAtLeast(float vb) const {
    const double velocity = u0_ * velocityFactor_;
    const auto fastEnough = [&](float s) {
        return static_cast<float>(velocity / s) >= vb;
    };
    float s = static_cast<float>(velocity / vb);
    // The rounding of the two divisions puts the first guess within a few
    // representable lengths of the answer.
    for (int i = 0; i < 64 && s > 0.0f && !fastEnough(s); ++i) {
        s = std::nextafter(s, 0.0f);
    }
    for (int i = 0; i < 64 && fastEnough(std::nextafter(s, HUGE_VALF)); ++i) {
        s = std::nextafter(s, HUGE_VALF);
    }
    return s;
}

namespace {

// Two trajectories walked side by side: their path lengths and heights are
// held in double (each the exact value of its float), and every operation is
// the one a scan does, in its order, so that each lane rounds as the scan
// does. Where the processor has two-lane double arithmetic, both lanes take
// one instruction.
#if defined(__SSE2__)
struct LanePair {
    static constexpr int kWidth = 2;
    using Limit = __m128d;

    __m128d bend = _mm_setzero_pd();
    __m128d s = _mm_setzero_pd();
    __m128d yp = _mm_setzero_pd();
    __m128d ypp = _mm_setzero_pd();

    static Limit broadcast(double value) { return _mm_set1_pd(value); }
    void start(const double* bends) { bend = _mm_loadu_pd(bends); }

    // One step at the shared abscissa; returns a bit per lane still at
    // least as fast as the walk asks (path length at most longest).
    int step(double rise, double reach, double dx2, __m128d longest) {
        const __m128d r = _mm_set1_pd(reach);
        __m128d t = _mm_mul_pd(bend, r);
        t = _mm_mul_pd(t, r);
        t = _mm_mul_pd(t, r);
        const __m128d y = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(_mm_set1_pd(rise), t)));
        const __m128d dy = _mm_sub_pd(y, yp);
        const __m128d q = _mm_add_pd(_mm_set1_pd(dx2), _mm_mul_pd(dy, dy));
        next = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(s, _mm_sqrt_pd(q))));
        nextY = y;
        return _mm_movemask_pd(_mm_cmple_pd(next, longest));
    }
    void advance() {
        ypp = yp;
        yp = nextY;
        s = next;
    }
    static double lane(__m128d v, int i) {
        double out[2];
        _mm_storeu_pd(out, v);
        return out[i];
    }
    double sOf(int i) const { return lane(s, i); }
    double ypOf(int i) const { return lane(yp, i); }
    double yppOf(int i) const { return lane(ypp, i); }

    __m128d next = _mm_setzero_pd();
    __m128d nextY = _mm_setzero_pd();
};
#else
struct LanePair {
    static constexpr int kWidth = 2;
    using Limit = double;

    double bend[2] = {0.0, 0.0};
    double s[2] = {0.0, 0.0};
    double yp[2] = {0.0, 0.0};
    double ypp[2] = {0.0, 0.0};
    double next[2] = {0.0, 0.0};
    double nextY[2] = {0.0, 0.0};

    static Limit broadcast(double value) { return value; }
    void start(const double* bends) {
        bend[0] = bends[0];
        bend[1] = bends[1];
    }

    int step(double rise, double reach, double dx2, double longest) {
        int fastEnough = 0;
        for (int i = 0; i < 2; ++i) {
            const double y = static_cast<float>(rise + bend[i] * reach * reach * reach);
            const double dy = y - yp[i];
            next[i] = static_cast<float>(s[i] + std::sqrt(dx2 + dy * dy));
            nextY[i] = y;
            fastEnough |= next[i] <= longest ? 1 << i : 0;
        }
        return fastEnough;
    }
    void advance() {
        for (int i = 0; i < 2; ++i) {
            ypp[i] = yp[i];
            yp[i] = nextY[i];
            s[i] = next[i];
        }
    }
    double sOf(int i) const { return s[i]; }
    double ypOf(int i) const { return yp[i]; }
    double yppOf(int i) const { return ypp[i]; }
};
#endif

} // namespace

namespace lanes {

void fillSteps(StepBlock& block, int count, StepCursor& cursor, double stepLength, double sqrtArea,
               double cosA, double tanA) {
    for (int b = 0; b < count; ++b) {
        const float x = cursor.next;
        block.x[b] = x;
        block.reach[b] = x / sqrtArea / cosA;
        block.rise[b] = x * tanA;
        const double dx = static_cast<double>(x) - cursor.before;
        block.dx2[b] = dx * dx;
        cursor.before = x;
        cursor.next = static_cast<float>(x + stepLength);
    }
}

void walkInPairs(const Walk& w, const double* bends, int count, bool* found, LastStep* last) {
    walkTrajectories<LanePair>(w, bends, count, found, last);
}

} // namespace lanes

void JetKernel::lastStepsAtLeast(float vb, const Bend* bends, int count, bool* found, JetStep* last,
                                 LaneRegisters registers) const {
    count = count < kTrajectoryLanes ? count : kTrajectoryLanes;
    double bend[kTrajectoryLanes] = {};
    for (int i = 0; i < count; ++i) {
        found[i] = false;
        bend[i] = bendFactor(bends[i].K, bends[i].Ar);
    }
    if (!(u0_ >= vb) || count <= 0) {
        return;
    }
    const lanes::Walk walk{x0_,       sqrtArea_,  cosA_, tanA_, longestPathAtLeast(vb),
                           kMaxSteps, kStepLength};
    lanes::LastStep steps[kTrajectoryLanes];
    // A single pair gains nothing from the wider registers.
    if (registers == LaneRegisters::widest && count > 2 && lanes::hasFourLaneRegisters()) {
        lanes::walkInQuads(walk, bend, count, found, steps);
    } else {
        lanes::walkInPairs(walk, bend, count, found, steps);
    }
    for (int i = 0; i < count; ++i) {
        if (found[i]) {
            last[i].x = steps[i].x;
            last[i].y = steps[i].y;
            last[i].xp = steps[i].xp;
            last[i].yp = steps[i].yp;
            last[i].s = steps[i].s;
            last[i].v = static_cast<float>(u0_ * velocityFactor_ / last[i].s);
            last[i].theta = 0.0f;
        }
    }
}

float JetKernel::edgeVelocity(double d, double s) const {
    const double q = d / setting_.shape.spread / s;
    return static_cast<float>(std::exp(-2.0 * q * q) * u0_ * velocityFactor_ / s);
}

} // namespace orx::engine
