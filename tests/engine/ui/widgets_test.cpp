/*
 * Sets values on widgets and reads them back, checking how values out of range are held to their
 * bounds and which changes reach the listeners. No test here steps a frame, so each effect checked
 * has to show as soon as the call returns.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using engine::ui::Dropdown;
using engine::ui::DropdownItem;
using engine::ui::Slider;
using engine::ui::Toggle;

class WidgetsTest : public WorldTest {};

TEST_F(WidgetsTest, SliderKeepsItsValueWithinABoundThatMoves) {
  const Ref<Slider> slider = Spawn<Slider>("Slider");
  slider->SetMaxValue(10);
  slider->SetValue(7);
  EXPECT_EQ(slider->value(), 7);
  // Lowering the maximum pulls the value from 7 down to 5. Raising it to 8 does not bring the 7
  // back, so the minimum of 6 then lifts the 5 to 6.
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5);
  slider->SetMaxValue(8);
  slider->SetMinValue(6);
  EXPECT_EQ(slider->value(), 6);
}

TEST_F(WidgetsTest, ToggleReportsOnlyChanges) {
  const Ref<Toggle> toggle = Spawn<Toggle>("Toggle");
  std::vector<bool> heard;
  toggle->AddValueChangedListener([&](bool on) { heard.push_back(on); });
  toggle->SetIsOn(true);  // already on
  toggle->SetIsOn(false);
  // Changes the state without telling the listener. The call after it is a real change, and is
  // heard, only because this one did switch the toggle on.
  toggle->SetIsOnWithoutNotify(true);
  toggle->SetIsOn(false);
  EXPECT_THAT(heard, testing::ElementsAre(false, false));
}

TEST_F(WidgetsTest, ImageFillStaysWithinZeroAndOne) {
  const Ref<engine::ui::Image> image = Spawn<engine::ui::Image>("Image");
  // NAN fails every comparison, so clamping by comparisons alone can let it through; it has to
  // come out as 0. The others go to the nearer bound, -1 to 0 and 3 to 1.
  for (const auto& [given, kept] :
       std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-1, 0}, {3, 1}, {NAN, 0}}) {
    image->SetFillAmount(given);
    EXPECT_EQ(image->fillAmount(), kept) << given;
  }
}

TEST_F(WidgetsTest, ScrollPositionStartsAtTheTopAndStaysWithinZeroAndOne) {
  const Ref<engine::ui::ScrollRect> view = Spawn<engine::ui::ScrollRect>("View");
  // A position of 1 is the top and 0 the bottom, so a new view must not start at 0.
  EXPECT_EQ(view->verticalNormalizedPosition(), 1);
  for (const auto& [given, kept] :
       std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-1, 0}, {3, 1}, {NAN, 0}}) {
    view->SetVerticalNormalizedPosition(given);
    EXPECT_EQ(view->verticalNormalizedPosition(), kept) << given;
  }
}

TEST_F(WidgetsTest, DropdownShowsItsOptionsAsItemsUnderItself) {
  const auto caption = Spawn<engine::ui::Text>("Caption");
  // The caption is a separate text object, into which the dropdown writes the label of the chosen
  // option.
  const Ref<Dropdown> dropdown =
      Spawn<Dropdown>("Languages", [&](Dropdown& list) { list.captionText = caption; });
  dropdown->SetOptions({"One", "Two", "Three"});
  std::vector<std::int32_t> heard;
  dropdown->AddValueChangedListener([&](std::int32_t value) { heard.push_back(value); });

  dropdown->Show();
  dropdown->Show();  // a second show makes no second list
  auto items = dropdown->gameObject().GetComponentsInChildren<DropdownItem>();
  // An ASSERT, because items[2] below would be out of range if there were fewer than three.
  ASSERT_EQ(items.size(), 3U);
  EXPECT_TRUE(dropdown->IsExpanded());

  // Choosing an item sets the value to its index, updates the caption, tells the listener and
  // takes the list down, all within the call.
  items[2]->Choose();
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "Three");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(dropdown->gameObject().GetComponentsInChildren<DropdownItem>().empty());

  // Fewer options keep the value within them; an empty list gives 0.
  dropdown->SetOptions({"Only"});
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->SetValue(5);
  dropdown->ClearOptions();
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text, "");
  // Only the chosen item was reported. The drop from 2 to 0 when the options shrank was silent,
  // and neither SetValue(5) nor the clearing added an entry.
  EXPECT_THAT(heard, testing::ElementsAre(2));
}

}  // namespace
