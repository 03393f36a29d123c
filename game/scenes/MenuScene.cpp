#include <string>

#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"

using namespace hush;
using namespace SceneKit;

namespace GameScenes {

// Until the main menu arrives, the menu scene shows the mode catalogue as it stands: every
// mode with its title, what it is about, and whether it is open, for sale or coming.
void BuildMenu() {
  RectTransform* fill = Background(Color::FromHex(0x4a4458));
  Label("Title", fill, "Hushrooms", 96, Palette::Cream, {1600, 140}, {0, 430}, TextAnchor::MiddleCenter, true);
  GameManager* gm = Root::GameManager();
  if (!gm || !gm->modeData) return;
  const auto& modes = gm->modeData->ListInfoMap;
  constexpr glm::vec2 kCard{420, 330};
  constexpr float kGap = 30;
  for (size_t i = 0; i < modes.size() && i < 8; ++i) {
    const ModeGame& m = modes[i];
    int col = static_cast<int>(i % 4), row = static_cast<int>(i / 4);
    glm::vec2 pos{(col - 1.5f) * (kCard.x + kGap), 160 - row * (kCard.y + kGap)};
    bool soon = m.isCommingSoon && !m.isUnlock;
    UiImage* card = Image("Mode" + std::to_string(i), fill, soon ? Palette::Ink : Palette::Paper, kCard, pos);
    card->raycastTarget = false;
    RectTransform* r = card->rectTransform();
    Color ink = soon ? Palette::Lilac : Palette::Ink;
    Label("Name", r, m.ModeText, 40, ink, {390, 70}, {0, 110}, TextAnchor::MiddleCenter, true);
    Label("About", r, m.description, 28, ink, {380, 140}, {0, 10});
    std::string state = m.isUnlock ? "Play" : soon ? "Coming soon" : std::to_string(m.crystalToUnclok) + " diamonds";
    UiImage* badge = Image("State", r, m.isUnlock ? Palette::Green : soon ? Palette::InkSoft : Palette::Purple, {300, 64},
                           {0, -115});
    badge->raycastTarget = false;
    Label("Text", badge->rectTransform(), state, 30, Palette::Cream, {290, 60});
  }
}

}  // namespace GameScenes
