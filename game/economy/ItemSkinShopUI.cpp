/*
 * Dresses one shop item for the skin passed to Reset and passes its clicks to the callback given
 * to Init. Start picks the frame from skinTab, so that must be set before. Widgets that are not
 * set are skipped.
 */
#include "game/economy/ItemSkinShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/SkinIdIcon.h"

using namespace hush;

namespace {
void Apply(UiImage* image, const ItemLook& look) {
  if (!image) return;
  image->sprite = look.sprite;
  image->color = look.color;
}
void Show(GameObject* object, bool show) {
  if (object) object->SetActive(show);
}
}  // namespace

void ItemSkinShopUI::Reset(SkinIdIcon& skin) {
  // Keeps a pointer to the caller's skin, which must outlive its use here.
  _skin = &skin;
  idSkin = skin.id;
  if (icon) {
    // The shop portrait of a look: "look_" + the icon's name.
    icon->sprite = Sprite::Load("art/look_" + skin.icon + ".png");
    icon->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
  Show(iconLock, !skin.isUnlock);
  // A skin that is selected but still locked shows the lock and neither mark.
  bool wornHere = skin.isSelected() && skin.isUnlock;
  Show(iconSelected, wornHere);
  Show(selected, wornHere);
  if (skin.isUnlock) Apply(bgIcon, unlockSkin);
}

void ItemSkinShopUI::SelectClick() {
  if (_OnClick) _OnClick();
}

void ItemSkinShopUI::Select(bool select) { Show(selection, select); }

void ItemSkinShopUI::Start() {
  if (skinTab == 1) Apply(frame, coinFrame);
  else if (skinTab == 2) Apply(frame, diamondFrame);
  else if (skinTab == 3) Apply(frame, legendFrame);
}
