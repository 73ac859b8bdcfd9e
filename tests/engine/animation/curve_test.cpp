/*
 * Pins down curve evaluation with worked values, at the keys, between them, beyond them and across
 * a loop's seam.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(CurveTest, EachEasePassesThroughTheKeysAndHoldsBeyondThem) {
    using enum Curve::Ease;
    for (const auto& [ease, atQuarter] : {std::pair{Linear, 2.5f}, {Step, 0.0f}, {Smooth, 1.5625f}}) {
        // The keys come out of order. A quarter of the way from 0 to 10, Smooth gives 10 * (3/16 -
        // 2/64) = 1.5625.
        const Curve curve({{2, 4}, {0, 0}, {1, 10}}, ease);

        EXPECT_EQ(curve.Evaluate(-1), 0);
        EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), atQuarter);
        EXPECT_EQ(curve.Evaluate(1), 10);
        EXPECT_EQ(curve.Evaluate(3), 4);
    }
}

TEST(CurveTest, SmoothCurveNeverOvershootsAndRunsThroughTheSeamOfALoop) {
    const Curve steep({{0, 0}, {0.05f, 0.9f}, {1, 1}});
    for (int i = 0; i < 100; ++i) {
        const float time = static_cast<float>(i) / 100;
        ASSERT_LE(steep.Evaluate(time), steep.Evaluate(time + 0.01f));
    }

    Curve swing({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
    swing.CloseLoop();
    // Across the seam the neighbours are -1 and 1, half a unit apart: slope 4, so 0.08 over 0.02.
    EXPECT_NEAR(swing.Evaluate(0.01f) - swing.Evaluate(0.99f), 0.08f, 0.01f);
}

}  // namespace
}  // namespace Engine
