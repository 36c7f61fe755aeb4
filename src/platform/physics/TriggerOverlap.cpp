/*
 * Tests boxes and spheres at given poses for overlap with real depth, so contact at distance zero
 * counts as none. Callers ask handles() first, because overlap() treats whatever is not a box as a
 * sphere and downcasts without a check. It then picks a test by shape pair: separating axes for
 * two boxes, centre distance for two spheres, closest point for a mix. Nothing is stored between
 * calls.
 */
#include "platform/physics/TriggerOverlap.h"

#include <cmath>

namespace plat {
namespace {

bool simple(int type) { return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE; }

btVector3 halfExtents(const btCollisionShape& s) {
    return static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
}
btScalar radius(const btCollisionShape& s) { return static_cast<const btSphereShape&>(s).getRadius(); }

// Separating axes of two oriented boxes: the 3 + 3 face normals and the 9 edge crosses.
bool boxBox(const btVector3& ha, const btTransform& ta, const btVector3& hb, const btTransform& tb) {
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    btVector3 d = tb.getOrigin() - ta.getOrigin();
    btScalar R[3][3], AbsR[3][3], AbsE[3][3], t[3];
    // Parallel edges make near-zero cross products: a small epsilon keeps those
    // axes from separating falsely (face axes stay exact, so touching faces do not count).
    const btScalar eps = btScalar(1e-6);
    // Moves the problem into A's frame: R[i][j] is the part of B's axis j along A's axis i, and t
    // is the offset between the centres along A's axes.
    for (int i = 0; i < 3; ++i) {
        btVector3 ai = A.getColumn(i);
        t[i] = ai.dot(d);
        for (int j = 0; j < 3; ++j) {
            R[i][j] = ai.dot(B.getColumn(j));
            AbsR[i][j] = std::abs(R[i][j]);
            AbsE[i][j] = AbsR[i][j] + eps;
        }
    }
    for (int i = 0; i < 3; ++i) {
        btScalar rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        // Two aligned boxes with half extents of 0.5 and centres 1 apart on x give 1 >= 0.5 + 0.5,
        // so they merely touch and count as separate.
        if (std::abs(t[i]) >= ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        btScalar ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        btScalar tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(tj) >= ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar ra = ha[i1] * AbsE[i2][j] + ha[i2] * AbsE[i1][j];
            btScalar rb = hb[j1] * AbsE[i][j2] + hb[j2] * AbsE[i][j1];
            btScalar tl = std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (tl >= ra + rb) return false;
        }
    }
    return true;
}

bool sphereBox(btScalar r, const btTransform& ts, const btVector3& h, const btTransform& tb) {
    btVector3 c = tb.invXform(ts.getOrigin());
    // The closest point of the box is the centre clamped to its extents. A centre inside the box
    // clamps to itself, so the distance is 0 and any positive radius overlaps.
    btVector3 q(btClamped(c.x(), -h.x(), h.x()), btClamped(c.y(), -h.y(), h.y()), btClamped(c.z(), -h.z(), h.z()));
    return (c - q).length2() < r * r;
}

}  // namespace

bool TriggerOverlap::handles(const btCollisionShape& a, const btCollisionShape& b) noexcept {
    return simple(a.getShapeType()) && simple(b.getShapeType());
}

bool TriggerOverlap::overlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                             const btTransform& tb) noexcept {
    bool aBox = a.getShapeType() == BOX_SHAPE_PROXYTYPE, bBox = b.getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (aBox && bBox) return boxBox(halfExtents(a), ta, halfExtents(b), tb);
    if (!aBox && !bBox) {
        btScalar r = radius(a) + radius(b);
        return (tb.getOrigin() - ta.getOrigin()).length2() < r * r;
    }
    if (aBox) return sphereBox(radius(b), tb, halfExtents(a), ta);
    return sphereBox(radius(a), ta, halfExtents(b), tb);
}

}  // namespace plat
