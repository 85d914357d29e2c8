/*
 * Checks point containment and copying on the sphere and box shapes. Both tests use bare objects
 * without a battle, and a newly built shape with zero centre and size serves as the state that a
 * refused copy must leave behind.
 */
#include <gtest/gtest.h>

#include "battle/units/Collision.h"

using engine::Vec3;

TEST(Collision, ASphereHoldsItsSurfaceAndABoxHoldsNothing) {
    SphereCollision sphere;
    sphere.m_vCenter = {1, 2, 3};
    sphere.m_fRadius = 2;
    // (1, 2, 5) lies 2 from the centre, (1, 4.01, 3) 2.01, (2.2, 3.2, 3) about 1.7.
    const std::pair<Vec3, bool> points[] = {{{1, 2, 5}, true}, {{1, 4.01f, 3}, false}, {{2.2f, 3.2f, 3}, true}};
    for (const auto& [point, inside] : points)
        EXPECT_EQ(sphere.Contains(point), inside) << point.x << point.y << point.z;

    BoxCollision box;
    box.m_vSize = {10, 10, 10};
    EXPECT_FALSE(box.Contains(box.m_vCenter));
    EXPECT_EQ(box.GetCollisionType(), CT_BOX);
    EXPECT_EQ(sphere.GetCollisionType(), CT_SPHERE);
}

TEST(Collision, SetCopiesOnlyAShapeOfItsOwnKind) {
    SphereCollision sphere, other;
    other.m_vCenter = {4, 0, 0};
    other.m_fRadius = 3;
    BoxCollision box;
    box.m_vCenter = {9, 9, 9};
    box.m_vSize = {1, 2, 3};

    // The mismatched shape comes first, while the sphere is still at its zero state. Taking over
    // just the box's centre would already show as (9, 9, 9).
    sphere.Set(box);
    EXPECT_EQ(sphere.m_vCenter, Vec3(0));
    EXPECT_EQ(sphere.m_fRadius, 0);
    sphere.Set(other);
    EXPECT_EQ(sphere.m_vCenter, Vec3(4, 0, 0));
    EXPECT_EQ(sphere.m_fRadius, 3);

    BoxCollision copy;
    copy.Set(other);
    EXPECT_EQ(copy.m_vSize, Vec3(0));
    copy.Set(box);
    EXPECT_EQ(copy.m_vCenter, Vec3(9, 9, 9));
    EXPECT_EQ(copy.m_vSize, Vec3(1, 2, 3));
}
