/*
 * Finds the nearest triangle a ray hits by walking nested boxes stored in one flat array. The
 * constructor reorders the triangles while it grows the tree, so that each branch covers an
 * unbroken run of them. Intersect then goes through the array once from front to back, testing
 * triangles only in leaves whose box the ray meets.
 */
#include "engine/collision/TriangleTree.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint32_t kLeafSize = 4;
/// Keeps rounding from letting a ray slip between two triangles that share an edge.
constexpr float kOverlap = 1e-4f;

// Solves for the weights of the two sides, x and y, and for the distance z. With corners (0,0,0),
// (1,0,0), (0,1,0) and a ray from (0.25,0.25,1) along (0,0,-1) it finds 0.25, 0.25 and 1. Dividing
// by the signed determinant lets either face be hit.
std::optional<float> IntersectTriangle(const Triangle& triangle, const Ray& ray, float length) {
    const Vec3 side1 = triangle[1] - triangle[0], side2 = triangle[2] - triangle[0];
    const Vec3 across = glm::cross(ray.direction, side2);
    const float determinant = glm::dot(side1, across);
    if (determinant == 0) return std::nullopt;

    const Vec3 offset = ray.origin - triangle[0], turned = glm::cross(offset, side1);
    const Vec3 found =
        Vec3(glm::dot(offset, across), glm::dot(ray.direction, turned), glm::dot(side2, turned)) / determinant;
    const bool inside = found.x >= -kOverlap && found.y >= -kOverlap && found.x + found.y <= 1 + kOverlap;
    return inside && found.z >= 0 && found.z <= length ? std::optional(found.z) : std::nullopt;
}

}  // namespace

std::optional<Vec2> StretchInside(const Bounds& box, const Ray& ray, float length) {
    Vec2 stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
        // A ray parallel to these two sides would divide by zero; it only has to start between
        // them.
        if (ray.direction[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        const float first = low / ray.direction[axis], second = high / ray.direction[axis];
        stretch = {std::max(stretch.x, std::min(first, second)), std::min(stretch.y, std::max(first, second))};
    }
    return stretch.x <= stretch.y ? std::optional(stretch) : std::nullopt;
}

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : m_triangles(std::move(triangles)) {
    if (!m_triangles.empty()) Grow(0, static_cast<uint32_t>(m_triangles.size()));
}

void TriangleTree::Grow(uint32_t first, uint32_t count) {
    const auto begin = m_triangles.begin() + first;
    Bounds box{(*begin)[0], (*begin)[0]};
    for (auto triangle = begin; triangle != begin + count; ++triangle)
        for (const Vec3& corner : *triangle) box.Include(corner);

    // Kept as an index because the calls to Grow below add branches and may move the array.
    const size_t index = m_branches.size();
    m_branches.push_back({{box.min - kOverlap, box.max + kOverlap}, first, count <= kLeafSize ? count : 0});
    if (count > kLeafSize) {
        const Vec3 extent = box.Extent();
        const int axis = extent.x >= std::max(extent.y, extent.z) ? 0 : extent.y > extent.z ? 1 : 2;
        const auto middleOf = [axis](const Triangle& t) { return t[0][axis] + t[1][axis] + t[2][axis]; };
        std::ranges::nth_element(begin, begin + count / 2, begin + count, {}, middleOf);
        Grow(first, count / 2);
        Grow(first + count / 2, count - count / 2);
    }
    // Both halves are in place now, so the next branch added is the first outside this one. With
    // 10 triangles the left half is branch 1, its leaves are 2 and 3, and its skip is 4.
    m_branches[index].skip = static_cast<uint32_t>(m_branches.size());
}

std::optional<float> TriangleTree::Intersect(const Ray& ray, float length) const {
    std::optional<float> nearest;
    for (size_t index = 0; index < m_branches.size();) {
        const Branch& branch = m_branches[index];
        if (!StretchInside(branch.box, ray, length)) {
            index = branch.skip;
            continue;
        }
        // Inner branches have a count of 0 and go straight on to their first child. Each hit
        // shortens the ray, so a later one is at least as near and boxes beyond it are missed.
        for (uint32_t i = branch.first; i < branch.first + branch.count; ++i)
            if (const auto distance = IntersectTriangle(m_triangles[i], ray, length)) nearest = length = *distance;
        ++index;
    }
    return nearest;
}

}  // namespace engine
