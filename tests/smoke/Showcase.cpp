// Shows the kit in a real window, for window.sh. It prints where its controls lie, and then what happens to them. Its
// argument is the folder that holds its scene.

#include "driver/ScreenReading.h"
#include "engine/Engine.h"
#include "engine/WindowedRun.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

#include <iostream>

class Showcase : public Component {
public:
    // The scene has to fill all five, since the code below uses them without checking.
    void Fields(FieldList& fields) override { FIELDS(open, btnClose, popup, input, list); }

protected:
    void OnStart() override
    {
        open->onClick.Add(this, [this] { ShowPopup(true); });
        btnClose->onClick.Add(this, [this] { ShowPopup(false); });
        input->onEndEdit.Add(this, [](const std::string& text) { std::cout << "typed " << text << std::endl; });
        // A vertical position near 0 is the end of the list. The line is printed again for every
        // scroll event that stays there.
        list->onScrolled.Add(this, [](Vec2 position) {
            if (position.y < 0.01f)
                std::cout << "scrolled to the end" << std::endl;
        });
        // Printed after the listeners are added, so that a reader who acts on a position finds its
        // control already reporting.
        for (const Component* control : std::initializer_list<Component*>{&*open, &*btnClose, &*input, &*list}) {
            // Flipped vertically, then cut to whole pixels.
            const glm::ivec2 centre(FlipY(Canvas::ScreenRect(control->GetNode()).Center()));
            std::cout << "at " << control->GetNode().name << ' ' << centre.x << ' ' << centre.y << std::endl;
        }
    }

private:
    void ShowPopup(bool shown)
    {
        // Shows or hides first, so the line is printed only once the popup has changed.
        popup->SetActive(shown);
        std::cout << (shown ? "opened" : "closed") << std::endl;
    }

    Ref<Button> open, btnClose;
    Ref<Node> popup;
    Ref<InputField> input;
    Ref<ScrollView> list;
};

REGISTER_COMPONENT(Showcase);

int main(int argc, char** argv)
{
    Engine engine;
    // Without an argument the current folder is used.
    Resources::AddOverrides(argc > 1 ? argv[1] : ".");
    // The scene is loaded from a callback handed to RunInWindow, not before the call.
    RunInWindow(engine, "Warren", "Sprites/App/icon", [] { Scenes::LoadNow("Showcase"); });
}
