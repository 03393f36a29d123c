#include "engine/skeleton/SkeletonLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace hush {

namespace {

using nlohmann::json;

// Raised inside the parser to stop at the first fault; caught before Parse returns, so no
// exception ever leaves the loader.
struct LoadFault {
  std::string what;
};

[[noreturn]] void Fail(std::string what) {
  throw LoadFault{std::move(what)};
}

std::string Q(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

float Number(const json& obj, const char* field, float fallback, const std::string& where) {
  auto it = obj.find(field);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) Fail(where + ": field " + Q(field) + " expected a number");
  float v = it->get<float>();
  if (!std::isfinite(v)) Fail(where + ": field " + Q(field) + " expected a finite number");
  return v;
}

std::string Text(const json& obj, const char* field, const std::string& where, bool required) {
  auto it = obj.find(field);
  if (it == obj.end() || it->is_null()) {
    if (required) Fail(where + ": missing field " + Q(field) + " (expected a string)");
    return {};
  }
  if (!it->is_string()) Fail(where + ": field " + Q(field) + " expected a string");
  return it->get<std::string>();
}

const json& Member(const json& obj, const char* field, json::value_t type,
                   const std::string& where) {
  static const json kEmptyObject = json::object();
  static const json kEmptyArray = json::array();
  auto it = obj.find(field);
  if (it == obj.end()) return type == json::value_t::array ? kEmptyArray : kEmptyObject;
  if (it->type() != type) {
    Fail(where + ": field " + Q(field) + " expected " +
         (type == json::value_t::array ? "an array" : "an object"));
  }
  return *it;
}

void Pair(const json& obj, const char* field, float& x, float& y, const std::string& where) {
  auto it = obj.find(field);
  if (it == obj.end()) return;
  if (it->is_number()) {
    x = y = it->get<float>();
    return;
  }
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    Fail(where + ": field " + Q(field) + " expected a number or [x, y]");
  }
  x = (*it)[0].get<float>();
  y = (*it)[1].get<float>();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

SkeletonColor ParseColor(const json& value, const std::string& where) {
  std::string s = value.is_string() ? value.get<std::string>() : std::string();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
    Fail(where + ": colour expected \"#rrggbb\" or \"#rrggbbaa\"");
  }
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) Fail(where + ": colour " + Q(s) + " has a non-hex digit");
    ch[c] = float(hi * 16 + lo) / 255.0f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

SkeletonColor Color(const json& obj, const char* field, const std::string& where) {
  auto it = obj.find(field);
  if (it == obj.end()) return {};
  return ParseColor(*it, where + " field " + Q(field));
}

class Builder {
 public:
  explicit Builder(SkeletonData& d) : d_(d) {}

  void Build(const json& root) {
    if (!root.is_object()) Fail("expected a JSON object at the top");
    const json& head = Member(root, "skeleton", json::value_t::object, "top level");
    d_.pixelsPerUnit = Number(head, "pixelsPerUnit", 256.0f, "skeleton");
    if (d_.pixelsPerUnit <= 0.0f) Fail("skeleton: pixelsPerUnit expected a positive number");
    Bones(Member(root, "bones", json::value_t::array, "top level"));
    Regions(Member(root, "regions", json::value_t::object, "top level"));
    Attachments(Member(root, "attachments", json::value_t::object, "top level"));
    // Slots name attachment keys that skins define, so both are read before keys are checked.
    Slots(Member(root, "slots", json::value_t::array, "top level"));
    Skins(Member(root, "skins", json::value_t::array, "top level"));
    CheckSlotKeys();
    Events(Member(root, "events", json::value_t::object, "top level"));
    Animations(Member(root, "animations", json::value_t::object, "top level"));
  }

 private:
  int Key(const std::string& name) {
    int k = d_.FindAttachmentKey(name);
    if (k >= 0) return k;
    d_.attachmentKeys.push_back(name);
    return static_cast<int>(d_.attachmentKeys.size()) - 1;
  }

