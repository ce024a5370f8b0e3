#pragma once

// The walk of several jet trajectories side by side behind
// JetKernel::lastStepsAtLeast, written once over the type that holds a group
// of lanes: a pair per SSE2 register (engine/JetKernel.cpp) or four per AVX2
// register (engine/JetLaneWalkAvx2.cpp, built for AVX2 and only called where
// the processor has it). So that no code built for AVX2 can stand in for
// code another file uses, this header defines plain data and templates only,
// and each instruction set instantiates them with lane types of its own file.
namespace orx::engine::lanes {

// The abscissae of a walk along a jet in steps, and what every trajectory
// shares at each of them, worked out a block of steps ahead of the
// trajectories: the divisions of the reach then stay out of the chain of
// operations each step waits on, and the processor overlaps more steps.
struct StepBlock {
    static constexpr int kSize = 32;
    float x[kSize];
    double reach[kSize]; // x / sqrt(area) / cos(angle)
    double rise[kSize];  // x tan(angle), the height of the straight jet
    double dx2[kSize];   // the square of the step in x
};

// The abscissae a walk has come to: the next one and the one before it.
struct StepCursor {
    float next;
    float before;
};

// What the walks share.
struct Walk {
    float x0;
    double sqrtArea;
    double cosA;
    double tanA;
    double longest; // the longest path length still fast enough, m
    int maxSteps;
    double stepLength;
};

// Fills the next `count` steps (at most StepBlock::kSize) of a walk and moves
// the cursor on (engine/JetKernel.cpp).
void fillSteps(StepBlock& block, int count, StepCursor& cursor, double stepLength, double sqrtArea,
               double cosA, double tanA);

// The last step a walk keeps (see JetStep).
struct LastStep {
    float x;
    float y;
    float xp;
    float yp;
    float s;
};

// The most trajectories one walk takes.
inline constexpr int kMostTrajectories = 8;

// Walks `groups` groups of Lane::kWidth trajectories at once. A walk ends at
// its first step slower than the limit; the step it keeps is the one before,
// so each lane is recorded only where it ends, from the state before that
// step. bends holds kMostTrajectories bend factors, the unused ones 0.
template <typename Lane, int groups>
void walkGroups(const Walk& w, const double* bends, int count, bool* found, LastStep* last) {
    constexpr int width = Lane::kWidth;
    static_assert(groups * width <= kMostTrajectories);
    Lane lanes[groups];
    int walking[groups];
    for (int g = 0; g < groups; ++g) {
        lanes[g].start(bends + width * g);
        walking[g] = 0;
        for (int i = 0; i < width; ++i) {
            walking[g] |= width * g + i < count ? 1 << i : 0;
        }
    }
    const typename Lane::Limit longest = Lane::broadcast(w.longest);
    float xp = 0.0f;
    float xpp = 0.0f;
    int n = 0;
    const auto keep = [&](int g, int i) {
        const int lane = width * g + i;
        found[lane] = n > 0;
        if (n > 0) {
            last[lane] = {xp, static_cast<float>(lanes[g].ypOf(i)), xpp,
                          static_cast<float>(lanes[g].yppOf(i)),
                          static_cast<float>(lanes[g].sOf(i))};
        }
    };
    StepBlock block;
    StepCursor cursor{w.x0, 0.0f};
    bool any = true;
    while (n < w.maxSteps && any) {
        const int count = w.maxSteps - n < StepBlock::kSize ? w.maxSteps - n : StepBlock::kSize;
        fillSteps(block, count, cursor, w.stepLength, w.sqrtArea, w.cosA, w.tanA);
        for (int b = 0; b < count && any; ++b, ++n) {
            any = false;
#pragma GCC unroll 4
            for (int g = 0; g < groups; ++g) {
                const int fastEnough =
                    lanes[g].step(block.rise[b], block.reach[b], block.dx2[b], longest);
                if ((fastEnough & walking[g]) != walking[g]) {
                    for (int i = 0; i < width; ++i) {
                        if ((walking[g] & ~fastEnough) & (1 << i)) {
                            keep(g, i);
                        }
                    }
                    walking[g] &= fastEnough;
                }
                lanes[g].advance();
                any = any || walking[g] != 0;
            }
            xpp = xp;
            xp = block.x[b];
        }
    }
    // Walks still going at the last step keep that one.
    for (int g = 0; g < groups; ++g) {
        for (int i = 0; i < width; ++i) {
            if (walking[g] & (1 << i)) {
                keep(g, i);
            }
        }
    }
}

// Walks count (1 .. kMostTrajectories) trajectories in as few groups as they
// fill.
template <typename Lane, int groups = 1>
void walkTrajectories(const Walk& w, const double* bends, int count, bool* found, LastStep* last) {
    if constexpr (groups * Lane::kWidth < kMostTrajectories) {
        if (count > groups * Lane::kWidth) {
            walkTrajectories<Lane, groups + 1>(w, bends, count, found, last);
            return;
        }
    }
    walkGroups<Lane, groups>(w, bends, count, found, last);
}

// The walk in SSE2 pairs (or plain arithmetic where there is no SSE2).
void walkInPairs(const Walk& w, const double* bends, int count, bool* found, LastStep* last);

// The walk in four-lane AVX2 registers, and whether this processor has them;
// the walk is only to be called where it has.
bool hasFourLaneRegisters();
void walkInQuads(const Walk& w, const double* bends, int count, bool* found, LastStep* last);

} // namespace orx::engine::lanes
