// Linked into the game's script (--pre-js): what the page needs from inside the runtime.
// Stored values live in the browser (IndexedDB through the file system layer), loaded before
// the game starts and written back each time the game saves, and when the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL picks the browser's video back-end; the desktop's display probe does not apply.
  ENV.SDL_VIDEODRIVER = 'emscripten';
  var hooks = Module.hush || {};
  var folder = '/persistent';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  var syncing = false, again = false, queued = false;
  function sync() {
    queued = false;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (hooks.storageResult) hooks.storageResult(error || null);
      if (again) { again = false; sync(); }
    });
  }
  // After the code that saved has returned: a save's temporary file is gone by then, so the
  // browser's copy never lists a file that vanishes under it.
  function store() {
    if (!queued) { queued = true; setTimeout(sync, 0); }
  }
  Module.hushStore = store;
  // Whether a write to the browser's storage is still under way or due.
  Module.hushStoring = function () { return syncing || queued || again; };
  // The game saves by writing a new file and renaming it over the old one: that rename is
  // the moment a save is complete.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf(folder + '/') === 0) store();
  };
  addRunDependency('hush-storage');
  FS.syncfs(true, function (error) {
    if (error && hooks.storageResult) hooks.storageResult(error);
    removeRunDependency('hush-storage');
  });
});

// A music file the page fetched after the menu came up, written whole where the game's audio
// table looks for it; the game starts a loop it waits for on its next frame.
Module.hushMusicArrived = function (name, bytes) {
  var folder = '/assets/audio';
  var path = folder + '/' + name;
  FS.writeFile(path + '.part', bytes);
  FS.rename(path + '.part', path);
};

// The music file the game waits for, or "".
Module.hushMusicWanted = function () {
  return Module.ccall('hush_web_music_wanted', 'string', [], []);
};

// The state snapshot the desktop's --state-out writes, for the page's tests and tools, with the
// game's clock as "time" (seconds) and what the music does as "music" (none, playing, waiting).
Module.hushState = function () {
  var path = '/tmp/hush-state.json';
  if (!Module.ccall('hush_web_state', 'number', ['string'], [path])) return null;
  var text = FS.readFile(path, { encoding: 'utf8' });
  FS.unlink(path);
  var state = JSON.parse(text);
  state.time = Module._hush_web_time();
  state.music = ['none', 'playing', 'waiting'][Module._hush_web_music()];
  return state;
};

// Held (the phone turned to portrait) or let go: the sound stops with the game and comes back
// with it, unless the page is hidden.
Module.hushHeld = function (held) {
  Module.hushHeldNow = held;
  var sdl = Module['SDL2'];
  var audio = sdl && sdl.audioContext;
  if (!audio) return;
  if (held && audio.state === 'running') audio.suspend();
  else if (!held && audio.state === 'suspended' && document.visibilityState !== 'hidden') audio.resume().catch(function () {});
};

// Hidden or closed: the game writes what changed, the page hands it to the browser's storage,
// and the sound stops until the page shows again.
Module.hushHidden = function (hidden) {
  if (!Module.calledRun) return;
  var sdl = Module['SDL2'];
  var audio = sdl && sdl.audioContext;
  if (hidden) {
    Module._hush_web_hidden();
    Module.hushStore();
    if (audio && audio.state === 'running') audio.suspend();
  } else if (audio && audio.state === 'suspended' && !Module.hushHeldNow) {
    audio.resume().catch(function () {});
  }
};
