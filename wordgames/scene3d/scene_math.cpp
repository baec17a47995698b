// SPDX-License-Identifier: GPL-3.0-or-later
// Paths between waypoints and the scene clock.
#include "wordgames/scene3d/scene_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace scene3d {

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, double f)
{
    // f = 0 gives a and f = 1 gives b. PointOnPath passes values of f within [0, 1).
    auto mix = [f](float u, float v) { return float(u + (v - u) * f); };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}

double SteadySeconds()
{
    using namespace std::chrono;
    // Only differences between readings are used, so the steady clock's epoch does not matter.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Waypoint PointOnPath(const std::vector<Waypoint> &path, double time)
{
    // An empty path gives a default waypoint: time 0 and all coordinates 0.
    if (path.empty())
        return {};
    if (time <= path.front().time)
        return path.front();
    // upper_bound finds the first waypoint strictly later than time. For example, with times 0, 1,
    // 3 and time 2, from is at 1, to is at 3 and f = 0.5. Because to is strictly later and from is
    // not, to.time - from.time is always positive.
    const auto after = std::upper_bound(path.begin(), path.end(), time,
                                        [](double t, const Waypoint &w) { return t < w.time; });
    if (after == path.end())
        return path.back();
    const Waypoint &from = *(after - 1), &to = *after;
    const double f = (time - from.time) / (to.time - from.time);
    return {time, Lerp(from.position, to.position, f), Lerp(from.rotation, to.rotation, f)};
}

// NaN marks that there has been no real reading yet.
SceneClock::SceneClock() : realTime(SteadySeconds), lastReal_(std::numeric_limits<double>::quiet_NaN()) {}

double SceneClock::Advance()
{
    // A stopped clock reports a zero step.
    lastStep_ = 0;
    if (running_) {
        const double real = realTime();
        if (std::isnan(lastReal_))
            lastReal_ = real; // the first advance starts the count
        // A real clock that goes back (or a test that rewinds it) never
        // makes the scene go back.
        lastStep_ = std::max(0.0, real - lastReal_);
        lastReal_ = real;
        now_ += lastStep_;
    }
    return now_;
}

void SceneClock::Stop()
{
    if (!running_)
        return;
    // The time up to the stop is counted before the clock stops.
    Advance();
    running_ = false;
}

void SceneClock::Start()
{
    if (running_)
        return;
    running_ = true;
    // Taking a fresh real reading here keeps the paused interval out of the next step.
    lastReal_ = realTime();
}

Vec3 FramingEye(const Framing &f, double aspect)
{
    // slope is the tangent of half the vertical field of view; a 90° field gives a slope of 1.
    const double slope = std::tan(f.fieldOfViewDegrees * 3.14159265358979 / 360.0);
    // The aspect is kept at least 1e-3 so the division below cannot be by zero.
    aspect = std::max(aspect, 1e-3);
    const double halfWidth = (f.right - f.left) / 2.0, halfHeight = (f.top - f.bottom) / 2.0;
    // The distance is the largest of the preferred distance and the distances needed for the half
    // height and half width to fit. For example, a 90° field, aspect 2, rectangle 10 by 4 and
    // preferred z 1 give max(1, 2, 2.5) = 2.5.
    const double distance =
        std::max({double(f.preferredEye.z), halfHeight / slope, halfWidth / (slope * aspect)});
    const double seenHalfHeight = distance * slope, seenHalfWidth = seenHalfHeight * aspect;
    // Clamping keeps the whole rectangle in view. Continuing the example, a seen half width of 5
    // with left 0 and right 10 pins x to 5.
    const double x =
        std::min(std::max(double(f.preferredEye.x), f.right - seenHalfWidth), f.left + seenHalfWidth);
    const double y =
        std::min(std::max(double(f.preferredEye.y), f.top - seenHalfHeight), f.bottom + seenHalfHeight);
    return {float(x), float(y), float(distance)};
}

} // namespace scene3d
