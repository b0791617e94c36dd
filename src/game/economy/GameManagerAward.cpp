// The icons that fly from a claimed reward to its counter.

#include "engine/platform/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/economy/GameManager.h"
#include "game/ui/effects/IconFlight.h"

namespace {

// In world units.
constexpr Vec3 hop{0, 2, 0}, settle{0, 1, 0};

// Drawn anew at each call: 0.5 gives a value between 0.4 and 0.6, so icons sent together do not
// move in step.
float Roughly(float seconds)
{
    return Random::Range(seconds - 0.1f, seconds + 0.1f);
}

// A point of the unit ball, seen from the front.
Vec3 Scatter()
{
    // Points in the corners of the cube are drawn again; about half the draws fall inside the
    // ball. Depth is dropped only after that test, so the points lie denser near the middle than
    // at the rim.
    while (true) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1)
            return {point.x, point.y, 0};
    }
}

// Serves both forms: `send` adds the path of one icon to the flight. It is not kept after the
// return, so the callers' lambdas may capture their arguments by reference.
void Launch(Node* parent, std::string_view prefabName, int siblingIndex, int num, Action callback, bool autoSetState,
            const std::function<void(const IconFlight&, Node& icon)>& send)
{
    // Comes before InCliam is set, as without a canvas there is no flight to clear it.
    if (!Canvas::Current())
        return;
    GameManager::Instance().InCliam = true;
    // The flag falls after the callback, which therefore still sees InCliam set. Without
    // `autoSetState` the caller has to clear it.
    const IconFlight flight([callback = std::move(callback), autoSetState] {
        if (callback)
            Guarded("award", callback);
        if (autoSetState)
            GameManager::Instance().InCliam = false;
    });
    flight.sequence.SetEase(Ease::OutSine);

    for (int i = 0; i < num; ++i) {
        const Ref<Node> icon = Templates::Instantiate(prefabName, parent);
        if (!icon)
            return Log::Error("there is no template \"{}\"", prefabName);
        if (siblingIndex != -1)
            icon->SetSiblingIndex(siblingIndex);
        send(flight, *icon);
    }
}

} // namespace

void GameManager::ShowAwardEffect(Vec3 startPos, Vec3 targetPos, Ref<Node> parent, std::string_view prefabName,
                                  int siblingIndex, int num, Action callback, float duration, bool autoSetState)
{
    const auto send = [&](const IconFlight& flight, Node& icon) {
        const IconFlight::Leg burst{startPos + Scatter(), Roughly(duration), Ease::OutQuad};
        // With a duration of 0.5 the burst takes 0.4 to 0.6 seconds and this leg 0.8 to 1.2, so
        // the arrivals are spread out.
        const IconFlight::Leg home{targetPos, Random::Range(duration + 0.3f, duration + 0.7f), Ease::InOutSine};
        flight.Add(icon, startPos, burst, home, [&icon] { icon.Destroy(); });
    };
    Launch(parent.Get(), prefabName, siblingIndex, num, std::move(callback), autoSetState, send);
}

void GameManager::ShowAwardEffect_TargetPos(Vec3 startPos, Vec3 targetPos, Ref<Node> parent,
                                            std::string_view prefabName, int siblingIndex, int num, Action callback,
                                            float duration, bool autoSetState)
{
    const auto send = [&](const IconFlight& flight, Node& icon) {
        // One draw times the whole path: 0.6 means 0.6 seconds up, 0.6 to the target and 0.3 for
        // the last rise.
        const float seconds = Roughly(duration);
        const auto floatAway = [&icon, targetPos, seconds] {
            const Tween rise = Tween::Move(icon, targetPos + settle, seconds / 2).SetEase(Ease::OutSine).RealTime();
            rise.OnEnd(&icon, [&icon] { icon.Destroy(); });
        };
        flight.Add(icon, startPos, {startPos + hop, seconds, Ease::OutQuad}, {targetPos, seconds, Ease::Linear},
                   floatAway);
    };
    Launch(parent.Get(), prefabName, siblingIndex, num, std::move(callback), autoSetState, send);
}
