#include "engine/gui/gui.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Painter : public Behaviour {
 public:
  static void Describe(TypeInfo& /*type*/) {}

 private:
  void OnGui() override {
    Gui::color = {1, 0, 0, 0.5f};
    GuiStyle& style = Gui::Style("caption");
    style.fontSize = 18;
    Gui::Label({1, 2, 3, 4}, "tinted", style);
    Gui::Label({0, 0, 10, 10}, "plain");
  }
};
const Register<Painter> registerPainter;

class GuiTest : public WorldTest {};

TEST_F(GuiTest, GuiRecordsEachFramesLabelsWithTheirStyleAndTint) {
  Spawn<Painter>();
  Step(2);
  ASSERT_EQ(Gui::labels().size(), 2u) << "only the last frame's labels";
  const GuiLabel& tinted = Gui::labels()[0];
  EXPECT_EQ(tinted.text, "tinted");
  EXPECT_EQ(tinted.rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(tinted.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(tinted.style.lineHeight(), 22.5f);
  EXPECT_EQ(Gui::labels()[1].style.name, "label");
  EXPECT_EQ(Gui::labels()[1].style.lineHeight(), 20);
  EXPECT_EQ(Gui::Style("caption").fontSize, 18) << "a skin's style keeps its changes";
}

}  // namespace
