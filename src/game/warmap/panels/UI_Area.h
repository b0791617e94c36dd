#pragma once

#include "engine/ui/Image.h"

ENUMERATION(DisappearType, (Null, 0), (Dissolve, 1), (Fade, 2));

// One area of the war map, named by its key "row-column". Its image is the ground; "Env_img" is tagged "Hill" where
// it cannot be entered, "Mask_img" is its cloud and "ClickArea" takes its taps.
class UI_Area : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetAreaBg(const std::string& id);

    // How its images go when they are taken away.
    DisappearType disappearType = DisappearType::Null;
    Ref<Image> sign_img;
};

// An area's cloud. It fades out when the area is uncovered, and cannot be tapped through until it has gone.
class UI_Mask : public Component {
public:
    void Fields(FieldList& fields) override;

    // True shows it at once; false fades it out and hides it.
    void UpdateMaskImageShow(bool b);

    float duration = 0.5f;
};

// Takes the taps on its area, and walks the avatar there. It reaches over the corners of its hexagon, so that no tap
// falls between areas; a tap goes to the area of the marker whose picture it lands on, or else to the area whose
// centre is nearest.
class UI_ClickArea : public Component {
public:
    void OnCreate() override;
    // At a point of the map's content.
    void OnPointerClick(Vec2 point);
};
