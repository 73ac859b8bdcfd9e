/*
 * Drives buttons, a toggle, scroll views and a text field with pointer and keyboard events and
 * checks what each control makes of them. The fixture loads one scene for each test and counts the
 * clicks of its Buy button. Send pushes a batch of events and runs one Step, after which the tests
 * look at the controls. Two tests load a further scene beside the fixture's own.
 */
#include <gtest/gtest.h>

#include "engine/display/display.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace Engine {
namespace {

class ControlsTest : public testing::Test, public Testing::TestWorld {
protected:
    ControlsTest() {
        // The members below are set up before this body runs, so Root already holds the scene.
        _clicked = Root.Find("List/Rows/Buy")->GetComponent<Button>()->OnClick().Connect([this] { ++Clicks; });
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) World.System<Input>().Push(event);
        Step();
    }
    void Drag(Vector2 from, Vector2 to) { Send({PointerPressed{from}, PointerMoved{to}, PointerReleased{to}}); }
    // Reads the count and puts it back to zero, so that the next tap starts afresh. Clicks left
    // over from an earlier Send would be counted in.
    int ClicksOfATapAt(Vector2 point) {
        Drag(point, point);
        return std::exchange(Clicks, 0);
    }

    // The middle of Buy: the list is 200 high and Buy fills its upper half, from y = 100 to 200.
    static constexpr Vector2 kBuy{100, 150};

    // Rows is 100 + 300 = 400 high in a view of 200, so it can scroll by 200, and at first only
    // the top 100 of Mute show.
    Node& Root = LoadScene(R"({"Canvas": {}, "CanvasGroup": {}, "children": [
        {"name": "Dim", "active": false, "Canvas": {"overrideSorting": true, "order": 1}, "Image": {}},
        {"name": "List", "RectTransform": {"anchor": "BottomLeft", "size": [200, 200], "clip": true},
         "ScrollView": {"content": "Rows"}, "children": [
            {"name": "Rows", "RectTransform": {"anchor": "TopEdge"}, "Layout": {"direction": "Column"}, "children": [
                {"name": "Buy", "RectTransform": {"size": [200, 100]}, "Button": {}},
                {"name": "Mute", "RectTransform": {"size": [200, 300]}, "Toggle": {}}]}]},
        {"name": "Name", "RectTransform": {"anchor": "BottomRight", "size": [300, 60]},
         "TextInput": {"label": "Label", "maxLength": 5}, "children": [{"name": "Label", "Text": {}}]}]})");
    int Clicks = 0;

private:
    Base::Connection _clicked;
};

TEST_F(ControlsTest, ButtonIsClickedOnlyWhenItIsUsableAndInFront) {
    EXPECT_EQ(ClicksOfATapAt(kBuy), 1);

    Send({PointerPressed{kBuy}, PointerReleased{{600, 600}}});
    EXPECT_EQ(Clicks, 0) << "released elsewhere";

    // The lock sits on the group of the root, yet it reaches Buy deep inside the list.
    Find<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(ClicksOfATapAt(kBuy), 0);
    Find<CanvasGroup>().SetInteractable(true);

    Root.Find("Dim")->SetActive(true);
    EXPECT_EQ(ClicksOfATapAt(kBuy), 0) << "the dimmer comes first in the file, but is sorted above";
}

