/*
 * Fills the card's widgets from the giant's configuration, with its maximum star count deciding
 * frame, badge and plate.
 */
#include "game/cards/panels/GiantCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUtils.h"
#include "game/ui/LocalizationtText.h"

REGISTER_COMPONENT(GiantCard);

void GiantCard::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(headIcon_img, cardFrame_img, rarity_img, plate_img, name_txt, starFrame, grand, plates);
}

void GiantCard::Show(std::string_view giantId, int star)
{
    const GiantConfig& giant = CardUtils::GetGiant(giantId);
    const int maxStar = giant.maxStar;
    headIcon_img->SetSprite(CardUtils::GetSprite(giantId));
    cardFrame_img->SetSprite(grand ? CardUtils::GetCardDetailFrame(maxStar) : CardUtils::GetCardFrame(maxStar));
    rarity_img->SetSprite(CardUtils::GetCardRarity(maxStar));
    // The plates are listed from the lowest maximum star count up, so a giant at that lowest count
    // takes plate 0 and one with a star more takes plate 1.
    plate_img->SetSprite(plates.at(maxStar - CardConfig::lowestMaxStar));
    BindWord(*name_txt, giant.name);
    starFrame->Show(star, maxStar);
    starFrame->SetActive(star > 0);
}
