/*
 * Checks the immediate-mode GUI, whose calls are made anew in OnGui each frame and recorded as
 * labels. Painter shows that style and tint reach the record, and Presser that a button reacts to
 * the mouse's release. Step runs the frames, so input set before it is seen by the OnGui calls
 * inside it.
 */
#include "engine/gui/gui.h"

#include "engine/input/input.h"
#include "engine/rendering/screen.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Painter : public Behaviour {
 public:
  static void Describe(TypeInfo& /*type*/) {}

 private:
  void OnGui() override {
    Gui::color = {1, 0, 0, 0.5f};
    // A reference to the skin's own style, so the new size outlasts this call and this frame.
    GuiStyle& style = Gui::Style("caption");
    style.fontSize = 18;
    Gui::Label({1, 2, 3, 4}, "tinted", style);
    Gui::Label({0, 0, 10, 10}, "plain");
  }
};
const Register<Painter> registerPainter{"Draws a label in the GUI pass."};

class GuiTest : public WorldTest {};

TEST_F(GuiTest, GuiRecordsEachFramesLabelsWithTheirStyleAndTint) {
  Spawn<Painter>();
  Step(2);
  // Two frames with two labels each would give four if the list were not emptied.
  ASSERT_EQ(Gui::labels().size(), 2u) << "only the last frame's labels";
  const GuiLabel& tinted = Gui::labels()[0];
  EXPECT_EQ(tinted.text, "tinted");
  EXPECT_EQ(tinted.rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(tinted.color, (Color{1, 0, 0, 0.5f}));
  // The line height is 1.25 times the font size: 18 gives 22.5.
  EXPECT_EQ(tinted.style.lineHeight(), 22.5f);
  EXPECT_EQ(Gui::labels()[1].style.name, "label");
  EXPECT_EQ(Gui::labels()[1].style.lineHeight(), 20);
  EXPECT_EQ(Gui::Style("caption").fontSize, 18) << "a skin's style keeps its changes";
}

class Presser : public Behaviour {
 public:
  int presses = 0;

 private:
  void OnGui() override {
    if (Gui::Button({100, 50, 80, 20}, "Press")) ++presses;
  }
};

TEST_F(GuiTest, ButtonIsPressedWhenTheMouseComesUpOverItFromTheTopLeft) {
  Screen::SetResolution({400, 300});
  const auto presser = Spawn<Presser>();
  // The button spans GUI rows 50 to 70, which are mouse rows 250 down to 230.
  InputDevice::MoveMouse({120, 240});
  InputDevice::Press(Key::Mouse0);
  Step();
  EXPECT_EQ(presser->presses, 0) << "pressing is not enough";
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_EQ(presser->presses, 1);
  Step();
  EXPECT_EQ(presser->presses, 1) << "once for each release";
  // Mouse row 60 is GUI row 240, far below the button. Taken without the flip it would fall within
  // rows 50 to 70, so a missing conversion shows up here.
  InputDevice::MoveMouse({120, 60});
  InputDevice::Press(Key::Mouse0);
  Step();
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_EQ(presser->presses, 1) << "a release below the button";
  EXPECT_EQ(Gui::labels().at(0).style.name, "button");
}

}  // namespace
