#pragma once

#include "engine/ui/Graphic.h"

enum class DisappearType;

// Makes its node's image melt away in patches or fade from its edges, whichever the war-map area above it asks for.
// Tween its numbers to play that. It works on the image's mesh, so it costs no draw call.
class ShaderExtension : public MeshEffect {
public:
    void Fields(FieldList& fields) override;
    void ModifyMesh(UiMesh& mesh) override;

    // From 0, whole, to 1, gone.
    float DissolveValue = 0;
    // How far the fade has come from each edge. At 1 any of them has taken the whole image.
    float leftX = 0, rightX = 0, topY = 0, bottomY = 0;
    // The steepness of the fade: at 1 it is as wide as the image, at 4 a quarter of that.
    float alphaSmooth = 2;

private:
    struct Progress {
        DisappearType type{};
        float dissolved = 0;
        Vec2 fromLow{0}, fromHigh{0};
        float steepness = 0;

        bool HasBegun() const;
        float OpacityAt(Vec2 point, const Rect& bounds) const;
        bool operator==(const Progress&) const = default;
    };

    void LateUpdate() override;

    Progress shown;
};
