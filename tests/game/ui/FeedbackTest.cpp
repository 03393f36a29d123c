// The praise words, the tutorial hand and the camera binder.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/Root.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/AutoCameraUI.h"
#include "game/ui/HandTuto.h"
#include "game/ui/UIFeedback.h"
#include "game/ui/UIManager.h"

using namespace hush;

namespace {

// Members are built before SetUp runs, so the harness is already alive when the canvas is created.
// TearDown resets the Root statics after every test, even one that made no Root, so a flag such as
// initDone can't reach the next test.
class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas = Canvas::Create({.name = "UICanvas"}); }
  void TearDown() override { Root::ResetStatics(); }
  RectTransform* Screen() { return canvas->rectTransform(); }

  TestHarness h;
  Canvas* canvas = nullptr;
};

TEST_F(FeedbackTest, WordsTakeTheLabelsInTurnAndLeaveAfterOneSecond) {
  auto* feedback = GameObject::Create("Feedback")->AddComponent<UIFeedback>();
  for (int i = 0; i < 3; ++i) {
    feedback->feedbackLabels.push_back(SceneKit::Label("Word" + std::to_string(i), Screen(), "", 60, {}, {400, 100}));
  }
  feedback->feedbacks = {{"GREAT!", Color::FromHex(0x3fae6b)}, {"SNEAKY!", Color::FromHex(0x8a5ad8)}};
  feedback->Init();
  for (Text* label : feedback->feedbackLabels) {
    // Init hides the words by scale alone: each label stays active at size zero until it is used.
    EXPECT_EQ(label->transform().localScale.x, 0.0f);
    EXPECT_TRUE(label->gameObject()->activeSelf());
  }
  // Four calls take labels 1, 2, 3, then 1 again.
  for (int call = 0; call < 4; ++call) {
    // The calls show words 0, 1, 0, 1 on labels 0, 1, 2, 0, so label 0 ends up with word 1. The
    // index is a running count that reaches 4 and is not wrapped to the number of labels.
    feedback->ShowFeedback(call % 2);
    Text* label = feedback->feedbackLabels[static_cast<size_t>(call % 3)];
    EXPECT_EQ(label->text(), feedback->feedbacks[static_cast<size_t>(call % 2)].name) << "call " << call;
    EXPECT_EQ(label->color, feedback->feedbacks[static_cast<size_t>(call % 2)].color);
    EXPECT_EQ(feedback->index, call + 1);
  }
  // One word alone: it grows for 0.5 s, shrinks for 0.5 s, then its label hides.
  Text* first = feedback->feedbackLabels[0];
  // No time passed between the four calls, so the clock for label 0 starts here. The checks fall
  // at 0.5 s (full size), 0.95 s (still active) and 1.05 s (hidden), which leaves 0.05 s either
  // side of the one-second end.
  h.StepSeconds(0.5f);
  EXPECT_NEAR(first->transform().localScale.x, 1.0f, 1e-3f);
  h.StepSeconds(0.45f);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  h.StepSeconds(0.1f);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // Words from an index outside the list change nothing.
  feedback->ShowFeedback(7);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(FeedbackTest, TheHandFadesInUnderTheFingerAndOutWhereItLeft) {
  auto* go = GameObject::Create("Hand");
  auto* hand = go->AddComponent<HandTuto>();
  hand->_rectHand = SceneKit::Fill("HandRect", Screen());
  // Both anchors on the centre point make the rect something to be placed at a position, not
  // stretched with the screen.
  hand->_rectHand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  hand->_imageHandMan = SceneKit::Image("Man", hand->_rectHand, {}, {100, 100});
  hand->_imageHandWoman = SceneKit::Image("Woman", hand->_rectHand, {}, {100, 100});
  hand->handType = HandType::woman;
  // The hand type and both images must be set before this step, because the component chooses its
  // hand here and switches the other off.
  h.Step();
  EXPECT_FALSE(hand->_imageHandMan->gameObject()->activeSelf()) << "only the chosen hand";
  UiImage* image = hand->imageHand();
  EXPECT_EQ(image, hand->_imageHandWoman);
  EXPECT_EQ(image->alpha(), 0.0f);

  glm::vec2 finger{Screen::width * 0.25f, Screen::height * 0.5f};
  h.PointerDown(finger);
  h.Step();
  glm::vec3 heldAt = hand->_rectHand->transform().position();
  // After 0.1 s the fade is part way; a further 0.2 s must finish it. The fade-out below is
  // checked at the same two moments.
  h.StepSeconds(0.1f);
  EXPECT_GT(image->alpha(), 0.0f);
  EXPECT_LT(image->alpha(), 1.0f) << "still fading in";
  h.StepSeconds(0.2f);
  EXPECT_EQ(image->alpha(), 1.0f);
  EXPECT_FALSE(hand->hide);
  h.PointerMove(finger + glm::vec2(200, 0));
  h.Step();
  // The check asks for more than one unit of movement, not for 200, so it doesn't depend on how
  // screen pixels map to world positions.
  EXPECT_GT(hand->_rectHand->transform().position().x, heldAt.x + 1.0f) << "follows the finger";
  glm::vec3 leftAt = hand->_rectHand->transform().position();
  h.PointerUp(finger + glm::vec2(200, 0));
  h.StepSeconds(0.1f);
  EXPECT_GT(image->alpha(), 0.0f);
  h.StepSeconds(0.2f);
  EXPECT_EQ(image->alpha(), 0.0f);
  EXPECT_TRUE(hand->hide);
  EXPECT_EQ(hand->_rectHand->transform().position(), leftAt) << "stays where the finger left";

  // No hand type: the pointer goes for good.
  auto* none = GameObject::Create("NoHand")->AddComponent<HandTuto>();
  // The hand type is left at its default here, which means no hand; the whole object is switched
  // off, not just an image.
  h.Step();
  h.PointerDown(finger);
  h.Step(3);
  EXPECT_FALSE(none->gameObject()->activeSelf());
}

TEST_F(FeedbackTest, TheCameraBinderGivesTheRootCanvasItsCameraOnlyWhenTheRootIsUp) {
  auto* manager = canvas->gameObject()->AddComponent<UIManager>();
  manager->_uiCanvas = canvas;
  for (bool rootUp : {false, true}) {
    SCOPED_TRACE(rootUp ? "with the root" : "scene opened alone");
    auto* rootObject = GameObject::Create("Root");
    auto* root = rootObject->AddComponent<Root>();
    root->_uIManager = manager;
    h.Step();  // the root's start-up sets initDone
    // This has to follow the step, since start-up would set the flag again. Clearing it imitates a
    // scene running without a started root.
    if (!rootUp) Root::initDone = false;
    auto* cameraObject = GameObject::Create("SceneCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<AutoCameraUI>();
    h.Step();
    EXPECT_EQ(canvas->worldCamera(), rootUp ? camera : nullptr);
    Destroy(rootObject);
    Destroy(cameraObject);
    // Both objects must be gone before the next pass creates its own root and camera.
    h.Step();
    Root::ResetStatics();
  }
}

}  // namespace
