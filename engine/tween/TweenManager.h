#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenTag.h"

namespace hush {

class Transform;

/// The per-engine owner of every tween, delayed call and sequence, stepped once a frame in the
/// Tweens stage (after routines and delayed calls, before LateUpdate). Game code goes through
/// Tweens.h; this class is the machinery behind it (sequences in TweenManagerSequences.cpp, the
/// kinds' reads and writes in TweenKinds.cpp).
///
/// Records live in a pool that only grows, so a running tween costs no allocation per frame;
/// the active list keeps start order, which is the order tweens update and complete in. Times
/// are absolute: a tween started at clock time c with delay d is at progress
/// (now - c - d) / duration, so a 1 s tween started in frame N ends exactly in the frame whose
/// clock is one second later, whatever the frame lengths in between.
///
/// Tweens do not run while the scene is paused by a full-screen overlay: the engine stops both
/// clocks then, and an unscaled tween that kept running would have no time to run on. Under a
/// zero time scale (the game's own pause) unscaled tweens and real-time delayed calls run on.
class TweenManager final : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;

  /// The current engine's manager, created on first use.
  static TweenManager& Get();
  /// The current engine's manager if an engine exists and has one, else null.
  static TweenManager* Find();

  /// Starts a record of a kind; the value kinds then get their accessor through SetAccessor.
  TweenId Start(TweenKind kind, const Object* target, glm::vec4 to, float duration);
  /// Sets the getter and setter of a generic record (before its first update).
  void SetAccessor(TweenId id, TweenAccessor accessor);
  /// Sets the shake of a punch record: oscillations over its duration and how far each swing
  /// back goes past the start, as a share of the swing out (0 to 1).
  void SetPunch(TweenId id, int vibrato, float elasticity);

  /// Whether the record is running (a record whose target went counts as ended).
  bool IsActive(TweenId id) const;
  /// Options of a running record; ignored for stale ids.
  void SetEase(TweenId id, Ease ease);
  void SetDelay(TweenId id, float seconds);
  void SetUnscaled(TweenId id, bool unscaled);
  void SetTag(TweenId id, TweenTag tag);
  void SetTarget(TweenId id, const Object* target);
  void SetLoops(TweenId id, int loops, LoopType type);
  void AddOnComplete(TweenId id, std::function<void()> fn);
  /// Seconds from start to end, delay excluded.
  float Duration(TweenId id) const;
  /// Ends a record, completing it first on request.
  void Kill(TweenId id, bool complete);

  /// Sequence building: a child tween at a time from the sequence's start (negative or not a
  /// number: after everything so far), a pause, a callback.
  void SequenceAdd(TweenId sequence, float atSeconds, TweenId child);
  void SequenceAddInterval(TweenId sequence, float seconds);
  void SequenceAddCallback(TweenId sequence, float atSeconds, std::function<void()> fn);

  /// Kills every running record with the tag (completing each first, in start order, on
  /// request); returns how many.
  int KillTag(TweenTag tag, bool complete);
  /// Kills every running record whose target is the object; returns how many.
  int KillTarget(const Object* target, bool complete);
  /// Kills every running record.
  int KillAll(bool complete);
  /// Whether a running record has the tag.
  bool IsTweening(TweenTag tag) const;
  /// Whether a running record targets the object.
  bool IsTweeningTarget(const Object* target) const;

  /// Number of running records (sequence children not counted).
  size_t ActiveCount() const;
  /// Records the pool holds, running or free (for allocation checks).
  size_t PoolSize() const { return hot_.size(); }

  /// Advances every running record to the current clocks; the Tweens-stage system.
  void Update();

 private:
  friend struct TweenManagerTestAccess;  // the death test of a record released twice
  enum class State : uint8_t { Free, Running, Child, Dead };
  // kChild: the record is in a sequence. kCleaned: its accessor, callback and tag are gone
  // already (done while the record is in the cache, when it ends), so releasing it touches
  // only its hot part.
  enum Flags : uint8_t { kUnscaled = 1, kStarted = 2, kLooping = 4, kChild = 8, kCleaned = 16 };

