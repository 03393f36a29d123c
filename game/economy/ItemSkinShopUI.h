#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace hush {
class GameObject;
class UiImage;
}  // namespace hush
class SkinIdIcon;

/// How an item frame or background looks: art, or (without art) a solid tint.
struct ItemLook {
  hush::Sprite sprite{};
  hush::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// One item of the skin shop: the skin's portrait with its lock, its selected marks and the
/// focus highlight, framed by the kind of page it stands on.
class ItemSkinShopUI : public hush::Component {
 public:
  /// The skin's portrait.
  hush::UiImage* icon = nullptr;
  /// The item's background; an owned skin's shows unlockSkin.
  hush::UiImage* bgIcon = nullptr;
  /// Shown while the skin is not owned.
  hush::GameObject* iconLock = nullptr;
  /// Mark of the selected (and owned) skin.
  hush::GameObject* iconSelected = nullptr;
  /// Designer number; nothing reads it.
  int idItem = 0;
  hush::UiImage* frame = nullptr;
  /// Id of the skin shown.
  int idSkin = 0;
  /// Focus highlight.
  hush::GameObject* selection = nullptr;
  /// Second mark of the selected (and owned) skin.
  hush::GameObject* selected = nullptr;
  /// Page kind: 1 coins, 2 crystals, 3 ads.
  int skinTab = 1;
  /// Background of an owned skin.
  ItemLook unlockSkin{};
  ItemLook diamondFrame{}, coinFrame{}, legendFrame{};
  /// Set by the panel.
  std::function<void()> _OnClick;

  /// The skin shown (null before the first Reset).
  SkinIdIcon* skinIdIcon() const { return _skin; }

  /// Remembers the panel's click action.
  void Init(std::function<void()> callback) { _OnClick = std::move(callback); }
  /// Shows a skin: portrait, lock, selected marks, owned background.
  void Reset(SkinIdIcon& skinIdIcon);
  /// The item's button action.
  void SelectClick();
  /// Shows or hides the focus highlight.
  void Select(bool select);
  /// The frame of the item's page kind.
  void Start() override;

 private:
  SkinIdIcon* _skin = nullptr;
};
