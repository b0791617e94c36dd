#pragma once

#include "game/cards/panels/StarRow.h"

class Image;
class Text;

// The face of a giant's card, wherever one is shown: picture, frame, badge, name and stars. Its template is
// Kit/GiantCard.
class GiantCard : public Component {
public:
    void Fields(FieldList& fields) override;

    // With this many of its stars lit. 0 leaves the stars out.
    void Show(std::string_view giantId, int star = 0);

    Ref<Image> headIcon_img, cardFrame_img, rarity_img, plate_img;
    Ref<Text> name_txt;
    Ref<StarRow> starFrame;

private:
    bool grand = false;
    // From R to SSSR.
    std::vector<Sprite> plates;
};