  // Touched every frame by every running tween: one cache line.
  struct Hot {
    double startAt = 0.0;  // clock time at which the tween leaves its delay
    float duration = 0.0f;
    float invDuration = 0.0f;  // 0 for a zero duration
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    uint32_t targetIndex = 0;
    uint32_t targetGeneration = 0;  // 0: no target
    uint32_t serial = 0;            // 0: free or ended
    TweenKind kind = TweenKind::Delay;
    Ease ease = kDefaultEase;
    uint8_t flags = 0;
    State state = State::Free;
  };
  // Read at start, at the end and on queries.
  struct Cold {
    std::function<void()> onComplete;
    TweenTag tag;
    double createdScaled = 0.0;  // clocks when the record was made
    double createdReal = 0.0;
    float delay = 0.0f;
    float punchElasticity = 1.0f;
    int punchVibrato = 10;
    int loops = 1;  // -1: forever
    bool yoyo = false;
    uint32_t sequence = kNone;  // its timeline, for a sequence record
    uint32_t parent = kNone;    // the sequence holding a child record
  };
  struct SequenceItem {
    float start = 0.0f;
    float duration = 0.0f;
    uint32_t child = kNone;  // kNone: a callback item
    std::function<void()> callback;
    bool done = false;
  };
  struct Timeline {
    std::vector<SequenceItem> items;  // by start time; equal starts keep the order added
  };
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  // Fixed frame steps summed into the clocks round a little (60 × 1/60 s is not exactly 1 s):
  // a tween this close to its end counts as ended, so it ends in the frame its duration says.
  static constexpr double kEndEpsilonSeconds = 1e-6;
  // Local time that puts any record past its end: completes it.
  static constexpr double kForeverSeconds = std::numeric_limits<double>::infinity();

  uint32_t Resolve(TweenId id) const;  // record index, or kNone for a stale id
  uint32_t Allocate();
  void Release(uint32_t index);
  void Recompute(uint32_t index);   // startAt from the creation clocks and the delay
  bool Live(uint32_t index) const;  // running, and its target (if any) still exists
  // Moves the record to its state at local seconds since its start (past the end: completes
  // it, callbacks included). Returns true once the record has ended.
  bool Advance(uint32_t index, double local);
  bool AdvanceSequence(uint32_t index, double local);
  bool AdvanceLoops(uint32_t index, Object* target, double local);
  // One frame of every running record: the body of Update, apart from its pass guard so the
  // guard's clean-up stays out of the per-tween loop (inside it cost the float path ~7 %).
  [[gnu::noinline]] void AdvanceActive(double scaledNow, double realNow);
  void Begin(uint32_t index, Object* target);
  void Apply(uint32_t index, Object* target, float eased);  // the blend at an eased progress
  void ApplyEnd(uint32_t index, Object* target);            // the end value, exactly
  void Clean(uint32_t index);   // lets go of what a record holds: accessor, callback, tag
  void Finish(uint32_t index);  // ends a record that reached its end: runs its callbacks
  void Drop(uint32_t index);    // ends a record silently (with its children)
  void Compact();
  template <class Match>
  int KillMatching(const Match& match, bool complete);  // defined in the source, used there only

  // A pass over the active list (an update, a kill): records ended meanwhile leave the list
  // when the outermost pass is over, so no pass sees the list move under it.
  class Pass {
   public:
    explicit Pass(TweenManager& m) : m_(m) { ++m_.depth_; }
    ~Pass() {
      if (--m_.depth_ == 0 && m_.dirty_) m_.Compact();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    TweenManager& m_;
  };

  std::vector<Hot> hot_;
  // Cold records sit in fixed chunks that never move, so a getter or setter stays in place
  // while it runs even if it starts tweens (growing the pool); consecutive records are
  // contiguous, so a frame streams through them.
  // The accessors, read every frame, have chunks of their own so a frame touches nothing else.
  static constexpr uint32_t kChunkShift = 10;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;
  Cold& ColdAt(uint32_t i) { return coldChunks_[i >> kChunkShift][i & (kChunkSize - 1)]; }
  const Cold& ColdAt(uint32_t i) const {
    return coldChunks_[i >> kChunkShift][i & (kChunkSize - 1)];
  }
  TweenAccessor& AccessAt(uint32_t i) {
    return accessChunks_[i >> kChunkShift][i & (kChunkSize - 1)];
  }
  std::vector<std::unique_ptr<Cold[]>> coldChunks_;
  std::vector<std::unique_ptr<TweenAccessor[]>> accessChunks_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // top-level records in start order (ended ones until compacted)
  std::vector<Timeline> timelines_;
  std::vector<uint32_t> freeTimelines_;
  int systemId_ = 0;
  int depth_ = 0;  // nesting of passes over active_: compaction waits for 0
  bool dirty_ = false;
};

}  // namespace hush
