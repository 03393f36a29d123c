/*
 * Pins down the state machine of UIView: Closed, Opening, Opened, Closing and back, with the hooks
 * and listeners fired on the way. A plain UIView runs each change to its end inside the call,
 * which suits the tests of flags and listeners. SlowView stretches each change over a second, so
 * that requests can arrive in the middle of one. Views start uninitialised, and a test calls Init
 * before it expects Open to work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIView.h"

using namespace hush;

namespace {

// A view animated as derived views are: its show and hide are 1 s tweens tagged with its
// object, killed before each new animation.
class SlowView : public UIView {
 public:
  // Animation progress from 0 (hidden) to 1 (shown). Tweens start from its current value, so a
  // close at half-way runs from about 0.5 down to 0.
  float shown = 0.0f;
  std::vector<std::string> hooks;
  // FinShow is what ends the opening, and it hangs on the tween's completion: a show killed by
  // CloseView therefore does not report itself finished.
  void ShowView() override {
    Tweens::Kill(gameObject());
    Tweens::To([this] { return shown; }, [this](float v) { shown = v; }, 1.0f, 1.0f, this)
        .SetId(gameObject())
        .OnComplete([this] { FinShow(); });
  }
  void CloseView() override {
    Tweens::Kill(gameObject());
    Tweens::To([this] { return shown; }, [this](float v) { shown = v; }, 0.0f, 1.0f, this)
        .SetId(gameObject())
        .OnComplete([this] { FinClose(); });
  }
  void OnStartShowing() override { hooks.push_back("startShowing"); }
  // The finish hooks also record the status they see, which lets a test prove that it changes only
  // after the hook.
  void OnFinishShowing() override { hooks.push_back("finishShowing:" + std::string(WindowStatusName(VisibilityStatus()))); }
  void OnStarClosing() override { hooks.push_back("startClosing"); }
  void OnFinishClosing() override { hooks.push_back("finishClosing:" + std::string(WindowStatusName(VisibilityStatus()))); }
};

// Holds one view of each kind. Init is left to the tests, since one of them needs a view that has
// not had it.
class ViewStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = GameObject::Create("View");
    group = go->AddComponent<CanvasGroup>();
    base = go->AddComponent<UIView>();
    base->_canvasGroup = group;
    auto* slowGo = GameObject::Create("Slow");
    slow = slowGo->AddComponent<SlowView>();
    slow->_canvasGroup = slowGo->AddComponent<CanvasGroup>();
  }
  TestHarness h;
  CanvasGroup* group = nullptr;
  UIView* base = nullptr;
  SlowView* slow = nullptr;
};

TEST_F(ViewStateTest, NeverInitialisedViewCannotOpenButCanClose) {
  // The status before Init is Opening, so Open takes the view for one already under way and does
  // nothing. Close is accepted in that state and brings it to Closed.
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Opening);
  base->Open();
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Opening);
  base->Close();
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Closed) << "the base closes at once";
  EXPECT_FALSE(base->gameObject()->activeSelf());
}

TEST_F(ViewStateTest, InitLocksInputAndOpenRestoresTheDesignedFlag) {
  // Has to be set before Init, which switches it off; Open is then expected to bring back this
  // value.
  group->interactable = true;
  base->Init();
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Closed);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(base->gameObject()->activeSelf());
  base->Open();
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Opened);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(base->gameObject()->activeSelf());
  base->Close();
  EXPECT_FALSE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts) << "ready to catch input at the next opening";
}

TEST_F(ViewStateTest, HooksRunInOrderAndTheStatusChangesLast) {
  slow->Init();
  slow->Open();
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Opening);
  // Slightly more than the 1 s tween, so its completion has surely run before the next request.
  h.StepSeconds(1.05f);
  slow->Close();
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Closing);
  EXPECT_FALSE(slow->_canvasGroup->blocksRaycasts) << "a closing view takes no input";
  h.StepSeconds(1.05f);
  EXPECT_EQ(slow->hooks, (std::vector<std::string>{"startShowing", "finishShowing:Opening", "startClosing",
                                                   "finishClosing:Closing"}));
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Closed);
}

TEST_F(ViewStateTest, CloseWhileOpeningNeverReportsTheOpening) {
  slow->Init();
  int shows = 0;
  // Counts finished openings only; the count has to stay 0 because the close at 0.5 s kills the
  // show tween before it completes.
  slow->RegisterOnFinishShowing([&](UIView*) { ++shows; });
  slow->Open();
  h.StepSeconds(0.5f);
  slow->Close();
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Closing);
  h.StepSeconds(2.0f);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Closed);
  slow->Open();
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Opening) << "a closed view opens again";
}

TEST_F(ViewStateTest, RepeatedRequestsAreAbsorbed) {
  slow->Init();
  slow->Open();
  slow->Open();
  h.StepSeconds(0.3f);
  slow->Open();
  // This is 0.3 + 0.8 = 1.1 s after the first Open. Had the Open at 0.3 s restarted the tween, it
  // would end at 1.3 s and the view would still be Opening here.
  h.StepSeconds(0.8f);
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Opened);
  EXPECT_EQ(slow->hooks.size(), 2u) << "one start, one finish";
  slow->Close();
  h.StepSeconds(0.3f);
  slow->Close();
  // Ignored rather than remembered: the running close goes on, and the caller has to ask again
  // once the view is Closed.
  slow->Open();
  EXPECT_EQ(slow->VisibilityStatus(), WindowStatus::Closing) << "Open while closing is ignored";
}

TEST_F(ViewStateTest, ListenersRunPerRegistrationAndClearDropsThem) {
  base->Init();
  int shown = 0, closed = 0;
  auto onShow = [&](UIView* v) {
    EXPECT_EQ(v, base);
    ++shown;
  };
  base->RegisterOnFinishShowing(onShow);
  // The same callable registered twice is kept twice, so one opening adds 2 to shown. After
  // ClearViewListeners a second round leaves the counts at 2 and 1.
  base->RegisterOnFinishShowing(onShow);
  base->RegisterOnFinishClosing([&](UIView*) { ++closed; });
  base->Open();
  base->Close();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(closed, 1);
  base->ClearViewListeners();
  base->Open();
  base->Close();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(closed, 1);
}

TEST_F(ViewStateTest, OpenFromAFinishClosingListenerIsIgnored) {
  base->Init();
  base->Open();
  // While this listener runs the status is still Closing, so the Open is refused and the view
  // settles as Closed. A reopening has to wait until Close has returned.
  base->RegisterOnFinishClosing([&](UIView* v) { v->Open(); });
  base->Close();
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Closed);
  EXPECT_FALSE(base->gameObject()->activeSelf());
}

TEST_F(ViewStateTest, CloseFromAFinishShowingListenerEndsOpened) {
  base->Init();
  base->RegisterOnFinishShowing([&](UIView* v) { v->Close(); });
  base->Open();
  // The close ran to its end inside the listener, then the opening set its status last.
  EXPECT_EQ(base->VisibilityStatus(), WindowStatus::Opened);
  // Only the status is written after the listeners, so the object keeps the inactive state that
  // the inner close gave it.
  EXPECT_FALSE(base->gameObject()->activeSelf());
}

}  // namespace
