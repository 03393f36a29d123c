#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/SkinIdIcon.h"

/// The skin catalogue (assets/data/skins.json): the player's skins by id, the companions' skins,
/// and the selection. Every change is stored at once.
class ListSkin {
 public:
  /// Raised after a skin is selected or an ad is counted on it.
  hush::Event<SkinIdIcon&> OnSkinUpdate;
  /// The player's skins; skin k stands at position k.
  std::vector<SkinIdIcon> listSkinResource;
  /// The companions' skins.
  std::vector<SkinIdIcon> listSkinBot;

  ListSkin() = default;
  ListSkin(const ListSkin&) = delete;  // skins are referenced by address (Selected())
  ListSkin& operator=(const ListSkin&) = delete;

  /// Loads the selection and every skin's state.
  void Reload();
  /// The selected skin's record (null until a skin with the selected id is loaded or selected).
  SkinIdIcon* Selected() const { return selected_; }
  void Select(SkinIdIcon& skin);
  void Unlock(SkinIdIcon& skin);
  void WatchAds(SkinIdIcon& skin);
  /// By id: the first skin with that id, or (changing nothing) the first skin of the list.
  SkinIdIcon& Select(int id);
  SkinIdIcon& Unlock(int id);
  SkinIdIcon& WatchAds(int id);
  /// A companion skin chosen uniformly at random.
  SkinIdIcon& GetRandomBootSkin();

  /// Reads a catalogue file; false with one error line naming the file and the field.
  bool LoadFromText(const std::string& text, const std::string& fileName);
  /// Reads the catalogue asset "data/skins.json".
  bool LoadAsset(const std::string& relative = "data/skins.json");

 private:
  SkinIdIcon* FindById(int id);

  SkinIdIcon* selected_ = nullptr;  // points into listSkinResource
};
