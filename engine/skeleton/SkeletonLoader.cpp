/*
 * Turns skeleton JSON into SkeletonData, replacing the names in the text with vector indices and
 * stopping at the first fault. Load reads a file and passes its text to Parse, which runs a
 * Builder over the parsed root; LoadShared puts a cache keyed by path in front of Load. Builder
 * reads bones, regions, attachments, slots, skins, events and animations in that order, because
 * later sections look up names in the vectors filled by earlier ones. Its steps write into one
 * shared SkeletonData, so a failed build leaves it half filled and Parse drops it.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"
#include "engine/core/ReadWholeFile.h"

namespace hush {

namespace {

using nlohmann::json;

std::string Q(std::string_view s) { return QuoteForLog(s); }

// Gives 0 to 15 for a hexadecimal digit of either case and -1 for other characters, so 'c' gives 2
// + 10 = 12. Callers must test for the negative value before doing arithmetic with it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Worded as the thing expected, since Colour appends ", got ..." or a further condition to it.
constexpr const char* kColourForm = "a colour \"#rrggbb\" or \"#rrggbbaa\"";

// Builds skeleton data field by field. Every step returns false at the first fault, which the
// reader has reported as the file's one error line.
class Builder {
 public:
  // Keeps references to both arguments, so they must outlive the builder. Parse owns both and uses
  // the builder within a single expression.
  Builder(SkeletonData& d, JsonReader& r) : d_(d), r_(r) {}

  // Runs the sections in dependency order. Each conditional below yields null once the section
  // before it has failed, so a single null test further down ends the build without running later
  // sections or reporting a second fault.
  bool Build(const json& root) {
    const json* head = r_.OptionalObject(root, "", "skeleton");
    if (!head || !r_.OptionalFloat(*head, "skeleton", "pixelsPerUnit", d_.pixelsPerUnit)) return false;
    // Must be settled before Attachments runs, which divides region sizes by this value.
    if (d_.pixelsPerUnit <= 0.0f) return r_.Fail("skeleton.pixelsPerUnit", "a positive number");
    const json* bones = r_.OptionalArray(root, "", "bones");
    const json* regions = bones && Bones(*bones) ? r_.OptionalObject(root, "", "regions") : nullptr;
    const json* attachments = regions && Regions(*regions) ? r_.OptionalObject(root, "", "attachments") : nullptr;
    // Slots name attachment keys that skins define, so both are read before keys are checked.
    const json* slots = attachments && Attachments(*attachments) ? r_.OptionalArray(root, "", "slots") : nullptr;
    const json* skins = slots && Slots(*slots) ? r_.OptionalArray(root, "", "skins") : nullptr;
    if (!skins || !Skins(*skins) || !CheckSlotKeys()) return false;
    // Events come before animations because event keys look up their event by name and start from
    // its default values.
    const json* events = r_.OptionalObject(root, "", "events");
    const json* animations = events && Events(*events) ? r_.OptionalObject(root, "", "animations") : nullptr;
    return animations && Animations(*animations);
  }

 private:
  // Returns the index for a key name, adding the name on first use. Slots, skins and attachment
  // timelines all go through here, so equal names share one index and can be compared as integers.
  // Names are only ever appended, which keeps indices handed out earlier valid.
  int Key(const std::string& name) {
    int k = d_.FindAttachmentKey(name);
    if (k >= 0) return k;
    d_.attachmentKeys.push_back(name);
    return static_cast<int>(d_.attachmentKeys.size()) - 1;
  }

  // A name field that may be absent or null (an attachment key that hides the slot).
  bool OptionalName(const json& obj, const std::string& path, const char* field, std::string& out) {
    auto it = obj.find(field);
    if (it != obj.end() && it->is_null()) {
      // An explicit null wipes whatever default the caller put in `out`. EventKeys depends on
      // this: a key with a null "string" blanks the text inherited from its event.
      out.clear();
      return true;
    }
    return r_.OptionalString(obj, path, field, out);
  }

  // A number for both axes, or [x, y].
  bool Pair(const json& obj, const std::string& path, const char* field, float& x, float& y) {
    auto it = obj.find(field);
    // An absent field leaves x and y as the caller set them, so defaults must be in place before
    // the call: 1 and 1 for a scale, the region's own dimensions for an attachment size.
    if (it == obj.end()) return true;
    const std::string at = JsonReader::Field(path, field);
    if (it->is_number()) {
      if (!r_.FloatValue(*it, at, x)) return false;
      // One number serves both axes: "scale": 2 gives x = 2 and y = 2.
      y = x;
      return true;
    }
    // The element count is checked first because the next line indexes entries 0 and 1 directly.
    if (!it->is_array() || it->size() != 2) return r_.Fail(at, "a number or [x, y], got " + JsonReader::Describe(*it));
    return r_.FloatValue((*it)[0], JsonReader::Item(at, 0), x) && r_.FloatValue((*it)[1], JsonReader::Item(at, 1), y);
  }

  // Reads the text after '#' as pairs of hexadecimal digits, one pair per channel, scaled to 0..1.
  // "#ff8000" gives r = 1, g = 128 / 255 (about 0.502), b = 0 and a = 1. `out` is written only
  // once all digits have passed.
  bool Colour(const json& value, const std::string& path, SkeletonColor& out) {
    if (!value.is_string()) return r_.Fail(path, std::string(kColourForm) + ", got " + JsonReader::Describe(value));
    const std::string& s = value.get_ref<const std::string&>();
    // Lengths 7 and 9 leave three or four whole pairs after the '#', so reading s[i + 1] in the
    // loop stays inside the string and `c` stays below 4.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return r_.Fail(path, std::string(kColourForm) + ", got " + Q(s));
    // Alpha starts at 1 and keeps that value in the six-digit form, where the loop ends after
    // blue.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return r_.Fail(path, std::string(kColourForm) + " in hexadecimal digits, got " + Q(s));
      ch[c] = float(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }

  // Leaves `out` untouched when the field is absent, so a tint keeps its default of opaque white.
  bool OptionalColour(const json& obj, const std::string& path, const char* field, SkeletonColor& out) {
    if (!r_.IsObject(obj, path)) return false;
    auto it = obj.find(field);
    return it == obj.end() || Colour(*it, JsonReader::Field(path, field), out);
  }

  // Builds the bone list so that a parent's index is always lower than its child's and bone 0 is
  // the single root. A pass over the vector in order therefore meets a parent before its children.
  bool Bones(const json& list) {
    if (list.empty()) return r_.Fail("bones", "at least one bone");
    for (size_t i = 0; i < list.size(); ++i) {
      const json& b = list[i];
      const std::string at = JsonReader::Item("bones", i);
      BoneData bone;
      if (!r_.IsObject(b, at) || !r_.String(b, at, "name", bone.name)) return false;
      // Parents, slots and timelines refer to bones by name, so a name has to lead to exactly one
      // index.
      if (d_.FindBone(bone.name) >= 0) return r_.Fail(at + ".name", "a name no other bone has, got " + Q(bone.name));
      std::string parent;
      if (!OptionalName(b, at, "parent", parent)) return false;
      // An absent, null or empty parent all arrive here as an empty string and mean "no parent".
      if (!parent.empty()) {
        bone.parent = d_.FindBone(parent);
        // The bone is appended only at the end of its turn, so this lookup finds earlier bones
        // alone. That rules out forward references, cycles and a bone that is its own parent.
        if (bone.parent < 0) return r_.Fail(at + ".parent", "a bone defined before this one, got " + Q(parent));
      } else if (!d_.bones.empty()) {
        return r_.Fail(at + ".parent", "a parent bone (only the first bone has none)");
      }
      if (!r_.OptionalFloat(b, at, "x", bone.x) || !r_.OptionalFloat(b, at, "y", bone.y) ||
          !r_.OptionalFloat(b, at, "rotation", bone.rotation) || !Pair(b, at, "scale", bone.scaleX, bone.scaleY)) {
        return false;
      }
      d_.bones.push_back(std::move(bone));
    }
    return true;
  }

  // Region names are the keys of the JSON object, which holds a key once, so no duplicate check is
  // needed. nlohmann's default object type is sorted by key, so region indices follow name order
  // and not the order in the text. The same holds for attachments, events and animations.
  bool Regions(const json& map) {
    for (auto& [name, r] : map.items()) {
      const std::string at = JsonReader::Field("regions", name);
      RegionData region;
      region.name = name;
      if (!r_.IsObject(r, at) || !r_.String(r, at, "image", region.image) ||
          !r_.AssetName(JsonReader::Field(at, "image"), region.image)) {
        return false;
      }
      const json* rect = r_.Array(r, at, "rect");
      if (!rect) return false;
      const std::string rectAt = at + ".rect";
      // All four entries are indexed below, so the count has to be right first.
      if (rect->size() != 4) return r_.Fail(rectAt, "[x, y, width, height] in whole pixels");
      if (!r_.IntValue((*rect)[0], rectAt + "[0]", region.x, 0) || !r_.IntValue((*rect)[1], rectAt + "[1]", region.y, 0) ||
          !r_.IntValue((*rect)[2], rectAt + "[2]", region.width, 1) ||
          !r_.IntValue((*rect)[3], rectAt + "[3]", region.height, 1)) {
        return false;
      }
      d_.regions.push_back(std::move(region));
    }
    return true;
  }

  // Ties an attachment to its region by index and works out its size in world units. A region 128
  // pixels wide at 256 pixels per unit gives a width of 0.5, unless "size" overrides it.
  bool Attachments(const json& map) {
    for (auto& [name, a] : map.items()) {
      const std::string at = JsonReader::Field("attachments", name);
      AttachmentData att;
      att.name = name;
      std::string region;
      if (!r_.IsObject(a, at) || !r_.String(a, at, "region", region)) return false;
      auto it = std::find_if(d_.regions.begin(), d_.regions.end(), [&](const RegionData& r) { return r.name == region; });
      if (it == d_.regions.end()) return r_.Fail(at + ".region", "the name of a region, got " + Q(region));
      att.region = static_cast<int>(it - d_.regions.begin());
      // Set before the optional fields are read, because Pair leaves these values alone when
      // "size" is absent.
      att.width = float(it->width) / d_.pixelsPerUnit;
      att.height = float(it->height) / d_.pixelsPerUnit;
      if (!r_.OptionalFloat(a, at, "x", att.x) || !r_.OptionalFloat(a, at, "y", att.y) ||
          !r_.OptionalFloat(a, at, "rotation", att.rotation) || !Pair(a, at, "scale", att.scaleX, att.scaleY) ||
          !Pair(a, at, "size", att.width, att.height) || !OptionalColour(a, at, "tint", att.tint)) {
        return false;
      }
      d_.attachments.push_back(std::move(att));
    }
    return true;
  }

  // The order of this list becomes the draw order, back to front. A slot's attachment key is only
  // registered here; whether a skin maps it is settled later by CheckSlotKeys.
  bool Slots(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const json& s = list[i];
      const std::string at = JsonReader::Item("slots", i);
      SlotData slot;
      std::string bone, key;
      if (!r_.IsObject(s, at) || !r_.String(s, at, "name", slot.name)) return false;
      if (d_.FindSlot(slot.name) >= 0) return r_.Fail(at + ".name", "a name no other slot has, got " + Q(slot.name));
      if (!r_.String(s, at, "bone", bone)) return false;
      slot.bone = d_.FindBone(bone);
      if (slot.bone < 0) return r_.Fail(at + ".bone", "the name of a bone, got " + Q(bone));
      if (!OptionalName(s, at, "attachment", key) || !OptionalColour(s, at, "color", slot.color)) return false;
      // An absent, null or empty attachment leaves the key at -1, so the slot starts out showing
      // nothing.
      if (!key.empty()) slot.attachmentKey = Key(key);
      d_.slots.push_back(std::move(slot));
    }
    return true;
  }

  // Builds each skin from its included skins, in listed order, and then from its own attachments.
  // Includes are merged in at load time, so the finished skin needs no link to its parts.
  bool Skins(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const json& s = list[i];
      const std::string at = JsonReader::Item("skins", i);
      std::string name;
      if (!r_.IsObject(s, at) || !r_.String(s, at, "name", name)) return false;
      if (d_.FindSkin(name)) return r_.Fail(at + ".name", "a name no other skin has, got " + Q(name));
      Skin skin(name);
      const json* include = r_.OptionalArray(s, at, "include");
      if (!include) return false;
      for (size_t k = 0; k < include->size(); ++k) {
        std::string other;
        if (!r_.StringValue((*include)[k], JsonReader::Item(at + ".include", k), other)) return false;
        // Points into the skins vector, which may reallocate when it grows. The pointer is used up
        // before this skin is appended below. That late append also means a skin cannot include
        // itself or a later one.
        const Skin* part = d_.FindSkin(other);
        if (!part) return r_.Fail(JsonReader::Item(at + ".include", k), "a skin defined earlier, got " + Q(other));
        skin.AddSkin(*part);
      }
      const json* attachments = r_.OptionalObject(s, at, "attachments");
      if (!attachments) return false;
      for (auto& item : attachments->items()) {
        const std::string slotName = item.key();
        const std::string slotAt = JsonReader::Field(at + ".attachments", slotName);
        int slot = d_.FindSlot(slotName);
        if (slot < 0) return r_.Fail(slotAt, "the name of a slot, got " + Q(slotName));
        // A slot's entry takes two forms: an object mapping several keys to attachment names, or a
        // single attachment name. For a slot called "hand", "hand": "fist" means the same as
        // "hand": {"hand": "fist"}.
        if (item.value().is_object()) {
          for (auto& [key, att] : item.value().items()) {
            if (!Put(skin, slot, key, att, JsonReader::Field(slotAt, key))) return false;
          }
        } else if (!Put(skin, slot, slotName, item.value(), slotAt)) {  // shorthand: the key is the slot's name
          return false;
        }
      }
      d_.skins.push_back(std::move(skin));
      // Taken after the append, so size - 1 is this skin's index. With no skin of that name,
      // defaultSkin stays at -1.
      if (name == "default") d_.defaultSkin = static_cast<int>(d_.skins.size()) - 1;
    }
    return true;
  }

  // Maps one slot and key pair to an attachment. Going through Key also registers key names that
  // no slot asks for in the setup pose, which lets an animation switch to them.
  bool Put(Skin& skin, int slot, const std::string& key, const json& att, const std::string& at) {
    std::string name;
    if (!r_.StringValue(att, at, name)) return false;
    int a = d_.FindAttachment(name);
    if (a < 0) return r_.Fail(at, "the name of an attachment, got " + Q(name));
    skin.SetAttachment(slot, Key(key), a);
    return true;
  }

  // A key no skin maps for a slot can never show anything: almost surely a typo.
  bool CheckKey(int slot, int key, const std::string& at) {
    // A mapping in any one skin is enough. The check does not promise that a particular skin shows
    // something for the key.
    for (const Skin& s : d_.skins) {
      if (s.GetAttachment(slot, key) >= 0) return true;
    }
    return r_.Fail(at, "an attachment key some skin maps for slot " + Q(d_.slots[slot].name) + ", got " +
                           Q(d_.attachmentKeys[key]));
  }

  // Must run after Skins, since the mappings it searches do not exist before then. Slots with key
  // -1 ask for nothing and are skipped.
  bool CheckSlotKeys() {
    for (size_t i = 0; i < d_.slots.size(); ++i) {
      const int key = d_.slots[i].attachmentKey;
      if (key >= 0 && !CheckKey(static_cast<int>(i), key, JsonReader::Item("slots", i) + ".attachment")) return false;
    }
    return true;
  }

  // Stores the default values of an event. EventKeys copies them into each key that names the
  // event, then applies that key's own fields.
  bool Events(const json& map) {
    for (auto& [name, e] : map.items()) {
      const std::string at = JsonReader::Field("events", name);
      EventData ev;
      ev.name = name;
      if (!r_.IsObject(e, at) || !r_.OptionalInt(e, at, "int", ev.intValue) ||
          !r_.OptionalFloat(e, at, "float", ev.floatValue) || !OptionalName(e, at, "string", ev.stringValue)) {
        return false;
      }
      d_.events.push_back(std::move(ev));
    }
    return true;
  }

  // Reads a key's time, which must not fall below the previous key's.
  bool Time(const json& k, const std::string& at, float& last, float& time) {
    // A key without a time counts as 0. That suits a first key, but after a key at 0.5 it falls
    // below the previous time and is rejected.
    time = 0.0f;
    if (!r_.OptionalFloat(k, at, "time", time)) return false;
    // Both tests are needed: callers start `last` at -1, so a first time of -0.5 would pass the
    // second one alone. Equal times are accepted, so two keys may share an instant.
    if (time < 0.0f || time < last) return r_.Fail(at + ".time", "key times that are non-negative and rising");
    last = time;
    return true;
  }

  // Reads keys of `width` values (field names in `fields`) into a curve timeline; `end` takes
  // the last key's time.
  bool Curve(const json& keys, CurveTimeline& curve, int width, const char* const* fields, const float* defaults,
             const std::string& at, float& end) {
    // Refusing an empty list guarantees at least one key, and so a non-negative `last` by the time
    // `end` is updated.
    if (!keys.is_array() || keys.empty()) return r_.Fail(at, "a non-empty array of keys, got " + JsonReader::Describe(keys));
    float last = -1.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
      const json& k = keys[i];
      const std::string keyAt = JsonReader::Item(at, i);
      float time;
      if (!r_.IsObject(k, keyAt) || !Time(k, keyAt, last, time)) return false;
      // Room for the widest timeline, a colour. Only the first `width` values are filled.
      float v[4];
      // Width 4 stands for a colour, read from one "color" string. `fields` and `defaults` are not
      // touched on this path, which is why SlotTimelines can pass null for both.
      if (width == 4) {
        SkeletonColor c;
        if (!OptionalColour(k, keyAt, "color", c)) return false;
        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
      } else {
        for (int f = 0; f < width; ++f) {
          // The default goes in first so that a missing field keeps it. A key with only "x": 2
          // becomes (2, 1) in a scale timeline but (2, 0) in a translate timeline.
          v[f] = defaults[f];
          if (!r_.OptionalFloat(k, keyAt, fields[f], v[f])) return false;
        }
      }
      auto it = k.find("curve");
      if (it == k.end() || (it->is_string() && *it == "linear")) {
        curve.AddKey(time, v, CurveKind::Linear);
      } else if (it->is_string() && *it == "stepped") {
        curve.AddKey(time, v, CurveKind::Stepped);
      } else if (it->is_array() && it->size() == 4 &&
                 std::all_of(it->begin(), it->end(), [](const json& x) { return x.is_number(); })) {
        // The branch condition has already confirmed four numbers. Without it, get<float>() would
        // throw on a string or an object instead of producing an error line.
        curve.AddBezierKey(time, v, (*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                           (*it)[3].get<float>());
      } else {
        return r_.Fail(keyAt + ".curve", "\"linear\", \"stepped\" or [x1, y1, x2, y2]");
      }
    }
    // Times never fall within a timeline, so `last` is its latest. Taking the maximum lets one
    // `end` gather the final key time across all timelines of the animation.
    end = std::max(end, last);
    return true;
  }

  // Adds one timeline per bone and property. An unknown bone or property name fails the load
  // instead of being skipped.
  bool BoneTimelines(const json& bones, const std::string& at, Animation& anim, float& end) {
    static const char* const kAngle[] = {"angle"};
    static const char* const kXY[] = {"x", "y"};
    static const float kZero[] = {0, 0};
    // A missing scale axis has to mean "unscaled", hence 1 here where the other properties default
    // to 0.
    static const float kOne[] = {1, 1};
    for (auto& [boneName, props] : bones.items()) {
      const std::string boneAt = JsonReader::Field(at, boneName);
      int bone = d_.FindBone(boneName);
      if (bone < 0) return r_.Fail(boneAt, "the name of a bone, got " + Q(boneName));
      if (!r_.IsObject(props, boneAt)) return false;
      for (auto& [prop, keys] : props.items()) {
        const std::string propAt = JsonReader::Field(boneAt, prop);
        BoneTimeline t;
        t.bone = bone;
        bool ok;
        if (prop == "rotate") {
          t.property = BoneProperty::Rotate;
          t.curve = CurveTimeline(1);
          ok = Curve(keys, t.curve, 1, kAngle, kZero, propAt, end);
        } else if (prop == "translate" || prop == "scale") {
          t.property = prop == "scale" ? BoneProperty::Scale : BoneProperty::Translate;
          // The count given to the timeline matches the width passed to Curve: one value for an
          // angle, two for x and y. Change them together.
          t.curve = CurveTimeline(2);
          ok = Curve(keys, t.curve, 2, kXY, prop == "scale" ? kOne : kZero, propAt, end);
        } else {
          return r_.Fail(propAt, "a timeline named \"rotate\", \"translate\" or \"scale\"");
        }
        if (!ok) return false;
        anim.boneTimelines.push_back(std::move(t));
      }
    }
    return true;
  }

  // Fills two parallel arrays: entry i of `times` and entry i of `keys` describe the same change.
  // Both are appended together, after the key has passed its checks, so their lengths stay equal.
  bool AttachmentKeys(const json& keys, int slot, const std::string& at, AttachmentTimeline& t, float& end) {
    if (!keys.is_array() || keys.empty()) return r_.Fail(at, "a non-empty array of keys, got " + JsonReader::Describe(keys));
    float last = -1.0f;
    for (size_t i = 0; i < keys.size(); ++i) {
      const json& k = keys[i];
      const std::string keyAt = JsonReader::Item(at, i);
      float time;
      std::string key;
      if (!r_.IsObject(k, keyAt) || !Time(k, keyAt, last, time) || !OptionalName(k, keyAt, "name", key)) return false;
      // Stays -1 for an absent, null or empty name, which hides the slot from that time on.
      int keyIndex = -1;
      if (!key.empty()) {
        // Key registers even a name nobody has used yet. CheckKey then rejects it because no skin
        // maps it, and needs the registered entry to quote the name in its message.
        keyIndex = Key(key);
        if (!CheckKey(slot, keyIndex, keyAt + ".name")) return false;
      }
      t.times.push_back(time);
      t.keys.push_back(keyIndex);
      end = std::max(end, time);
    }
    return true;
  }

  // Splits a slot's timelines into colour keys, which go through Curve, and attachment keys, which
  // switch between whole indices and have their own reader.
  bool SlotTimelines(const json& slots, const std::string& at, Animation& anim, float& end) {
    for (auto& [slotName, props] : slots.items()) {
      const std::string slotAt = JsonReader::Field(at, slotName);
      int slot = d_.FindSlot(slotName);
      if (slot < 0) return r_.Fail(slotAt, "the name of a slot, got " + Q(slotName));
      if (!r_.IsObject(props, slotAt)) return false;
      for (auto& [prop, keys] : props.items()) {
        const std::string propAt = JsonReader::Field(slotAt, prop);
        if (prop == "color") {
          ColorTimeline t;
          t.slot = slot;
          if (!Curve(keys, t.curve, 4, nullptr, nullptr, propAt, end)) return false;
          anim.colorTimelines.push_back(std::move(t));
        } else if (prop == "attachment") {
          AttachmentTimeline t;
          t.slot = slot;
          if (!AttachmentKeys(keys, slot, propAt, t, end)) return false;
          anim.attachmentTimelines.push_back(std::move(t));
        } else {
          return r_.Fail(propAt, "a timeline named \"color\" or \"attachment\"");
        }
      }
    }
    return true;
  }

  // Unlike the timeline readers, this accepts an empty list and keys in any order of time;
  // Animations sorts them once all are read.
  bool EventKeys(const json& list, const std::string& at, Animation& anim, float& end) {
    for (size_t i = 0; i < list.size(); ++i) {
      const json& e = list[i];
      const std::string keyAt = JsonReader::Item(at, i);
      EventKey key;
      std::string ev;
      if (!r_.IsObject(e, keyAt) || !r_.String(e, keyAt, "name", ev)) return false;
      key.event = d_.FindEvent(ev);
      if (key.event < 0) return r_.Fail(keyAt + ".name", "the name of an event, got " + Q(ev));
      const EventData& def = d_.events[key.event];
      // Copied before the key's own fields are read, so those act as overrides. With an event
      // default of 3, a key without "int" carries 3 and one with "int": 5 carries 5.
      key.intValue = def.intValue;
      key.floatValue = def.floatValue;
      key.stringValue = def.stringValue;
      if (!r_.OptionalFloat(e, keyAt, "time", key.time)) return false;
      // Time is not used here because it also insists on times that never fall, which event keys
      // need not obey.
      if (key.time < 0.0f) return r_.Fail(keyAt + ".time", "a time of 0 or more");
      if (!r_.OptionalInt(e, keyAt, "int", key.intValue) || !r_.OptionalFloat(e, keyAt, "float", key.floatValue) ||
          !OptionalName(e, keyAt, "string", key.stringValue)) {
        return false;
      }
      end = std::max(end, key.time);
      anim.events.push_back(std::move(key));
    }
    return true;
  }

  // Builds each animation from its bone, slot and event parts while `end` collects the latest key
  // time among them. The result is appended only when all parts and the duration are accepted.
  bool Animations(const json& map) {
    for (auto& [name, a] : map.items()) {
      const std::string at = JsonReader::Field("animations", name);
      if (!r_.IsObject(a, at)) return false;
      Animation anim;
      anim.name = name;
      float end = 0.0f;
      const json* bones = r_.OptionalObject(a, at, "bones");
      if (!bones || !BoneTimelines(*bones, at + ".bones", anim, end)) return false;
      const json* slots = r_.OptionalObject(a, at, "slots");
      if (!slots || !SlotTimelines(*slots, at + ".slots", anim, end)) return false;
      const json* events = r_.OptionalArray(a, at, "events");
      if (!events || !EventKeys(*events, at + ".events", anim, end)) return false;
      // A stable sort keeps events that share a time in the order they were written.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
      // A loop's last key usually repeats its first, but an explicit duration may run longer.
      anim.duration = end;
      if (!r_.OptionalFloat(a, at, "duration", anim.duration)) return false;
      // With the last key at 1.2, a duration of 1.5 is accepted and one of 1.0 is refused, since
      // it would cut off keys. An absent duration equals `end` and passes.
      if (anim.duration < end) return r_.Fail(at + ".duration", "a duration no shorter than the last key's time");
      d_.animations.push_back(std::move(anim));
    }
    return true;
  }

  SkeletonData& d_;
  JsonReader& r_;
};

// The map is created on first use and lives until the program ends. A null value is a real entry:
// it marks a path that was tried and failed.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  return cache;
}

}  // namespace

// Returns null when either the JSON itself or its content is faulty; the reader has reported the
// fault by then. The data is writable only during the build and is handed out as const.
std::shared_ptr<const SkeletonData> SkeletonLoader::Parse(std::string_view text,
                                                          const std::string& path) {
  JsonReader reader(path);
  json root;
  if (!reader.Parse(text, root)) return nullptr;
  auto data = std::make_shared<SkeletonData>();
  data->path = path;
  if (!Builder(*data, reader).Build(root)) return nullptr;
  return data;
}

// A non-zero result from ReadWholeFile is an error number that strerror can put into words. This
// step logs its own line because the reader that reports faults is not created until Parse.
std::shared_ptr<const SkeletonData> SkeletonLoader::Load(const std::string& path) {
  std::string text;
  if (int error = ReadWholeFile(path, text)) {
    Log::Error(path + ": cannot be read (" + std::strerror(error) + ")");
    return nullptr;
  }
  return Parse(text, path);
}

// Looks the path up exactly as written, so two spellings of one file load it twice. A remembered
// failure returns null without touching the file again until ClearCache is called.
std::shared_ptr<const SkeletonData> SkeletonLoader::LoadShared(const std::string& path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  // A file that failed is remembered as failed: its one line is not repeated for every
  // character that would wear it.
  auto data = Load(path);
  cache.emplace(path, data);
  return data;
}

// Drops the cache's own handles, so data that nobody else holds is freed here. The next LoadShared
// reads its file anew, including one that failed before, and its result is a separate object from
// the data existing holders keep.
void SkeletonLoader::ClearCache() {
  Cache().clear();
}

}  // namespace hush