  void Bones(const json& list) {
    if (list.empty()) Fail("bones: expected at least one bone");
    for (const json& b : list) {
      if (!b.is_object()) Fail("bones: each bone expected an object");
      BoneData bone;
      bone.name = Text(b, "name", "bone", true);
      std::string where = "bone " + Q(bone.name);
      if (d_.FindBone(bone.name) >= 0) Fail(where + ": defined twice");
      std::string parent = Text(b, "parent", where, false);
      if (!parent.empty()) {
        bone.parent = d_.FindBone(parent);
        if (bone.parent < 0)
          Fail(where + ": unknown parent bone " + Q(parent) + " (parents come first)");
      } else if (!d_.bones.empty()) {
        Fail(where + ": only the first bone may lack a parent");
      }
      bone.x = Number(b, "x", 0, where);
      bone.y = Number(b, "y", 0, where);
      bone.rotation = Number(b, "rotation", 0, where);
      Pair(b, "scale", bone.scaleX, bone.scaleY, where);
      d_.bones.push_back(std::move(bone));
    }
  }

  void Regions(const json& map) {
    for (auto& [name, r] : map.items()) {
      std::string where = "region " + Q(name);
      if (!r.is_object()) Fail(where + ": expected an object");
      RegionData region;
      region.name = name;
      region.image = Text(r, "image", where, true);
      const json& rect = r.contains("rect") ? r["rect"] : json();
      if (!rect.is_array() || rect.size() != 4 ||
          !std::all_of(rect.begin(), rect.end(),
                       [](const json& v) { return v.is_number_integer(); })) {
        Fail(where + ": field \"rect\" expected [x, y, width, height] in whole pixels");
      }
      region.x = rect[0].get<int>();
      region.y = rect[1].get<int>();
      region.width = rect[2].get<int>();
      region.height = rect[3].get<int>();
      if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0) {
        Fail(where + ": field \"rect\" expected a non-negative corner and a positive size");
      }
      d_.regions.push_back(std::move(region));
    }
  }

  void Attachments(const json& map) {
    for (auto& [name, a] : map.items()) {
      std::string where = "attachment " + Q(name);
      if (!a.is_object()) Fail(where + ": expected an object");
      AttachmentData att;
      att.name = name;
      std::string region = Text(a, "region", where, true);
      auto it = std::find_if(d_.regions.begin(), d_.regions.end(),
                             [&](const RegionData& r) { return r.name == region; });
      if (it == d_.regions.end()) Fail(where + ": unknown region " + Q(region));
      att.region = static_cast<int>(it - d_.regions.begin());
      att.x = Number(a, "x", 0, where);
      att.y = Number(a, "y", 0, where);
      att.rotation = Number(a, "rotation", 0, where);
      Pair(a, "scale", att.scaleX, att.scaleY, where);
      att.width = float(it->width) / d_.pixelsPerUnit;
      att.height = float(it->height) / d_.pixelsPerUnit;
      Pair(a, "size", att.width, att.height, where);
      att.tint = Color(a, "tint", where);
      d_.attachments.push_back(std::move(att));
    }
  }

  void Slots(const json& list) {
    for (const json& s : list) {
      if (!s.is_object()) Fail("slots: each slot expected an object");
      SlotData slot;
      slot.name = Text(s, "name", "slot", true);
      std::string where = "slot " + Q(slot.name);
      if (d_.FindSlot(slot.name) >= 0) Fail(where + ": defined twice");
      std::string bone = Text(s, "bone", where, true);
      slot.bone = d_.FindBone(bone);
      if (slot.bone < 0) Fail(where + ": unknown bone " + Q(bone));
      std::string key = Text(s, "attachment", where, false);
      if (!key.empty()) slot.attachmentKey = Key(key);
      slot.color = Color(s, "color", where);
      d_.slots.push_back(std::move(slot));
    }
  }

  void Skins(const json& list) {
    for (const json& s : list) {
      if (!s.is_object()) Fail("skins: each skin expected an object");
      std::string name = Text(s, "name", "skin", true);
      std::string where = "skin " + Q(name);
      if (d_.FindSkin(name)) Fail(where + ": defined twice");
      Skin skin(name);
      for (const json& inc : Member(s, "include", json::value_t::array, where)) {
        std::string other = inc.is_string() ? inc.get<std::string>() : std::string();
        const Skin* part = d_.FindSkin(other);
        if (!part) Fail(where + ": includes unknown skin " + Q(other) + " (define it earlier)");
        skin.AddSkin(*part);
      }
      for (auto& item : Member(s, "attachments", json::value_t::object, where).items()) {
        // Plain names rather than a structured binding: the lambda below captures them.
        const std::string slotName = item.key();
        const json& value = item.value();
        int slot = d_.FindSlot(slotName);
        if (slot < 0) Fail(where + ": unknown slot " + Q(slotName));
        auto put = [&](const std::string& key, const json& att) {
          if (!att.is_string())
            Fail(where + " slot " + Q(slotName) + ": expected an attachment name");
          int a = d_.FindAttachment(att.get<std::string>());
          if (a < 0)
            Fail(where + " slot " + Q(slotName) + ": unknown attachment " +
                 Q(att.get<std::string>()));
          skin.SetAttachment(slot, Key(key), a);
        };
        if (value.is_object()) {
          for (auto& [key, att] : value.items()) put(key, att);
        } else {
          put(slotName, value);  // shorthand: the key is the slot's own name
        }
      }
      d_.skins.push_back(std::move(skin));
      if (name == "default") d_.defaultSkin = static_cast<int>(d_.skins.size()) - 1;
    }
  }

  // A key no skin maps for a slot can never show anything: almost surely a typo.
  void CheckKey(int slot, int key, const std::string& where) {
    for (const Skin& s : d_.skins) {
      if (s.GetAttachment(slot, key) >= 0) return;
    }
    Fail(where + ": no skin maps attachment " + Q(d_.attachmentKeys[key]) + " for slot " +
         Q(d_.slots[slot].name));
  }

  void CheckSlotKeys() {
    for (size_t i = 0; i < d_.slots.size(); ++i) {
      if (d_.slots[i].attachmentKey >= 0) {
        CheckKey(static_cast<int>(i), d_.slots[i].attachmentKey, "slot " + Q(d_.slots[i].name));
      }
    }
  }

  void Events(const json& map) {
    for (auto& [name, e] : map.items()) {
      std::string where = "event " + Q(name);
      if (!e.is_object()) Fail(where + ": expected an object");
      EventData ev;
      ev.name = name;
      ev.intValue = static_cast<int>(Number(e, "int", 0, where));
      ev.floatValue = Number(e, "float", 0, where);
      ev.stringValue = Text(e, "string", where, false);
      d_.events.push_back(std::move(ev));
    }
  }

  // Reads keys of `width` values (field names in `fields`) into a curve timeline.
  float Curve(const json& keys, CurveTimeline& curve, int width, const char* const* fields,
              const float* defaults, const std::string& where) {
    if (!keys.is_array() || keys.empty()) Fail(where + ": expected a non-empty array of keys");
    float last = -1.0f;
    for (const json& k : keys) {
      if (!k.is_object()) Fail(where + ": each key expected an object");
      float time = Number(k, "time", 0, where);
      if (time < 0.0f || time < last)
        Fail(where + ": key times expected to be non-negative and rising");
      last = time;
      float v[4];
      if (width == 4) {
        SkeletonColor c = Color(k, "color", where);
        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
      } else {
        for (int i = 0; i < width; ++i) v[i] = Number(k, fields[i], defaults[i], where);
      }
      auto it = k.find("curve");
      if (it == k.end() || (it->is_string() && *it == "linear")) {
        curve.AddKey(time, v, CurveKind::Linear);
      } else if (it->is_string() && *it == "stepped") {
        curve.AddKey(time, v, CurveKind::Stepped);
      } else if (it->is_array() && it->size() == 4 &&
                 std::all_of(it->begin(), it->end(), [](const json& x) { return x.is_number(); })) {
        curve.AddBezierKey(time, v, (*it)[0].get<float>(), (*it)[1].get<float>(),
                           (*it)[2].get<float>(), (*it)[3].get<float>());
      } else {
        Fail(where + ": field \"curve\" expected \"linear\", \"stepped\" or [x1, y1, x2, y2]");
      }
    }
    return last;
  }

  void Animations(const json& map) {
    static const char* const kAngle[] = {"angle"};
    static const char* const kXY[] = {"x", "y"};
    static const float kZero[] = {0, 0};
    static const float kOne[] = {1, 1};
    for (auto& [name, a] : map.items()) {
      std::string where = "animation " + Q(name);
      if (!a.is_object()) Fail(where + ": expected an object");
      Animation anim;
      anim.name = name;
      float end = 0.0f;
      for (auto& [boneName, props] : Member(a, "bones", json::value_t::object, where).items()) {
        int bone = d_.FindBone(boneName);
        if (bone < 0) Fail(where + ": unknown bone " + Q(boneName));
        if (!props.is_object()) Fail(where + " bone " + Q(boneName) + ": expected an object");
        for (auto& [prop, keys] : props.items()) {
          std::string w = where + " bone " + Q(boneName) + " " + prop;
          BoneTimeline t;
          t.bone = bone;
          if (prop == "rotate") {
            t.property = BoneProperty::Rotate;
            t.curve = CurveTimeline(1);
            end = std::max(end, Curve(keys, t.curve, 1, kAngle, kZero, w));
          } else if (prop == "translate" || prop == "scale") {
            t.property = prop == "scale" ? BoneProperty::Scale : BoneProperty::Translate;
            t.curve = CurveTimeline(2);
            end = std::max(end, Curve(keys, t.curve, 2, kXY, prop == "scale" ? kOne : kZero, w));
          } else {
            Fail(w + ": expected \"rotate\", \"translate\" or \"scale\"");
          }
          anim.boneTimelines.push_back(std::move(t));
        }
      }
      for (auto& [slotName, props] : Member(a, "slots", json::value_t::object, where).items()) {
        int slot = d_.FindSlot(slotName);
        if (slot < 0) Fail(where + ": unknown slot " + Q(slotName));
        if (!props.is_object()) Fail(where + " slot " + Q(slotName) + ": expected an object");
        for (auto& [prop, keys] : props.items()) {
          std::string w = where + " slot " + Q(slotName) + " " + prop;
          if (prop == "color") {
            ColorTimeline t;
            t.slot = slot;
            end = std::max(end, Curve(keys, t.curve, 4, nullptr, nullptr, w));
            anim.colorTimelines.push_back(std::move(t));
          } else if (prop == "attachment") {
            if (!keys.is_array() || keys.empty()) Fail(w + ": expected a non-empty array of keys");
            AttachmentTimeline t;
            t.slot = slot;
            for (const json& k : keys) {
              if (!k.is_object()) Fail(w + ": each key expected an object");
              float time = Number(k, "time", 0, w);
              if (time < 0.0f || (!t.times.empty() && time < t.times.back())) {
                Fail(w + ": key times expected to be non-negative and rising");
              }
              std::string key = Text(k, "name", w, false);
              int keyIndex = -1;
              if (!key.empty()) {
                keyIndex = Key(key);
                CheckKey(slot, keyIndex, w);
              }
              t.times.push_back(time);
              t.keys.push_back(keyIndex);
              end = std::max(end, time);
            }
            anim.attachmentTimelines.push_back(std::move(t));
          } else {
            Fail(w + ": expected \"color\" or \"attachment\"");
          }
        }
      }
      for (const json& e : Member(a, "events", json::value_t::array, where)) {
        if (!e.is_object()) Fail(where + " events: each key expected an object");
        EventKey key;
        std::string ev = Text(e, "name", where + " event key", true);
        key.event = d_.FindEvent(ev);
        if (key.event < 0) Fail(where + ": unknown event " + Q(ev));
        const EventData& def = d_.events[key.event];
        key.time = Number(e, "time", 0, where + " event " + Q(ev));
        if (key.time < 0.0f) Fail(where + " event " + Q(ev) + ": time expected to be non-negative");
        key.intValue = static_cast<int>(Number(e, "int", float(def.intValue), where));
        key.floatValue = Number(e, "float", def.floatValue, where);
        key.stringValue = e.contains("string") ? Text(e, "string", where, false) : def.stringValue;
        end = std::max(end, key.time);
        anim.events.push_back(std::move(key));
      }
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
      // A loop's last key usually repeats its first, but an explicit duration may run longer.
      anim.duration = Number(a, "duration", end, where);
      if (anim.duration < end) Fail(where + ": duration is shorter than its last key");
      d_.animations.push_back(std::move(anim));
    }
  }

  SkeletonData& d_;
};

std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLoader::Parse(std::string_view text,
                                                          const std::string& path) {
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    Log::Error("skeleton " + path + ": not valid JSON");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->path = path;
  try {
    Builder(*data).Build(root);
  } catch (const LoadFault& fault) {
    Log::Error("skeleton " + path + ": " + fault.what);
    return nullptr;
  } catch (const std::exception& e) {
    Log::Error("skeleton " + path + ": " + e.what());
    return nullptr;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonLoader::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("skeleton " + path + ": cannot read the file");
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

std::shared_ptr<const SkeletonData> SkeletonLoader::LoadShared(const std::string& path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  auto data = Load(path);
  if (data) cache.emplace(path, data);
  return data;
}

void SkeletonLoader::ClearCache() {
  Cache().clear();
}

}  // namespace hush
