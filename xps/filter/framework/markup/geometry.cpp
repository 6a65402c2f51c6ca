/*
 * Computes with affine matrices and writes numbers as markup text. The matrix methods that combine
 * transforms build a small matrix and pass it to Multiply, where the order decides which factor
 * comes first in Product. They change the matrix in place and return it, so calls can be chained.
 * Text goes through NumberList and NumberToString, which holds the one check for values that
 * cannot be written.
 */
#include "xps/filter/framework/markup/geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "base/exception.h"

namespace orbelis::xps {
namespace {

double SumOfProducts(double a, double b, double c, double d, double offset = 0) {
    // A sum that overflows upwards becomes the largest double instead of infinity, which
    // NumberToString would refuse.
    return std::min(a * b + c * d + offset, std::numeric_limits<double>::max());
}

CMatrix Product(const CMatrix& first, const CMatrix& second) {
    // The first matrix's offset is a point to the second, whose own offset Transform adds. Moving
    // by (10,0) and then scaling by 2 gives the offset (20,0).
    const Point offset = second.Transform({first.OffsetX, first.OffsetY});
    return {SumOfProducts(first.M11, second.M11, first.M12, second.M21),
            SumOfProducts(first.M11, second.M12, first.M12, second.M22),
            SumOfProducts(first.M21, second.M11, first.M22, second.M21),
            SumOfProducts(first.M21, second.M12, first.M22, second.M22),
            offset.x,
            offset.y};
}

std::wstring NumberList(std::initializer_list<double> numbers) {
    std::wstring text;
    for (const double number : numbers) {
        if (!text.empty()) text += L',';
        text += NumberToString(number);
    }
    return text;
}

}  // namespace

CMatrix& CMatrix::Multiply(const CMatrix& other, MatrixOrder order) {
    // Product builds a new matrix before the assignment, so a matrix can be multiplied by itself.
    return *this = order == MatrixOrder::Append ? Product(*this, other) : Product(other, *this);
}

CMatrix& CMatrix::Translate(double dx, double dy, MatrixOrder order) {
    return Multiply({1, 0, 0, 1, dx, dy}, order);
}

CMatrix& CMatrix::Scale(double sx, double sy, MatrixOrder order) {
    return Multiply({sx, 0, 0, sy, 0, 0}, order);
}

CMatrix& CMatrix::Rotate(double degrees, MatrixOrder order) {
    const double angle = degrees * (std::numbers::pi / 180);
    // With the sine in M12, 90 degrees take (1,0) to (0,1), down the page. Sine and cosine are
    // rounded, so a full turn does not compare equal to the identity.
    return Multiply({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0}, order);
}

CMatrix& CMatrix::RotateAt(double degrees, Point centre, MatrixOrder order) {
    // Moves the centre to the origin, turns, and moves it back. The three steps are joined in a
    // matrix of their own, so that with Prepend they still go before the existing transform in
    // this order.
    return Multiply(CMatrix().Translate(-centre.x, -centre.y).Rotate(degrees).Translate(centre.x, centre.y), order);
}

std::optional<CMatrix> CMatrix::Inverse() const {
    const double determinant = M11 * M22 - M12 * M21;
    if (determinant == 0) return std::nullopt;
    // For a scale of 2 with the offset (10,0) the determinant is 4, and the inverse scales by 0.5
    // with the offset (-5,0): x = 1 goes to 12 and back to 1.
    return CMatrix{M22 / determinant,
                   -M12 / determinant,
                   -M21 / determinant,
                   M11 / determinant,
                   (OffsetY * M21 - OffsetX * M22) / determinant,
                   (OffsetX * M12 - OffsetY * M11) / determinant};
}

Point CMatrix::Transform(Point point) const {
    return {SumOfProducts(point.x, M11, point.y, M21, OffsetX), SumOfProducts(point.x, M12, point.y, M22, OffsetY)};
}

Rect CMatrix::TransformBounds(const Rect& rect) const {
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    // After a turn any corner can be the outermost, so all four are transformed. A rectangle 10
    // wide and 5 high at the origin, turned by 90 degrees, gives x -5, y 0, width 5 and height 10,
    // apart from rounding.
    const std::array corners{Transform({rect.x, rect.y}), Transform({right, rect.y}), Transform({right, bottom}),
                             Transform({rect.x, bottom})};
    const auto across = std::ranges::minmax(corners, {}, &Point::x);
    const auto down = std::ranges::minmax(corners, {}, &Point::y);
    return {across.min.x, down.min.y, across.max.x - across.min.x, down.max.y - down.min.y};
}

std::wstring CMatrix::ToString() const {
    return NumberList({M11, M12, M21, M22, OffsetX, OffsetY});
}

std::wstring CMatrix::ToRenderTransform() const {
    // The test is exact: a matrix that differs from the identity by a rounding error is written
    // out.
    return IsIdentity() ? L"" : L"RenderTransform=\"" + ToString() + L'"';
}

Point RotatePoint(Point point, double degrees) {
    return CMatrix().Rotate(degrees).Transform(point);
}

Rect RotatedBounds(const Rect& rect, double degrees) {
    return CMatrix().Rotate(degrees).TransformBounds(rect);
}

std::wstring NumberToString(double number) {
    if (!std::isfinite(number)) throw CXDException(E_INVALIDARG);
    constexpr int kDecimals = 6;
    // Room for the largest double: 309 digits, a sign, the point and six decimals make 317
    // characters, and the array has 318. The result of to_chars therefore needs no check for lack
    // of space.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + 4> digits;
    char* const end =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed, kDecimals).ptr;
    return {digits.data(), end};
}

std::wstring ToString(Point point) {
    return NumberList({point.x, point.y});
}

std::wstring ToString(const Rect& rect) {
    return NumberList({rect.x, rect.y, rect.width, rect.height});
}

}  // namespace orbelis::xps
