#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/bot/BearingFix.h"
#include "app/bot/BotSight.h"

/// What the automatic player remembers of the level it plays, as a person would: where it saw
/// things (and whether they were still there when it looked again), and the bearings the
/// arrows gave, from which the place of a goal out of sight follows.
class LevelMemory {
 public:
  /// A thing seen at some time.
  struct Remembered {
    SeenKind kind = SeenKind::Key;
    glm::vec2 position{0.0f};
    hush::Ref<hush::GameObject> object;
    bool available = true;
    /// Seconds (level time) it was last seen.
    double seenAt = 0.0;
  };
  /// Where an arrow's goal seems to be.
  struct Lead {
    hush::Ref<hush::GameObject> identity;
    ArrowKind kind = ArrowKind::Other;
    /// The fix from its bearings, if they give one.
    std::optional<glm::vec2> fix;
    /// The latest bearing.
    glm::vec2 from{0.0f};
    glm::vec2 direction{1.0f, 0.0f};
    double readAt = 0.0;
  };

  /// Forgets the level.
  void Clear();
  /// Takes in one look at time `now` (seconds of the level).
  void Note(const Sight& sight, double now);
  /// A goal was looked for at its place and not found there: its arrow is not trusted for a while.
  void MarkMissing(const hush::Ref<hush::GameObject>& identity, double now);

  /// Everything remembered, in the order first seen.
  const std::vector<Remembered>& Things() const { return things_; }
  /// The arrows read recently (the last few seconds), with their fixes.
  std::vector<Lead> Leads(double now) const;
  /// The remembered thing of an object, or null.
  const Remembered* Find(const hush::GameObject* object) const;

 private:
  struct Track {
    hush::Ref<hush::GameObject> identity;
    ArrowKind kind = ArrowKind::Other;
    BearingFix fix;
    glm::vec2 from{0.0f};
    glm::vec2 direction{1.0f, 0.0f};
    double readAt = -1.0;
    double distrustUntil = -1.0;
  };
  std::vector<Remembered> things_;
  std::vector<Track> tracks_;
};
