/*
 * Rasterises anti-aliased shapes on the CPU from each pixel centre's distance to the shape. A
 * drawing method passes Shade a bounding box and a coverage function; Shade clips the box to the
 * image and hands covered pixels to BlendPixel, which composites into the straight-alpha bytes.
 * Distances are negative inside a shape, and a stroke is the distance to the centre line less half
 * the width. AddGlow works differently: it blurs a premultiplied float copy of the whole picture,
 * so it affects only what was drawn before it is called.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Point = Image::Point;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// One pixel of anti-aliasing: full inside, none half a pixel outside the edge.
float EdgeCoverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects p onto the segment and clamps to its ends, which gives lines their round caps. For a
// (0,0) and b (10,0), the point (3,4) has t 0.3 and distance 4, while (13,4) has t clamped to 1
// and distance 5. A zero-length segment is measured as the point a.
float SegmentDistance(Point p, Point a, Point b) {
  const float abx = b.x - a.x;
  const float aby = b.y - a.y;
  const float apx = p.x - a.x;
  const float apy = p.y - a.y;
  const float lengthSquared = abx * abx + aby * aby;
  const float t = lengthSquared > 0 ? std::clamp((apx * abx + apy * aby) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return Length(apx - abx * t, apy - aby * t);
}

// A polygon edge prepared once per shape, so the per-pixel work has no division or root.
struct Edge {
  float ax, ay, dx, dy, inverseLengthSquared;
};

// The edges of the closed outline, the last point joined back to the first.
std::vector<Edge> EdgesOf(std::span<const Point> poly) {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i];
    // The modulo joins the last point to the first; with two points the same segment appears once
    // in each direction, which leaves the minimum distance unchanged.
    const Point b = poly[(i + 1) % poly.size()];
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Repeated points give a zero-length edge; an inverse of 0 holds t at 0, so the edge acts as a
    // single point instead of dividing by zero.
    edges.push_back({a.x, a.y, dx, dy, lengthSquared > 0 ? 1.0f / lengthSquared : 0.0f});
  }
  return edges;
}

// Stays squared so that callers can compare edges and take one root at the end.
float SquaredDistance(Point p, const Edge& e) {
  const float apx = p.x - e.ax;
  const float apy = p.y - e.ay;
  const float t = std::clamp((apx * e.dx + apy * e.dy) * e.inverseLengthSquared, 0.0f, 1.0f);
  const float x = apx - e.dx * t;
  const float y = apy - e.dy * t;
  return x * x + y * y;
}

// Distance to the polygon's outline, negative inside (even-odd rule).
float PolygonDistance(Point p, std::span<const Edge> edges) {
  // Needs at least one edge; FillPolygon guarantees that by rejecting short point lists.
  float best = SquaredDistance(p, edges.front());
  bool inside = false;
  for (const Edge& e : edges) {
    best = std::min(best, SquaredDistance(p, e));
    const float by = e.ay + e.dy;
    // Counts the edges crossed by a ray from p towards larger x; an odd count means inside.
    // Comparing both ends with the same strict test counts a vertex lying on the ray consistently,
    // and also skips horizontal edges, so e.dy is not zero in the division.
    if ((e.ay > p.y) != (by > p.y) && p.x < e.dx * (p.y - e.ay) / e.dy + e.ax) inside = !inside;
  }
  return inside ? -std::sqrt(best) : std::sqrt(best);
}

// Unsigned, unlike PolygonDistance, so a stroke covers both sides of the outline equally. It also
// needs at least one edge.
float OutlineDistance(Point p, std::span<const Edge> edges) {
  float best = SquaredDistance(p, edges.front());
  for (const Edge& e : edges) best = std::min(best, SquaredDistance(p, e));
  return std::sqrt(best);
}

// Folds the point into one quadrant around the centre and measures from the inner rectangle left
// after shrinking by the radius. For (0,0) to (10,6) with radius 2, the point (10,3) gives qx 2
// and qy -1, so the distance is 0, on the edge; the centre gives -3 and -1, so -3.
float RoundRectDistance(Point p, Point min, Point max, float radius) {
  const float halfW = (max.x - min.x) * 0.5f;
  const float halfH = (max.y - min.y) * 0.5f;
  // A radius above half the shorter side would make the inner rectangle negative, so it is capped
  // there, giving fully rounded ends.
  radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
  const float qx = std::abs(p.x - (min.x + halfW)) - (halfW - radius);
  const float qy = std::abs(p.y - (min.y + halfH)) - (halfH - radius);
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Adding 0.5 before truncation rounds to nearest: 0.5 becomes 128. The clamp keeps the cast within
// a byte's range.
std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Running-sum box blurs of premultiplied RGBA (four floats a pixel), zero beyond the edges.
// Rows blur along each row; columns keep one running sum per column and walk down the rows,
// so both passes read memory in order.
void BlurRows(std::vector<float>& data, int width, int height, int radius, std::vector<float>& line) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    float* row = &data[static_cast<std::size_t>(y) * stride];
    // The row is overwritten as the window moves, so the sums must read from this copy of the
    // original values.
    line.assign(row, row + stride);
    float sum[4] = {0, 0, 0, 0};
    // Starts with the right half of the window for pixel 0; its left half lies beyond the edge and
    // counts as zero.
    for (int i = 0; i <= radius && i < width; ++i) {
      for (int c = 0; c < 4; ++c) sum[c] += line[static_cast<std::size_t>(i) * 4 + c];
    }
    for (int i = 0; i < width; ++i) {
      // After pixel i is written, the window moves on to i + 1: one pixel enters on the right and
      // one leaves on the left. With radius 1, a row of 0, 3, 0 becomes 1, 1, 1. The divisor stays
      // 2 * radius + 1 near the borders, so the picture fades there.
      const int add = i + radius + 1;
      const int remove = i - radius;
      for (int c = 0; c < 4; ++c) {
        row[i * 4 + c] = sum[c] * scale;
        if (add < width) sum[c] += line[static_cast<std::size_t>(add) * 4 + c];
        if (remove >= 0) sum[c] -= line[static_cast<std::size_t>(remove) * 4 + c];
      }
    }
  }
}

void BlurColumns(std::vector<float>& data, int width, int height, int radius, std::vector<float>& source,
                 std::vector<float>& sums) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // Rows leaving the window have already been overwritten in data, so both additions and removals
  // read this unblurred copy.
  source = data;
  sums.assign(stride, 0.0f);
  const auto row = [&](int y) { return &source[static_cast<std::size_t>(y) * stride]; };
  for (int y = 0; y <= radius && y < height; ++y) {
    const float* in = row(y);
    for (std::size_t k = 0; k < stride; ++k) sums[k] += in[k];
  }
  for (int y = 0; y < height; ++y) {
    float* out = &data[static_cast<std::size_t>(y) * stride];
    // Written before the sums move on, so that row y gets the window centred on itself.
    for (std::size_t k = 0; k < stride; ++k) out[k] = sums[k] * scale;
    if (y + radius + 1 < height) {
      const float* in = row(y + radius + 1);
      for (std::size_t k = 0; k < stride; ++k) sums[k] += in[k];
    }
    if (y - radius >= 0) {
      const float* in = row(y - radius);
      for (std::size_t k = 0; k < stride; ++k) sums[k] -= in[k];
    }
  }
}

}  // namespace

// Sizes are clamped first, and the pixel count uses the clamped members, which are declared before
// pixels_ and so initialised before it. Widening to size_t before multiplying avoids int overflow
// on large images.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Rgba Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Four bytes a pixel, row by row: in an image 10 wide, (3, 2) is pixel 23 and starts at byte 92.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Replaces all four channels, alpha included, without blending.
void Image::Set(int x, int y, Rgba colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Image::Fill(Rgba colour) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
    pixels_[i + 3] = colour.a;
  }
}

// Composites one straight-alpha pixel: both colours are weighted by alpha, summed, then divided by
// the resulting alpha. Opaque white at coverage 0.5 over opaque black gives alpha 1 and channels
// of 128. The pointer must be to a pixel inside the image, as no bounds are checked here.
void Image::BlendPixel(std::uint8_t* pixel, Rgba colour, float coverage, Blend blend) {
  // An opaque, fully covered pixel simply replaces what is there, so shape interiors skip the
  // float work.
  if (blend == Blend::Over && colour.a == 255 && coverage >= 1.0f) {
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = 255;
    return;
  }
  const float sa = static_cast<float>(colour.a) / 255.0f * coverage;
  if (sa <= 0) return;
  const float da = static_cast<float>(pixel[3]) / 255.0f;
  // Over keeps what shows through the source; Add keeps all of the destination.
  const float dstWeight = blend == Blend::Over ? da * (1.0f - sa) : da;
  // Add caps alpha at 1 while the colour sum can go past it, and ToByte then clamps each channel.
  // On an opaque channel of 200, a source of 100 at alpha 0.5 gives 250.
  const float outA = blend == Blend::Over ? sa + dstWeight : std::min(1.0f, sa + da);
  // Guards the division below.
  if (outA <= 0) return;
  const float unpremultiply = 1.0f / outA;
  const std::uint8_t src[3] = {colour.r, colour.g, colour.b};
  for (int c = 0; c < 3; ++c) {
    const float premultiplied = (static_cast<float>(src[c]) * sa + static_cast<float>(pixel[c]) * dstWeight) / 255.0f;
    pixel[c] = ToByte(premultiplied * unpremultiply);
  }
  pixel[3] = ToByte(outA);
}

// The coverage function takes a pixel centre and returns 0 to 1; it is called once per pixel, so
// overlapping parts of one shape are not blended twice. The bounds only limit the work, and must
// contain the shape's geometric extent.
template <typename Coverage>
void Image::Shade(float minX, float minY, float maxX, float maxY, Coverage coverage, Rgba colour, Blend blend) {
  // NaN or far-off bounds must not reach the float-to-int casts (undefined beyond int's range).
  if (!(minX <= maxX && minY <= maxY)) return;
  const auto clampX = [this](float v) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(width_))); };
  const auto clampY = [this](float v) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(height_))); };
  // One extra pixel on each side leaves room for the half pixel of anti-aliasing outside the edge.
  // For an empty image the upper limit is -1, so the loops don't run.
  const int x0 = std::max(0, clampX(std::floor(minX)) - 1);
  const int y0 = std::max(0, clampY(std::floor(minY)) - 1);
  const int x1 = std::min(width_ - 1, clampX(std::ceil(maxX)) + 1);
  const int y1 = std::min(height_ - 1, clampY(std::ceil(maxY)) + 1);
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* row = &pixels_[static_cast<std::size_t>(y) * width_ * 4];
    for (int x = x0; x <= x1; ++x) {
      const float amount = coverage(Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (amount > 0) BlendPixel(row + x * 4, colour, amount, blend);
    }
  }
}

// A centre distance less the radius is the signed distance to the edge, so a pixel centre lying
// exactly on the edge gets half coverage.
void Image::FillCircle(Point centre, float radius, Rgba colour, Blend blend) {
  Shade(
      centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
      [&](Point p) { return EdgeCoverage(Length(p.x - centre.x, p.y - centre.y) - radius); }, colour, blend);
}

// The absolute value folds the inside and outside of the circle together, leaving a band of half
// the width on either side of it.
void Image::StrokeCircle(Point centre, float radius, float width, Rgba colour, Blend blend) {
  const float reach = radius + width * 0.5f;
  Shade(
      centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
      [&](Point p) { return EdgeCoverage(std::abs(Length(p.x - centre.x, p.y - centre.y) - radius) - width * 0.5f); },
      colour, blend);
}

// The angles must increase: an arc past the zero angle needs a full turn added to its end, since a
// sweep of zero or less draws nothing. A full turn or more becomes a plain circle, so no cap is
// drawn at a join.
void Image::StrokeArc(Point centre, float radius, float from, float to, float width, Rgba colour, Blend blend) {
  const float sweep = to - from;
  if (sweep >= kTwoPi) {
    StrokeCircle(centre, radius, width, colour, blend);
    return;
  }
  if (sweep <= 0) return;
  // Centres of the round caps, on the middle line of the stroke.
  const Point start{centre.x + std::cos(from) * radius, centre.y + std::sin(from) * radius};
  const Point end{centre.x + std::cos(to) * radius, centre.y + std::sin(to) * radius};
  const float reach = radius + width * 0.5f;
  Shade(
      centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
      [&](Point p) {
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        const float band = std::abs(Length(dx, dy) - radius);
        // Round ends stay inside the ring's band, so anything off the band is uncovered.
        if (band - width * 0.5f >= 0.5f) return 0.0f;
        // Measures the angle forward from the arc's start, brought into one turn because atan2
        // jumps at pi. With from at 3, a point at -3 gives -6, then about 0.28 after adding a
        // turn, so it lies just past the start.
        float angle = std::fmod(std::atan2(dy, dx) - from, kTwoPi);
        if (angle < 0) angle += kTwoPi;
        // Within the sweep the distance is to the circle; outside it, to the nearer end point,
        // which forms the caps.
        const float distance =
            angle <= sweep ? band : std::min(Length(p.x - start.x, p.y - start.y), Length(p.x - end.x, p.y - end.y));
        return EdgeCoverage(distance - width * 0.5f);
      },
      colour, blend);
}

namespace {
// The box round a polygon's points: min x, min y, max x, max y.
std::array<float, 4> BoundsOf(std::span<const Image::Point> points) {
  // Reads the first point unchecked, so callers must test the size before calling.
  std::array<float, 4> b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Image::Point& p : points) {
    b[0] = std::min(b[0], p.x);
    b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x);
    b[3] = std::max(b[3], p.y);
  }
  return b;
}
}  // namespace

void Image::FillPolygon(std::span<const Point> points, Rgba colour, Blend blend) {
  if (points.size() < 3) return;
  const auto [minX, minY, maxX, maxY] = BoundsOf(points);
  // Prepared once here, as the coverage function walks all the edges for each pixel in the box.
  const std::vector<Edge> edges = EdgesOf(points);
  Shade(
      minX, minY, maxX, maxY, [&](Point p) { return EdgeCoverage(PolygonDistance(p, edges)); }, colour, blend);
}

// The nearest edge decides a pixel's coverage, so a translucent outline is blended once at its
// corners. Two points draw a plain segment.
void Image::StrokePolygon(std::span<const Point> points, float width, Rgba colour, Blend blend) {
  if (points.size() < 2) return;
  const float half = width * 0.5f;
  const auto [minX, minY, maxX, maxY] = BoundsOf(points);
  const std::vector<Edge> edges = EdgesOf(points);
  Shade(
      minX - half, minY - half, maxX + half, maxY + half,
      [&](Point p) { return EdgeCoverage(OutlineDistance(p, edges) - half); }, colour, blend);
}

// Equal end points draw a dot as wide as the line.
void Image::DrawLine(Point from, Point to, float width, Rgba colour, Blend blend) {
  const float half = width * 0.5f;
  Shade(
      std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
      std::max(from.y, to.y) + half, [&](Point p) { return EdgeCoverage(SegmentDistance(p, from, to) - half); }, colour,
      blend);
}

// An empty or inverted rectangle draws nothing; the radius is limited in RoundRectDistance.
void Image::FillRoundRect(Point min, Point max, float radius, Rgba colour, Blend blend) {
  if (max.x <= min.x || max.y <= min.y) return;
  Shade(
      min.x, min.y, max.x, max.y, [&](Point p) { return EdgeCoverage(RoundRectDistance(p, min, max, radius)); }, colour,
      blend);
}

// The stroke straddles the outline, so the box grows by half the width on each side.
void Image::StrokeRoundRect(Point min, Point max, float radius, float width, Rgba colour, Blend blend) {
  if (max.x <= min.x || max.y <= min.y) return;
  const float half = width * 0.5f;
  Shade(
      min.x - half, min.y - half, max.x + half, max.y + half,
      [&](Point p) { return EdgeCoverage(std::abs(RoundRectDistance(p, min, max, radius)) - half); }, colour, blend);
}

void Image::RadialGlow(Point centre, float radius, Rgba colour, Blend blend) {
  // Also keeps the division by radius below valid.
  if (radius <= 0) return;
  Shade(
      centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
      [&](Point p) {
        // Squaring the falloff makes it flatten out at the rim: halfway out the coverage is 0.25,
        // and it reaches 0 at the radius without a visible edge.
        const float t = std::min(1.0f, Length(p.x - centre.x, p.y - centre.y) / radius);
        return (1.0f - t) * (1.0f - t);
      },
      colour, blend);
}

void Image::Blit(const Image& source, int x, int y, Blend blend) {
  // A negative offset skips the source rows that would land above the image: y of -3 starts at row
  // 3. Columns work the same way, so the destination index below stays in range.
  for (int sy = std::max(0, -y); sy < source.height_ && sy + y < height_; ++sy) {
    for (int sx = std::max(0, -x); sx < source.width_ && sx + x < width_; ++sx) {
      const Rgba colour = source.At(sx, sy);
      if (colour.a == 0) continue;
      BlendPixel(&pixels_[(static_cast<std::size_t>(sy + y) * width_ + (sx + x)) * 4], colour, 1.0f, blend);
    }
  }
}

void Image::AddGlow(float radius, float strength) {
  if (Empty() || radius < 1 || strength <= 0) return;
  // Three passes each spread by the box radius, so a third of the requested reach is used for
  // each: radius 12 gives boxes of 4 and a halo 12 pixels out.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 3.0f)));
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::vector<float> halo(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const float a = static_cast<float>(pixels_[i * 4 + 3]) / 255.0f;
    // Premultiplied, so the colour stored in transparent pixels has no weight in the blur.
    for (int c = 0; c < 3; ++c) halo[i * 4 + c] = static_cast<float>(pixels_[i * 4 + c]) / 255.0f * a;
    halo[i * 4 + 3] = a;
  }
  // Three box passes each way approximate a Gaussian closely enough for a halo.
  std::vector<float> line, source, sums;
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(halo, width_, height_, box, line);
    BlurColumns(halo, width_, height_, box, source, sums);
  }
  // The halo is complete before any pixel changes, so updates made here can't feed back into it.
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* pixel = &pixels_[i * 4];
    // Opaque pixels hide the halo; where the halo is under half a step of alpha it would
    // round away.
    if (pixel[3] == 255) continue;
    // Strength can push alpha past 1, so it is capped.
    const float ha = std::min(1.0f, halo[i * 4 + 3] * strength);
    if (ha < 0.5f / 255.0f) continue;
    const float sa = static_cast<float>(pixel[3]) / 255.0f;
    // The picture is composited over the halo, which shows only through the remaining
    // transparency. At a picture alpha of 0.5 and a halo alpha of 0.4, the result is 0.7.
    const float outA = sa + ha * (1.0f - sa);
    for (int c = 0; c < 3; ++c) {
      // A premultiplied channel can't exceed its alpha, so after scaling by strength it is capped
      // at the halo's alpha.
      const float haloColour = std::min(ha, halo[i * 4 + c] * strength);
      const float premultiplied = static_cast<float>(pixel[c]) / 255.0f * sa + haloColour * (1.0f - sa);
      // The skip above leaves outA greater than zero here.
      pixel[c] = ToByte(premultiplied / outA);
    }
    pixel[3] = ToByte(outA);
  }
}

}  // namespace engine
