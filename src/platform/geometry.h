#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarovin {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  constexpr Vec2& operator/=(float k) { return *this = *this / k; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

/// The unit vector that lies `degrees` counterclockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
}

/// One step of at most `distance` from `from` to `to`; the last step lands exactly.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
  const float left = (to - from).Length();
  return left <= distance ? to : from + (to - from) * (distance / left);
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

/// An axis-aligned rectangle from its smallest corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  constexpr Rect Union(const Rect& other) const {
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
  }
};

/// An affine map of the plane: (x, y) becomes (a x + c y + e, b x + d y + f).
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  /// Scales, then turns counterclockwise by `degrees`, then moves.
  static Matrix Place(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
    const Vec2 r = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {r.x * scale.x, r.y * scale.x, -r.y * scale.y, r.x * scale.y, position.x, position.y};
  }

  bool operator==(const Matrix&) const = default;
  /// The map that applies `m` first and this one second.
  constexpr Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  constexpr float Determinant() const { return a * d - b * c; }
  /// A map that flattens the plane has no inverse; the identity stands in for it.
  constexpr Matrix Inverse() const {
    const float k = Determinant();
    if (k == 0) return {};
    return {d / k, -b / k, -c / k, a / k, (c * f - d * e) / k, (b * e - a * f) / k};
  }
  /// How much the map stretches each axis.
  Vec2 Stretch() const { return {Vec2{a, b}.Length(), Vec2{c, d}.Length()}; }
  /// The smallest axis-aligned rectangle around the image of `r`.
  Rect Bounds(const Rect& r) const {
    return Rect::Around(*this * r.Center(), {std::abs(a * r.width) + std::abs(c * r.height),
                                             std::abs(b * r.width) + std::abs(d * r.height)});
  }
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tarovin
