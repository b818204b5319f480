#pragma once

#include "engine/core/DataAsset.h"
#include "engine/math/Vec3.h"

namespace reelbay {

// World corners of the camera's view. Every border of the sea is a multiple of RightTop():
// x is half the visible width (W), y half the visible height (H); the camera sits on the
// world origin, so BottomLeft() is (-W, -H).
class CameraWorldspaceCoordinates : public DataAsset {
public:
    Vec3 BottomLeft() const { return bottomLeft; }
    void SetBottomLeft(const Vec3& value) { bottomLeft = value; }
    Vec3 RightTop() const { return rightTop; }
    void SetRightTop(const Vec3& value) { rightTop = value; }

private:
    Vec3 bottomLeft;
    Vec3 rightTop;
};

} // namespace reelbay
