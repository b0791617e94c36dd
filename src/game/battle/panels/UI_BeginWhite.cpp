/*
 * Fades an image in and out by the real clock, then hides the node.
 */
#include "game/battle/panels/UI_BeginWhite.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UI_BeginWhite);

void UI_BeginWhite::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(image);
}

void UI_BeginWhite::Begin(float seconds)
{
    s_time = Time::RealNow();
    totalTime = seconds;
    image->SetAlpha(0);
    SetActive(true);
    Log::Info("begin");
}

void UI_BeginWhite::Update()
{
    const float elapsed = float(Time::RealNow() - s_time);
    // Over 2 seconds alpha is 0.5 at 0.5, 1 at 1 and 0.5 at 1.5; a duration of 0 never reaches the
    // division.
    if (elapsed < totalTime)
        image->SetAlpha(1 - std::abs(2 * elapsed / totalTime - 1));
    else
        End();
}
