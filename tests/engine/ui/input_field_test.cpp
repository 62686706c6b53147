/*
 * Drives a text field through simulated key and mouse input and checks its text, its focus and
 * what it submits. The fixture hooks a recorder onto the field's submit event, and its helpers
 * queue input and then step the world, because the field takes its input during a frame. Focus
 * changes made by a direct call are checked straight away, with no step in between.
 */
#include "engine/ui/input_field.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "tests/support/ui_element.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using engine::ui::InputField;

/// Writes each submitted text into a list.
class SubmitRecorder : public Behaviour {
 public:
  void Heard(std::string text) { heard.push_back(std::move(text)); }
  std::vector<std::string> heard;
};

class InputFieldTest : public WorldTest {
 protected:
  InputFieldTest() {
    field = Spawn<InputField>("Field");
    recorder = Spawn<SubmitRecorder>("Recorder");
    // A listener is a pair of object and method; the same pair is given to Remove later to take it
    // off again.
    field->onSubmit.Add({recorder.Get(), &SubmitRecorder::Heard});
  }

  void Type(std::string text) {
    InputDevice::Type(std::move(text));
    Step();
  }
  // Press and release get a frame each, so the key is up again before the next call presses it.
  void PressReturn(Key key = Key::Return) {
    InputDevice::Press(key);
    Step();
    InputDevice::Release(key);
    Step();
  }
  Ref<InputField> field;
  Ref<SubmitRecorder> recorder;
};

TEST_F(InputFieldTest, OnlyTheFocusedFieldTakesTypingAndReturnSubmitsAndLetsTheFocusGo) {
  // Characters typed without the focus are dropped, not kept: the text after the activation below
  // does not begin with "lost".
  Type("lost");
  PressReturn();
  EXPECT_EQ(field->text(), "");
  EXPECT_THAT(recorder->heard, testing::IsEmpty());

  field->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  Type("Grüße, ");
  Type("line\nbreak\ttab\x7f!");  // A single line takes no control characters.
  EXPECT_EQ(field->text(), "Grüße, linebreaktab!");
  Type("?");
  PressReturn(Key::Backspace);  // One whole character at a time, UTF-8 sequences whole.
  EXPECT_EQ(field->text(), "Grüße, linebreaktab!");
  // The ß takes two bytes in UTF-8 but goes with one Backspace, so the second one meets an empty
  // text and leaves it as it is.
  field->SetText("ß");
  PressReturn(Key::Backspace);
  PressReturn(Key::Backspace);
  EXPECT_EQ(field->text(), "");
  field->SetText("Grüße, linebreaktab!");
  PressReturn();
  EXPECT_THAT(recorder->heard, testing::ElementsAre("Grüße, linebreaktab!"));
  EXPECT_FALSE(field->isFocused());

  // Typing and Return in one frame: the characters first. The keypad's Enter submits too.
  field->ActivateInputField();
  // Called on the device directly, without the fixture's step, so that text and Enter reach the
  // field in the same frame. The first submit did not clear the field, hence the new characters
  // follow the old ones.
  InputDevice::Type(" more");
  PressReturn(Key::KeypadEnter);
  EXPECT_THAT(recorder->heard, testing::ElementsAre("Grüße, linebreaktab!", "Grüße, linebreaktab! more"));
}

TEST_F(InputFieldTest, OneFieldHasTheFocusAndOnlyWhileItCanBeUsed) {
  const Ref<InputField> other = Spawn<InputField>("Other");
  field->ActivateInputField();
  other->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(other->isFocused());
  field->DeactivateInputField();  // Not its focus to give up.
  EXPECT_TRUE(other->isFocused());

  // Disabling drops the focus at once, and activating a disabled field does not bring it back.
  other->SetEnabled(false);
  EXPECT_FALSE(other->isFocused());
  other->ActivateInputField();
  EXPECT_FALSE(other->isFocused());

  // The flag matters at two moments: cleared before the activation it refuses the focus, cleared
  // afterwards it must still block the input.
  field->interactable = false;
  field->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
  field->interactable = true;
  field->ActivateInputField();
  field->interactable = false;  // Focused, but not usable: typing and Return do nothing.
  Type("x");
  PressReturn();
  EXPECT_EQ(field->text(), "");
  EXPECT_THAT(recorder->heard, testing::IsEmpty());
}

TEST_F(InputFieldTest, AClickGivesTheFocusAndARemovedListenerHearsNoMore) {
  // {400, 300} is the middle of this screen, and the click there has to land on the element under
  // the canvas.
  Screen::SetResolution({800, 600});
  const auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::RectTransform>();
  const Ref<InputField> clicked = UiElement("Clicked", canvas)->AddComponent<InputField>();
  clicked->gameObject().AddComponent<ui::Image>();
  InputDevice::MoveMouse({400, 300});
  InputDevice::Press(Key::Mouse0);
  Step();
  InputDevice::Release(Key::Mouse0);
  Step();
  EXPECT_TRUE(clicked->isFocused());

  field->onSubmit.Remove({recorder.Get(), &SubmitRecorder::Heard});
  // Takes the focus from the clicked field to the one the recorder was attached to, so the text is
  // submitted where it would have been heard.
  field->ActivateInputField();
  Type("gone");
  PressReturn();
  EXPECT_THAT(recorder->heard, testing::IsEmpty());
}

}  // namespace
