// After one visit the game starts and plays with no network: the service worker has every
// file of the build, the music that follows the menu included. A music file whose fetch fails
// is fetched again, and the menu's loop still starts.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { start } from './harness.mjs';

const kPlay = { x: 447, y: 535 };

let session;
after(async () => { if (session) await session.close(); });

test('after one visit the page loads and plays with the network cut', async () => {
  session = await start();
  const game = await session.open();
  await game.load();
  // The worker takes the page over once it has cached the whole build.
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 90_000, polling: 100 });

  await session.goOffline();
  await game.reload();
  const level = await game.tapUntil(kPlay.x, kPlay.y, (s) => s.scene === 3 && s.player !== null, 'the tutorial, offline');
  assert.equal(level.player.isDead, false);
  // The level's loop starts once its file is in, from the worker's copy.
  await game.until((s) => s.music === 'playing', 'the level\'s music, offline');
  const music = await game.page.evaluate(() => window.hushPage.music);
  assert.deepEqual(music.failed, []);
  assert.deepEqual(session.errors, []);
});

test('a music file whose first two fetches fail arrives on a later try', async () => {
  const flaky = await start();
  try {
    let failedName = null;
    let failures = 0;
    await flaky.context.route('**/music/*', (route) => {
      const name = route.request().url().split('/').pop();
      failedName = failedName || name;
      if (name === failedName && failures < 2) {
        failures += 1;
        return route.fulfill({ status: 503, body: 'busy' });
      }
      return route.continue();
    });
    const game = await flaky.open();
    await game.load();
    await game.page.waitForFunction(() => {
      const m = window.hushPage.music;
      return m.arrived.length + m.failed.length === m.total;
    }, null, { timeout: 90_000, polling: 100 });
    const music = await game.page.evaluate(() => window.hushPage.music);
    assert.equal(failures, 2);
    assert.deepEqual(music.failed, []);
    assert.ok(music.arrived.includes(failedName), `${failedName} arrived`);
    // The browser itself reports each refused fetch; nothing else may complain.
    assert.deepEqual(flaky.errors.filter((e) => !/Failed to load resource: .* 503/.test(e)), []);
  } finally {
    await flaky.close();
  }
});
