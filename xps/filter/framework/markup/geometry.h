// Points, rectangles and affine transforms on an XPS page, in 1/96 inch, and the text that markup gives them.
// A point is the row vector [x y 1], multiplied from the left; y grows downwards, so a positive angle turns clockwise.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace orbelis::xps {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

/// Whether a further transform is applied before or after those that a matrix already holds.
enum class MatrixOrder { Prepend, Append };

/// The identity unless given other elements.
struct CMatrix {
    double M11 = 1;
    double M12 = 0;
    double M21 = 0;
    double M22 = 1;
    double OffsetX = 0;
    double OffsetY = 0;

    bool operator==(const CMatrix&) const = default;
    bool IsIdentity() const { return *this == CMatrix{}; }

    CMatrix& Multiply(const CMatrix& other, MatrixOrder order = MatrixOrder::Append);
    CMatrix& Translate(double dx, double dy, MatrixOrder order = MatrixOrder::Append);
    CMatrix& Scale(double sx, double sy, MatrixOrder order = MatrixOrder::Append);
    CMatrix& Rotate(double degrees, MatrixOrder order = MatrixOrder::Append);
    CMatrix& RotateAt(double degrees, Point centre, MatrixOrder order = MatrixOrder::Append);

    /// Nothing when the determinant is 0.
    std::optional<CMatrix> Inverse() const;
    Point Transform(Point point) const;
    /// The smallest upright rectangle around the transformed one.
    Rect TransformBounds(const Rect& rect) const;

    /// "m11,m12,m21,m22,dx,dy"
    std::wstring ToString() const;
    /// The whole attribute, RenderTransform="...", or an empty text for the identity.
    std::wstring ToRenderTransform() const;
};

/// Both turn about the origin.
Point RotatePoint(Point point, double degrees);
Rect RotatedBounds(const Rect& rect, double degrees);

/// Fixed-point with six decimals, in any locale. Markup has no text for infinity or NaN: those throw
/// CXDException(E_INVALIDARG).
std::wstring NumberToString(double number);
/// "x,y"
std::wstring ToString(Point point);
/// "x,y,width,height"
std::wstring ToString(const Rect& rect);

}  // namespace orbelis::xps
