/*
 * Builds facets from a recipe's tree of shapes. `Group` and `Shape` call each other down to the
 * solids, passing along a finish that inner shapes may override, and each level places, repeats
 * and mirrors what came from below. Corners stay relative to their joints until `BuildShapes` adds
 * the joints' positions at the very end.
 */
#include "pipeline/models/Shapes.h"

#include <glm/matrix.hpp>

#include "pipeline/models/Noise.h"
#include "pipeline/models/Solids.h"

namespace pipeline {

using namespace engine;

namespace {

class ShapeBuilder {
public:
    ShapeBuilder(const Skeleton& skeleton, Palette& palette) : m_skeleton(skeleton), m_palette(palette) {}

    Facets Group(const Value& shapes, const Finish& finish) {
        Facets all;
        for (const Value& shape : shapes.AsList()) {
            const Facets facets = Shape(shape, Inherit(shape, finish));
            all.insert(all.end(), facets.begin(), facets.end());
        }
        return all;
    }

private:
    // The finish comes in by value, so what a shape changes reaches its children but not its
    // siblings.
    Finish Inherit(const Value& shape, Finish finish) {
        if (const Value* joint = shape.Find("on")) finish.joint = m_skeleton.Require(*joint);
        if (const Value* color = shape.Find("color")) finish.ramp = m_palette.Ramp(*color);
        finish.glow = shape.Get("glow", finish.glow).AsFloat();
        finish.speckle = shape.Get("speckle", finish.speckle).AsFloat();
        return finish;
    }

    Facets Shape(const Value& shape, const Finish& finish) {
        shape.AllowOnly({"group", "lathe", "ball",   "box",    "tube",    "plate", "on",     "color", "glow", "speckle",
                         "at",    "turn",  "scale",  "mirror", "around",  "sides", "bands",  "arc",   "open", "stripes",
                         "taper", "bevel", "squash", "depth",  "through", "edge",  "jitter", "seed",  "name"});
        Facets facets = shape.Find("group") ? Group(shape.At("group"), finish) : Solid(shape, finish);
        Transform(facets, ComposePose(shape.Get("at", 0).AsVec3(), FromEuler(shape.Get("turn", 0).AsVec3()),
                                      shape.Get("scale", 1).AsVec3(1)));
        // Repeats go around the parent's y axis, after the shape is placed: at [1, 0, 0], an
        // `around` of 4 makes a ring of radius 1. A mirror then doubles the whole ring.
        RepeatAround(facets, shape.Get("around", 1).AsInt());
        if (shape.Get("mirror", false).AsBool()) AddMirrorImage(facets);
        return facets;
    }

    Facets Solid(const Value& shape, const Finish& finish) {
        Facets facets = BuildSolid(shape, finish, m_skeleton, m_palette);
        // A speckle of 0.035 gives tones from 0.93 to 1. The factor 0.05 shrinks the normal to
        // about 25 of `Speckle`'s steps per axis, so small differences in facing mostly round
        // away.
        for (Facet& facet : facets) {
            // By the way it faces, so that the two halves of a flat side match and share their corners.
            const float tone = 1 - finish.speckle * (1 + Speckle(Normalized(facet.Cross()) * 0.05f, 0));
            for (Corner& corner : facet.corners) {
                corner.tint = Vec3(tone);
                corner.glow = finish.glow;
            }
        }
        return facets;
    }

    static void RepeatAround(Facets& facets, int count) {
        // The copies are taken from the first one, since `facets` grows in the loop. A count of 1
        // or less adds nothing.
        const Facets first = facets;
        for (int i = 1; i < count; ++i) {
            Facets copy = first;
            Transform(copy, ComposePose({}, AroundAxis(kUp, 360.0f * i / count), Vec3(1)));
            facets.insert(facets.end(), copy.begin(), copy.end());
        }
    }

    void AddMirrorImage(Facets& facets) const {
        Facets image = facets;
        Transform(image, ComposePose({}, kNoRotation, {-1, 1, 1}));
        for (Facet& facet : image) {
            // Moves the image to the opposite joint, so that a shape on a right limb also gives
            // the left one.
            for (Corner& corner : facet.corners) corner.joint = m_skeleton.TwinOf(corner.joint);
            facets.push_back(facet);
        }
    }

    const Skeleton& m_skeleton;
    Palette& m_palette;
};

}  // namespace

Facets BuildShapes(const Value& shapes, const Skeleton& skeleton, Palette& palette) {
    // Scenery is plain unless it asks, since facets of one tone share their corners in the file.
    const Finish finish{.speckle = skeleton.Joints().empty() ? 0 : 0.035f};
    Facets facets = ShapeBuilder(skeleton, palette).Group(shapes, finish);
    for (Facet& facet : facets) {
        // This has to follow the mirroring, which may have changed a corner's joint. A corner at x
        // = 0.1 on a joint at 0.3 ends at 0.4, and its image at -0.4 if the twin stands at -0.3.
        for (Corner& corner : facet.corners) corner.position += skeleton.PositionOf(corner.joint);
    }
    return facets;
}

void Transform(Facets& facets, const Mat4& matrix) {
    // A mirroring matrix turns triangles inside out, so they are flipped back. A scale of [-1, 1,
    // 1] does this, but [-1, -1, 1] is just a half turn and needs no flip.
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) corner.position = matrix * Vec4(corner.position, 1);
        if (mirrors) facet.Flip();
    }
}

}  // namespace pipeline
