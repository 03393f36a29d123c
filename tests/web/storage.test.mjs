// Stored values live in the browser: music switched off in the settings stays off after the
// page is loaded again; a browser that refuses its storage, or whose storage is full, gets one
// line and a game that plays, and what was stored before stays stored.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { start } from './harness.mjs';

// The settings gear on the menu and the music switch in its panel, in reference units: the two
// taps of the desktop's own script for this, so both follow the panel when it changes.
const [kSettings, kMusicSwitch] = readFileSync(new URL('../scripts/ui/settings_music_off.txt', import.meta.url), 'utf8')
  .split('\n').map((line) => /^\S+\s+tap\s+(\d+)\s+(\d+)/.exec(line)).filter(Boolean)
  .map((m) => ({ x: Number(m[1]), y: Number(m[2]) }));

const kPlay = { x: 447, y: 535 };

let session;
after(async () => { if (session) await session.close(); });

test('music switched off stays off after a reload', async () => {
  session = await start();
  const game = await session.open();
  await game.load();
  assert.equal((await game.state()).stored.IsMusic ?? 1, 1, 'a first visit starts with the music on');
  await game.tapUntil(kSettings.x, kSettings.y, (s) => s.panels.includes('PanelPopupSettingUI'), 'the settings panel');
  await game.tapUntil(kMusicSwitch.x, kMusicSwitch.y, (s) => s.stored.IsMusic === 0, 'the music switched off');
  // The game saved it; the page hands the file to the browser's storage a moment later.
  await game.page.waitForFunction(() => !window.Module.hushStoring(), null, { timeout: 90_000, polling: 100 });

  await game.reload();
  const again = await game.state();
  assert.equal(again.stored.IsMusic, 0);
  assert.equal(await game.page.evaluate(() => window.hushPage.storageError), null);
  assert.deepEqual(session.errors, []);
});

async function storageLine(game) {
  return game.page.evaluate(() => {
    const e = document.getElementById('storage');
    return { shown: getComputedStyle(e).display !== 'none', text: e.textContent, error: window.hushPage.storageError };
  });
}

test('a full storage says so in one line and keeps what it had', async () => {
  await session.close();
  session = await start();
  const game = await session.open();
  await game.load();
  await game.tapUntil(kSettings.x, kSettings.y, (s) => s.panels.includes('PanelPopupSettingUI'), 'the settings panel');
  await game.tapUntil(kMusicSwitch.x, kMusicSwitch.y, (s) => s.stored.IsMusic === 0, 'the music switched off');
  await game.page.waitForFunction(() => !window.Module.hushStoring(), null, { timeout: 90_000, polling: 100 });
  assert.equal((await storageLine(game)).shown, false);

  // The browser's storage for the page fills up: the next save cannot go in. A full storage
  // aborts the write's transaction when it commits, and so does this one.
  await game.page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      this.transaction.abort();
      return request;
    };
  });
  await game.tapUntil(kMusicSwitch.x, kMusicSwitch.y, (s) => s.stored.IsMusic === 1, 'the music switched on');
  await game.page.waitForFunction(() => !window.Module.hushStoring(), null, { timeout: 90_000, polling: 100 });
  const line = await storageLine(game);
  assert.ok(line.shown && /cannot be saved/.test(line.text) && line.error, JSON.stringify(line));
  assert.equal((await game.state()).stored.IsMusic, 1, 'this session keeps the change while the page is open');

  // Loaded again, the browser still has what it stored before it was full.
  await game.reload();
  assert.equal((await game.state()).stored.IsMusic, 0);
  assert.deepEqual(session.errors, []);
});

test('a browser that refuses storage says so in one line, and the game plays on', async () => {
  await session.close();
  session = await start();
  const game = await session.open();
  await game.page.addInitScript(() => {
    IDBFactory.prototype.open = function () { throw new DOMException('storage refused', 'SecurityError'); };
  });
  await game.load();
  const line = await storageLine(game);
  assert.ok(line.shown && /cannot be saved/.test(line.text) && line.error, JSON.stringify(line));
  await game.tapUntil(kPlay.x, kPlay.y, (s) => s.scene === 3 && s.player !== null, 'the tutorial');
  assert.deepEqual(session.errors, []);
});
