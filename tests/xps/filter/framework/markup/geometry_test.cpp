#include "xps/filter/framework/markup/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/thrown.h"

namespace orbelis::xps {
namespace {

TEST(Matrix, AppliesTransformsInTheOrderAsked) {
    EXPECT_EQ(CMatrix().Scale(2, 3).Translate(10, 20).Transform({1, 1}), (Point{12, 23}));
    EXPECT_EQ(CMatrix().Scale(2, 3).Translate(10, 20, MatrixOrder::Prepend).Transform({1, 1}), (Point{22, 63}));
    EXPECT_EQ(ToString(CMatrix().Scale(2, 2).RotateAt(90, {10, 10}).Transform({10, 5})), L"10.000000,20.000000");
    EXPECT_EQ(ToString(CMatrix().Scale(2, 2).RotateAt(90, {10, 10}, MatrixOrder::Prepend).Transform({20, 10})),
              L"20.000000,40.000000");
    EXPECT_EQ(ToString(RotatedBounds({1, 2, 10, 4}, 90)), L"-6.000000,1.000000,4.000000,10.000000");
}

TEST(Matrix, Inverts) {
    const CMatrix matrix{0, 2, -4, 0, 6, 8};
    EXPECT_TRUE(matrix.Inverse()->Multiply(matrix).IsIdentity());
    EXPECT_EQ(CMatrix().Scale(0, 1).Inverse(), std::nullopt);
}

TEST(Matrix, WritesNoAttributeForTheIdentityAndNoTextForInfinity) {
    EXPECT_EQ(CMatrix().Translate(5, 0).Translate(-5, 0).ToRenderTransform(), L"");
    EXPECT_NE(CMatrix{std::nextafter(1.0, 2.0)}.ToRenderTransform(), L"");
    EXPECT_EQ(CMatrix().Translate(12.5, 30).ToRenderTransform(),
              LR"(RenderTransform="1.000000,0.000000,0.000000,1.000000,12.500000,30.000000")");
    EXPECT_EQ(NumberToString(std::numeric_limits<double>::lowest()).size(), 317u);
    EXPECT_EQ(THROWN(NumberToString(std::numeric_limits<double>::infinity())), E_INVALIDARG);
}

}  // namespace
}  // namespace orbelis::xps
