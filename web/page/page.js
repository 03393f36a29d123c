// The page around the game: checks what the browser can do, shows the loading progress, starts
// the game's script and its asset package, fetches the music once the menu is up, keeps the page
// still under the fingers, reports a storage problem in one line, and installs the service
// worker that makes the game play offline.
'use strict';
(function () {
  var build = '@VERSION@';
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var text = loading.querySelector('.text');

  function supported() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') return false;
    try {
      var probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }
  if (!supported()) {
    loading.style.display = 'none';
    document.getElementById('unsupported').style.display = 'flex';
    return;
  }

  // No scrolling, zooming, selecting or long-press menus: every touch belongs to the game.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  var storageLine = document.getElementById('storage');
  // The music files, the menu's loop first: not in the first download, so the menu plays sooner.
  var music = [@MUSIC@];
  var page = window.hushPage = {
    build: build, menuShownAt: null, storageError: null, errors: [], music: { arrived: [], failed: [], total: music.length },
  };

  function storageResult(error) {
    if (!error) {
      storageLine.style.display = 'none';
      page.storageError = null;
      return;
    }
    // What is stored already stays as it is; the game plays on and keeps this session's
    // progress while the page is open.
    page.storageError = String(error.message || error);
    storageLine.textContent = 'Progress cannot be saved: this browser\u2019s storage is full or was refused. ' +
      'It is kept while this page stays open.';
    storageLine.style.display = 'block';
    console.warn('Storage: ' + page.storageError);
  }

  function progress(done, total, what) {
    var share = total > 0 ? Math.min(1, done / total) : 0;
    fill.style.width = (share * 100).toFixed(1) + '%';
    text.textContent = what + (total > 0 ? ' ' + Math.round(share * 100) + '%' : '');
  }

  // One file at a time, so the loop that is wanted first is not slowed by the others: the one a
  // level waits for, else the next in the list. Each goes into the game's file system whole, and
  // the game starts a loop it waits for when it is there. A fetch that fails (a phone between
  // cells, a host that drops a request) goes to the back of the list and is tried again after a
  // pause that doubles each time, or at once when the browser says it is back online; after
  // kMusicTries failures of one file the game plays on without it.
  var kMusicTries = 5;
  var kMusicRetryMs = 2000;
  var musicLeft = music.slice();
  var musicTries = {};
  var musicPause = null;
  function fetchMusic() {
    musicPause = null;
    if (!musicLeft.length) {
      offline();
      return;
    }
    var wanted = musicLeft.indexOf(window.Module.hushMusicWanted());
    var name = musicLeft.splice(wanted >= 0 ? wanted : 0, 1)[0];
    fetch('music/' + name).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      window.Module.hushMusicArrived(name, new Uint8Array(bytes));
      page.music.arrived.push(name);
      setTimeout(fetchMusic, 0);
    }).catch(function (error) {
      var tries = (musicTries[name] || 0) + 1;
      musicTries[name] = tries;
      if (tries >= kMusicTries) {
        page.music.failed.push(name);
        console.warn('Music: ' + name + ' could not be fetched (' + error + ', ' + tries +
                     ' tries); the game plays on without it');
        setTimeout(fetchMusic, 0);
        return;
      }
      musicLeft.push(name);
      musicPause = setTimeout(fetchMusic, kMusicRetryMs * Math.pow(2, tries - 1));
    });
  }
  window.addEventListener('online', function () {
    if (musicPause === null) return;
    clearTimeout(musicPause);
    fetchMusic();
  });

  function menuShown() {
    if (page.menuShownAt !== null) return;
    page.menuShownAt = performance.now();
    loading.style.display = 'none';
    holdInPortrait();
    fetchMusic();
  }

  function line(level, message) {
    if (/Start-up: the main menu shows/.test(message)) menuShown();
    if (level === 'error') page.errors.push(message);
    (level === 'error' ? console.error : level === 'warning' ? console.warn : console.log)(message);
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    hush: { storageResult: storageResult },
    print: function (message) { line('info', message); },
    // The game writes every log line to its error stream, marked with its level.
    printErr: function (message) {
      var level = /^\[error\]/.test(message) ? 'error' : /^\[warning\]/.test(message) ? 'warning' : 'info';
      line(level, message);
    },
    // The asset packages report their download as "... (done/total)".
    setStatus: function (status) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(status || '');
      if (m) progress(Number(m[1]), Number(m[2]), 'Loading');
      else if (status) text.textContent = status.replace(/\.\.\.$/, '\u2026');
    },
    onAbort: function (what) { page.errors.push('abort: ' + what); },
  };

  document.addEventListener('visibilitychange', function () {
    if (window.Module.hushHidden) window.Module.hushHidden(document.visibilityState === 'hidden');
  });
  // In portrait the card covers the game: it is held where it is (its clock, its monsters and
  // its sound) until the phone is turned back, so nobody loses a level they cannot see.
  var portrait = window.matchMedia('(orientation: portrait)');
  page.held = false;
  function holdInPortrait() {
    var M = window.Module;
    if (!M.calledRun || !M.pauseMainLoop) return;
    var hold = portrait.matches;
    if (hold === page.held) return;
    page.held = hold;
    if (hold) M.pauseMainLoop();
    else M.resumeMainLoop();
    M.hushHeld(hold);
  }
  portrait.addEventListener('change', holdInPortrait);
  window.addEventListener('pagehide', function () {
    if (window.Module.hushHidden) window.Module.hushHidden(true);
  });

  function script(src) {
    var s = document.createElement('script');
    s.src = src;
    s.async = false;
    document.body.appendChild(s);
  }
  script('core.js');
  script('hushrooms.js');

  // Registered once the music is in, so that on a first visit the worker's copy of the build
  // does not compete with what the menu and the music are waiting for.
  function offline() {
    if (!('serviceWorker' in navigator) || page.serviceWorker) return;
    page.serviceWorker = navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Offline play is not available: ' + error);
    });
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
})();