TEST_F(ControlsTest, EveryButtonOfTheKitLooksOutOfUseWhileLockedAndCannotBePressed) {
    Display display(World, {.OffScreen = true});
    const Pixel paper{0xF4, 0xE6, 0xC8, 0xFF};
    for (const char* kind :
         {"button_green", "button_blue", "button_gold", "button_red", "button_wood", "button_grey", "icon_button"}) {
        SCOPED_TRACE(kind);
        // The image has the colour of paper, so what differs from paper in the picture comes from
        // the button. Doubled braces come out of fmt::format as single ones.
        Node& root = LoadScene(fmt::format(R"({{"Canvas": {{"order": 5}}, "Image": {{"color": "#F4E6C8"}}, "children": [
            {{"name": "Button", "template": "templates/ui/{}.json"}}]}})",
                                           kind));
        auto& button = *root.Find("Button")->GetComponent<Button>();
        Step();
        const Rect area = RectTransform::Of(button.GetNode()).ScreenRect();
        // How far, on average, what the button's rectangle shows stands out from the paper behind it.
        const auto contrast = [&] {
            Step();
            const Bitmap picture = display.Capture();
            double sum = 0;
            int count = 0;
            // Screen y runs upwards and picture rows downwards: in the 720 high window, a button
            // from y = 300 to 400 covers rows 320 to 419.
            for (int y = static_cast<int>(720 - area.Max.y); y < static_cast<int>(720 - area.Min.y); ++y) {
                for (int x = static_cast<int>(area.Min.x); x < static_cast<int>(area.Max.x); ++x, ++count) {
                    const Pixel pixel = picture.At(x, y);
                    sum += std::abs(pixel.R - paper.R) + std::abs(pixel.G - paper.G) + std::abs(pixel.B - paper.B);
                }
            }
            return sum / count;
        };
        const double usable = contrast();
        button.SetInteractable(false);
        // A button that stood out by 200 must now stand out by less than 150.
        EXPECT_LT(contrast(), 0.75 * usable);

        const Vector2 centre = area.Center();
        // The press gets a Step of its own, so that IsPressed is read while the pointer is still
        // down.
        Send({PointerPressed{centre}});
        EXPECT_FALSE(button.IsPressed());
        Send({PointerReleased{centre}});
        UnloadScene(root);
    }
}

TEST_F(ControlsTest, DragOnAButtonScrollsItsListAndWhatIsClippedCannotBeTapped) {
    // The list can move by 200 at most, so a drag of 500 takes it to its end, where the normalized
    // position is 0.
    Drag(kBuy, kBuy + Vector2(0, 500));

    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Find<ScrollView>().NormalizedPosition().y, 0);
    // Buy now spans y = 300 to 400. This tap at y = 350 would hit it if the list did not cut off
    // what lies above 200.
    EXPECT_EQ(ClicksOfATapAt(kBuy + Vector2(0, 200)), 0);
    // Mute has moved up to y = 0 to 300 and lies where Buy was, so this tap switches the toggle.
    ClicksOfATapAt(kBuy);
    EXPECT_TRUE(Find<Toggle>().IsOn());
}

TEST_F(ControlsTest, ACentredListStandsInTheMiddleUntilItOutgrowsItsView) {
    Node& shelf = LoadScene(R"({"Canvas": {}, "children": [
        {"name": "Shelf", "RectTransform": {"anchor": "BottomLeft", "size": [400, 100]},
         "ScrollView": {"content": "Cards", "direction": "Horizontal", "centred": true}, "children": [
            {"name": "Cards", "RectTransform": {"anchor": "LeftEdge"}, "Layout": {}, "children": [
                {"name": "First", "RectTransform": {"size": [100, 100]}},
                {"name": "Wide", "active": false, "RectTransform": {"size": [500, 100]}}]}]}]})");
    const auto left = [&] {
        return shelf.Find("Shelf/Cards/First")->GetComponent<RectTransform>()->ScreenRect().Min.x;
    };
    Step();
    // (400 - 100) / 2 = 150, as the inactive card takes no room.
    EXPECT_FLOAT_EQ(left(), 150);

    // 100 + 500 = 600 is wider than the view of 400. Centring would put the first card at -100,
    // out of view, so the row starts at the left edge instead.
    shelf.Find("Shelf/Cards/Wide")->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(left(), 0);
}

