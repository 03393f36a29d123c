#pragma once
#include <string>
#include <vector>

namespace hush {

/// A named set of slot attachments: for a slot and an attachment key (the name an animation or
/// the setup pose asks for), the attachment that shows. Skins of one skeleton file can be
/// composed at run time, e.g. a character's look plus the bird on its back.
class Skin {
 public:
  /// One mapping of the skin.
  struct Entry {
    int slot;
    int key;
    int attachment;
  };

  /// A new empty skin.
  explicit Skin(std::string name = {}) : name_(std::move(name)) {}

  /// The skin's name.
  const std::string& Name() const { return name_; }
  /// Shows `attachment` (an index into the skeleton's attachments) in `slot` when `key` is asked.
  void SetAttachment(int slot, int key, int attachment);
  /// The attachment for slot and key, or -1 when this skin has none.
  int GetAttachment(int slot, int key) const;
  /// Copies every entry of `other` into this skin; where both map a slot and key, `other` wins.
  void AddSkin(const Skin& other);
  /// Every entry, ordered by slot then key.
  const std::vector<Entry>& Entries() const { return entries_; }
  /// Whether the skin maps nothing.
  bool IsEmpty() const { return entries_.empty(); }

 private:
  std::string name_;
  std::vector<Entry> entries_;
};

}  // namespace hush
