/*
 * Turns a one-finger drag into a polyline and tells its listeners when the drag begins and when
 * the line ends. Leaving the strip, a second finger, lifting the finger or a ban all lead to
 * EndLine, and drawing resumes only with a new drag.
 */
#include "game/military/panels/UIDrawLine.h"

#include "engine/platform/Input.h"
#include "engine/ui/Polyline.h"
#include "game/battle/BattleHelper.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UIDrawLine);

void UIDrawLine::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(lineRenderer, RectHeight, drawStep);
}

void UIDrawLine::OnCreate()
{
    FitToCamera();
}

void UIDrawLine::FitToCamera()
{
    GetNode().SetSize(
        {GetNode().Size().x, BattleHelper::GetDrawRatio() * RectHeight * UIMgr::Instance().canvasHeight()});
}

void UIDrawLine::SetCanDrawLine(bool value)
{
    canDrawLine = value;
    if (!value)
        EndLine();
}

void UIDrawLine::EndLine()
{
    // Clearing the flag before the callback means that a second call, even from a listener, does
    // nothing.
    if (!std::exchange(isDrawingLine, false))
        return;
    lineRenderer->SetPoints({});
    onEndDragCB();
}

void UIDrawLine::OnBeginDrag(const PointerEvent&)
{
    EndLine();
    onBeginDragCB();
    // Read after the callback, so a listener may still forbid the line.
    isDrawingLine = canDrawLine;
}

void UIDrawLine::OnDrag(const PointerEvent& event)
{
    if (Input::Touches().size() > 1 || !GetNode().LocalRect().Contains(event.PositionIn(GetNode())))
        EndLine();
    if (!isDrawingLine)
        return;
    const Vec2 point = event.PositionIn(lineRenderer->GetNode());
    std::vector<Vec2> points = lineRenderer->Points();
    if (points.empty() || glm::distance(points.back(), point) >= drawStep) {
        points.push_back(point);
        lineRenderer->SetPoints(points);
    }
}
