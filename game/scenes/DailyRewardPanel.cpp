/*
 * Builds the daily reward popup from the economy catalogue: a panel, a centred row of day cards, a
 * note and two claim buttons. Each card gets its frame, title and amounts first, then its marks
 * and star burst, which start switched off. The card's component is added last with the day's
 * values and joins the panel's list in catalogue order.
 */
#include "game/scenes/DailyRewardPanel.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/economy/ClaimBurstUI.h"
#include "game/economy/DayRewardUI.h"
#include "game/economy/EconomyCatalogue.h"
#include "game/economy/PanelRewardUI.h"
#include "game/scenes/EconomyPanelKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"

using namespace hush;
using namespace SceneKit;

namespace EconomyPanels {
namespace {

constexpr glm::vec2 kDayCard{220, 340};
constexpr float kDayGap = 18;

// What a day gives, as the card shows it: an icon per currency with its amount.
void DayContents(RectTransform* card, const DayReward& day) {
  // Places one icon and its amount around y: with y 48 and size 66 the icon sits at 64 and the
  // label at 48 - 33 - 8 = 7.
  auto amount = [&](const std::string& icon, int value, float y, float iconSize) {
    UiKit::Icon("Icon", card, icon, {.size = {iconSize, iconSize}, .position = {0, y + 16}});
    Text* label = OneLine(Label("Amount", card, "", 40, Palette::Ink, {200, 52}, {0, y - iconSize / 2 - 8},
                                TextAnchor::MiddleCenter, true));
    Texts::Set(label, "daily.amount", {{"n", value}});
  };
  if (day.coin > 0 && day.crystal > 0) {
    amount("icon_coin", day.coin, 48, 66);
    amount("icon_diamond", day.crystal, -66, 66);
  } else if (day.coin > 0) {
    amount("icon_coin", day.coin, 0, 120);
  } else if (day.crystal > 0) {
    amount("icon_diamond", day.crystal, 0, 120);
  } else {
    // The choice reads only the two currencies, so a day with neither, such as one with just a
    // skin, shows a gift and the amount 1.
    amount("icon_gift", 1, 0, 120);
  }
}

DayRewardUI* DayCard(RectTransform* parent, int index, int count, const DayReward& day) {
  // The row is centred: seven days take 7 x 220 + 6 x 18 = 1648 units, with card centres from -714
  // to 714. An eighth card (1886) would overrun the 1780 wide panel.
  float width = count * kDayCard.x + (count - 1) * kDayGap;
  glm::vec2 position{-width / 2 + kDayCard.x / 2 + index * (kDayCard.x + kDayGap), 50};
  bool last = index == count - 1;
  RectTransform* card = UiKit::Group("Day" + std::to_string(index), parent, {.size = kDayCard, .position = position});
  // The streak's last day is the big one: a gold card.
  FramedFace(card, kDayCard, last ? Palette::Gold : Palette::Cream);
  Text* title = Label("Title", card, "", 38, last ? Palette::Ink : Palette::Purple,
                      {200, 56}, {0, kDayCard.y / 2 - 42}, TextAnchor::MiddleCenter, true);
  Texts::Set(OneLine(title), "daily.day", {{"n", index + 1}});
  title->wrap = false;
  RectTransform* contents = UiKit::Group("Contents", card, {.size = kDayCard, .position = {0, -16}});
  DayContents(contents, day);

  // The marks, where the card's component finds them.
  RectTransform* marks = UiKit::Group("Reward", card, {.size = kDayCard});
  RectTransform* canGet = UiKit::Group("CanGet", marks, {.size = kDayCard});
  // Each vec4 is a bar's centre, then its size. The bars lie along the card's edges, and the extra
  // 16 of length closes the corners.
  for (glm::vec4 bar : {glm::vec4(0, kDayCard.y / 2, kDayCard.x + 16, 12), glm::vec4(0, -kDayCard.y / 2, kDayCard.x + 16, 12),
                        glm::vec4(-kDayCard.x / 2, 0, 12, kDayCard.y + 16), glm::vec4(kDayCard.x / 2, 0, 12, kDayCard.y + 16)}) {
    Image("Glow", canGet, Palette::Yellow, {bar.z, bar.w}, {bar.x, bar.y})->raycastTarget = false;
  }
  UiImage* today = Image("Today", canGet, Palette::Green, {180, 52}, {0, -kDayCard.y / 2 + 4});
  today->raycastTarget = false;
  Caption(today->rectTransform(), "daily.today", 34, {170, 48}, {0, 0});
  canGet->gameObject()->SetActive(false);
  RectTransform* claimed = UiKit::Group("Claimed", marks, {.size = kDayCard});
  // Created after the contents so it dims them, and before the disc so the check stays bright.
  Image("Veil", claimed, Palette::Ink.WithAlpha(0.55f), kDayCard)->raycastTarget = false;
  Disc("Check", claimed, Palette::Green, 110);
  Caption(claimed, "daily.claimed", 80, {110, 110}, {0, 0});
  claimed->gameObject()->SetActive(false);
  RectTransform* burst = UiKit::Group("Get_rewardEFF", card, {.size = {360, 360}});
  burst->gameObject()->SetActive(false);
  for (int i = 0; i < 8; ++i) {
    // Sine for x and cosine for y put star 0 at the top, (0, 150), and go clockwise: star 2 lands
    // at (150, 0).
    float a = glm::radians(45.0f * i);
    UiKit::Icon("Star", burst, "icon_star", {.size = {64, 64}, .position = {150 * std::sin(a), 150 * std::cos(a)}});
  }
  burst->gameObject()->AddComponent<ClaimBurstUI>();

  auto* item = card->gameObject()->AddComponent<DayRewardUI>();
  item->coin = day.coin;
  item->crystal = day.crystal;
  item->skin = day.skin;
  // Comes after the marks are built, since it looks for them under the card.
  item->FindMarks();
  return item;
}

}  // namespace

PanelRewardUI* BuildDailyReward(RectTransform* canvas, const EconomyCatalogue& economy) {
  auto* panel = UiKit::Panel<PanelRewardUI>("PanelReward", canvas, {.cardSize = {1780, 900}, .title = "daily.title"});
  // A closed card is switched off: nothing of it is drawn or updated while it is away.
  panel->_hideClosedCard = true;
  RectTransform* card = panel->Rect();
  const int count = static_cast<int>(economy.daily.size());
  for (int i = 0; i < count; ++i) panel->dayRewardUIs.push_back(DayCard(card, i, count, economy.daily[i]));
  // The space below the cards is tight: their green tags end at -142, the note covers -150 to -240
  // and the buttons start at -260.
  Text* note = Label("Note", card, "daily.note",
                     32, Palette::InkSoft, {1500, 90}, {0, -195});
  note->wrap = true;
  note->shrinkLinesToFit = true;
  panel->_claimButton =
      ActionButton("Claim", card, {.size = {460, 140}, .position = {-260, -330}}, Palette::Green, "icon_gift", "daily.claim");
  panel->_claimX2Button =
      ActionButton("ClaimX2", card, {.size = {460, 140}, .position = {260, -330}}, Palette::Purple, "icon_ad", "daily.claimDouble");
  return panel;
}

}  // namespace EconomyPanels
