#include "game/warmap/panels/UI_Food.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UI_Food);

void UI_Food::Fields(FieldList& fields)
{
    FIELDS(sprite, cutdown_txt, InFarm, IsGrowup, BeginCutdown);
}

void UI_Food::Growup()
{
    IsGrowup = true;
}

void UI_Food::InitSprite()
{
    IsGrowup = false;
}

void UI_Food::HideFrame() {}

void UI_Food::Update() {}