TEST_F(ControlsTest, TextInputEditsWholeLettersAndKeepsItsKeysToItself) {
    // The field has not been tapped yet, so this text does not reach it.
    Send({TextTyped{"lost"}});
    ClicksOfATapAt({1200, 30});
    // Five letters fit, which leaves "Баран". Left and Backspace take out the second "а", and the
    // "o" goes in its place. The limit counts letters and not bytes, as each Cyrillic letter takes
    // two bytes in UTF-8.
    Send({TextTyped{"Бараны"}, KeyPressed{Key::Left}, KeyPressed{Key::Backspace}, TextTyped{"o"}, KeyPressed{Key::W}});

    EXPECT_EQ(Find<TextInput>().GetText(), "Барoн");
    EXPECT_FALSE(World.System<Input>().IsHeld(Key::W));

    // Enter ends the editing, so the W after it in the same batch counts as held.
    Send({KeyPressed{Key::Enter}, KeyPressed{Key::W}});
    EXPECT_TRUE(World.System<Input>().IsHeld(Key::W));
}

TEST_F(ControlsTest, TextInputEditsAsFieldsDoEverywhere) {
    const KeyPressed home{Key::Home}, end{Key::End}, left{Key::Left}, right{Key::Right}, back{Key::Backspace},
        del{Key::Delete}, all{Key::A, /*Control=*/true}, shiftLeft{Key::Left, false, /*Shift=*/true},
        shiftHome{Key::Home, false, true}, shiftEnd{Key::End, false, true};
    const Vector2 field{1130, 30};
    // Each case starts from "Ram" with the caret at its end. With room for five letters, "bling"
    // adds just "bl". A selection is removed before the limit applies, so "Ewe" can still replace
    // a full "Rambl".
    const struct {
        std::vector<InputEvent> Events;
        std::string Text;
    } cases[] = {
        {{TextTyped{"bling"}}, "Rambl"},
        {{all, TextTyped{"Ewe"}}, "Ewe"},
        {{all, back}, ""},
        {{all, del}, ""},
        {{TextTyped{"bl"}, all, TextTyped{"Ewe"}}, "Ewe"},
        {{home, TextTyped{"X"}}, "XRam"},
        {{home, right, TextTyped{"X"}}, "RXam"},
        {{home, end, TextTyped{"X"}}, "RamX"},
        {{left, left, del}, "Rm"},
        {{left, back}, "Rm"},
        {{home, back, end, del}, "Ram"},
        {{all, left, TextTyped{"X"}}, "XRam"},
        {{all, right, TextTyped{"X"}}, "RamX"},
        {{shiftLeft, shiftLeft, TextTyped{"e"}}, "Re"},
        {{shiftHome, TextTyped{"X"}}, "X"},
        {{home, right, shiftEnd, back}, "R"},
        {{KeyPressed{Key::A}, TextTyped{"X"}}, "RamX"},
        {{PointerPressed{field}, PointerReleased{field}, TextTyped{"Ewe"}}, "Ewe"},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        Find<TextInput>().SetText("");
        // Keeps the taps of one round apart in time from those of the next, since the last case
        // turns on two taps that come close together.
        Advance(std::chrono::seconds(1));
        Send({PointerPressed{field}, PointerReleased{field}, TextTyped{"Ram"}});
        for (const InputEvent& event : cases[index].Events) World.System<Input>().Push(event);
        Step();

        EXPECT_EQ(Find<TextInput>().GetText(), cases[index].Text) << "case " << index;
        EXPECT_FALSE(World.System<Input>().IsHeld(Key::A)) << "case " << index;
    }
}

TEST_F(ControlsTest, APressOnALockedControlLeavesTheFocusInTheField) {
    Send({PointerPressed{{1130, 30}}, PointerReleased{{1130, 30}}});
    Find<Button>().SetInteractable(false);
    // The locked button ignores the press and does not take the focus either, so the text typed
    // next still reaches the field.
    ClicksOfATapAt(kBuy);
    Send({TextTyped{"Ram"}});
    EXPECT_EQ(Find<TextInput>().GetText(), "Ram");

    Find<Button>().SetInteractable(true);
    // A usable button does take the focus away, so the "s" no longer reaches the field.
    ClicksOfATapAt(kBuy);
    Send({TextTyped{"s"}});
    EXPECT_EQ(Find<TextInput>().GetText(), "Ram");
}

}  // namespace
}  // namespace Engine
