/*
 * Drives an InputField through one whole edit: a tap focuses it, text is appended and erased, and
 * Return ends the edit and reports the final text once to the listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace hush {
namespace {

TEST(InputFieldTest, TapEditsAndReturnEndsTheEditWithTheText) {
  TestHarness h;
  Canvas* canvas = Canvas::Create();
  RectTransform* rt = RectTransform::Create("name", canvas->rectTransform(), {.sizeDelta = {400, 80}});
  rt->gameObject()->AddComponent<UiImage>();
  auto* field = rt->gameObject()->AddComponent<InputField>();
  Text* label = RectTransform::Create("label", rt)->gameObject()->AddComponent<Text>();
  field->characterLimit = 6;
  std::vector<std::string> ended;
  field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); });

  field->AppendText("ignored");  // not editing yet
  h.Tap({960, 540});
  ASSERT_TRUE(field->isFocused());
  field->AppendText("Zo\xC3\xAB");  // "Zoë": the last character is two bytes
  // Must remove both bytes of the last character; dropping one would leave broken UTF-8 behind.
  field->Backspace();
  EXPECT_EQ(field->text(), "Zo");
  field->AppendText("ey-long-name");
  // "Zo" leaves room for four of the six characters, so the appended text is cut after "ey-l".
  EXPECT_EQ(field->text(), "Zoey-l");
  EXPECT_EQ(label->text(), "Zoey-l");
  h.KeyDown(Key::Return);
  h.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoey-l"}));
}

}  // namespace
}  // namespace hush
