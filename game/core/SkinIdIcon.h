#pragma once
#include <string>

/// What a skin's preview (the shop's, a new reward's) plays once dressed.
inline constexpr const char* kSkinPreviewAnimation = "idle";

/// One skin of the catalogue with its stored owned state and ads count.
class SkinIdIcon {
 public:
  /// Always true: no skin is ever disabled.
  static inline bool useDisableSkin = true;
  /// Id of the selected skin.
  static inline int selectedIdSkin = 0;

  int id = 0;
  /// Art name of the icon; "Char/" + icon names the body skin.
  std::string icon;
  bool disable = false;
  bool isUnlock = false;
  int adsCount = 0;

  bool isSelected() const { return id == selectedIdSkin; }
  bool isDisable() const { return disable && !useDisableSkin; }
  /// The body skin name of this look.
  std::string SkinName() const { return "Char/" + icon; }

  /// Loads this skin's state (skin 0 is owned by default).
  void Reload();
  /// Marks owned and stores it.
  void Unlock();
  /// Counts one watched ad and stores it.
  void AdsWatch();

  std::string UnlockKey() const { return "SkinIdIsUnlock" + std::to_string(id); }
  std::string AdsKey() const { return "SkinIdAdsCount" + std::to_string(id); }
};
