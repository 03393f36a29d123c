#pragma once
#include <string_view>
#include <vector>

#include "game/services/KeyTrack.h"


/// The designer's audio table: music rows (row 0 the menu music, rows 1 to 7 gameplay music)
/// and sound rows, each a key with one or more clips.
struct AudioTable {
  std::vector<KeyTrack> musicTracksSerializers;
  std::vector<KeyTrack> soundTracksSerializers;

  /// Loads a table asset (for example "data/audio_table.json") and checks every clip it names,
  /// found through Assets, by its header. The effects' samples are read on a loader thread when
  /// sound goes to a device, and never with the null output; the music (Ogg Vorbis) streams
  /// from its files as it plays. A broken row is left out with one error line naming the table
  /// file, the row's key, the clip file and what was expected; the rest still loads. False when
  /// the table file itself is missing or not a table.
  ///
  /// With musicMayFollow (the browser, which fetches the music after the menu is up) a music
  /// file not there yet is awaited instead of refused, and checked when it comes.
  static bool Load(std::string_view asset, AudioTable& table, bool musicMayFollow = kMusicMayFollow);

#ifdef __EMSCRIPTEN__
  static constexpr bool kMusicMayFollow = true;
#else
  static constexpr bool kMusicMayFollow = false;
#endif
};

