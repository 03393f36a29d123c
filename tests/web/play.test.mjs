// The game in a phone's browser: the menu draws, a tap on PLAY starts the tutorial, the stick
// walks the player at its speed, a second finger works the use button while the first steers,
// and turned to portrait and back the level holds and plays on. Every step also checks that the
// page logged no error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { start, phone } from './harness.mjs';

// Menu and level layout, in the interface's 1920 x 1080 reference units.
const kPlay = { x: 447, y: 535 };  // the first mode card's PLAY button
const kStick = { x: 500, y: 700 };  // where the steering finger goes down
const kStickReach = 250;  // further than the stick's rim: full speed
// Player0::kMoveSpeed: world units a second at full deflection.
const kMoveSpeed = 5.6;
// The tutorial's row of doorways (bedroom to hall, hall to garden), and how far short of a
// doorway the player stops to work its door (world units).
const kHallRow = 9.0;
const kShortOfDoor = 0.85;

let session;
let game;
before(async () => {
  session = await start();
  game = await session.open();
});
after(async () => { await session.close(); });

function noErrors() { assert.deepEqual(session.errors, [], 'the page logged errors'); }

// Counts the distinct colours of a screenshot on a coarse grid, in the page's own decoder.
async function colours(png) {
  return game.page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(64, 32);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0, 64, 32);
    const data = g.getImageData(0, 0, 64, 32).data;
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const key = (data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | data[i + 2] >> 3;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { distinct: counts.size, commonest: Math.max(...counts.values()) / (data.length / 4) };
  }, png.toString('base64'));
}

test('the menu draws, and a tap on PLAY starts the tutorial', async () => {
  await game.load();
  const menu = await game.state();
  assert.equal(menu.scene, 1);
  assert.ok(menu.panels.includes('UIMain'), `panels: ${menu.panels}`);
  await game.shot('menu');
  const look = await colours(await game.page.screenshot());
  assert.ok(look.distinct >= 24 && look.commonest < 0.8, `the menu looks blank: ${JSON.stringify(look)}`);

  const level = await game.tapUntil(kPlay.x, kPlay.y, (s) => s.scene === 3 && s.player !== null, 'the tutorial');
  assert.equal(level.player.isDead, false);
  noErrors();
});

test('a drag on the glass walks the player at the stick\'s speed', async () => {
  // The introduction holds the stick for its first seconds: a finger put down meanwhile steers
  // nothing, so it is lifted and put down again until the player walks.
  for (let tries = 0; ; ++tries) {
    assert.ok(tries < 20, 'the stick never took the finger');
    await game.touch('touchStart', { 0: kStick });
    await game.touch('touchMove', { 0: { x: kStick.x, y: kStick.y - kStickReach } });
    const from = await game.state();
    const s = await game.until((s, v) => s.frame >= v.frame + 30 || s.player.y > v.y + 0.2, 'the player to move or 30 frames',
      { frame: from.frame, y: from.player.y });
    if (s.player.y > from.player.y + 0.2) break;
    await game.touch('touchEnd', {});
  }
  // Up to the doorways' row, then right along it towards the bedroom's door, which is shut: the
  // run is measured only up to well short of where the door stops the player (a slow frame on a
  // busy machine walks half a unit), from the snapshot that crossed that line, frame by frame.
  await game.until((s) => s.player.y > 8.5, 'the player up in the doorway\'s row');
  await game.touch('touchMove', { 0: { x: kStick.x + kStickReach, y: kStick.y } });
  const a = await game.frames(3);
  const door = a.doors.filter((d) => Math.abs(d.y - kHallRow) < 1 && d.x > a.player.x).sort((p, q) => p.x - q.x)[0];
  assert.ok(door, `no door ahead on the doorways' row: ${JSON.stringify(a.doors)}`);
  const b = await game.until((s, x) => s.player.x > x, 'the player walking right', door.x - kShortOfDoor - 0.8, 'raf');
  await game.shot('level-stick');
  // The game's clock, which the walk is stepped by, between the two snapshots: the same
  // whatever the browser's frame rate.
  const seconds = b.time - a.time;
  const walked = Math.hypot(b.player.x - a.player.x, b.player.y - a.player.y);
  const expected = kMoveSpeed * seconds;
  assert.ok(walked > expected * 0.95 && walked < expected * 1.05,
    `walked ${walked.toFixed(2)} units in ${seconds.toFixed(2)} s; at full speed ${expected.toFixed(2)}`);
  await game.touch('touchEnd', {});
  noErrors();
});

test('a second finger presses the use button while the first steers', async () => {
  // Just short of the next doorway: the use button shows there and works the door, and the
  // room behind is open for walking on.
  const start = await game.state();
  // The first door on the doorways' row to the right of the player.
  const door = start.doors.filter((d) => Math.abs(d.y - kHallRow) < 1 && d.x > start.player.x).sort((a, b) => a.x - b.x)[0];
  assert.ok(door, `no door ahead on the doorways' row: ${JSON.stringify(start.doors)}`);
  // Finger 0 creeps the player up to the door (closed at the start, it stops the player there,
  // in reach of the use button at any frame rate); finger 1 goes down on the button and up.
  await game.touch('touchStart', { 0: kStick });
  const creep = { x: kStick.x + 40, y: kStick.y };
  await game.touch('touchMove', { 0: creep });
  await game.until((s, x) => s.player.x > x, 'the player at the door', door.x - kShortOfDoor);
  const before = (await game.state()).doors.map((d) => d.opened);
  const use = { x: (await game.rightEdge()) - 315, y: 805 };
  await game.shot('use-button');
  await game.touch('touchStart', { 0: creep, 1: use });
  await game.frames(3);
  await game.touch('touchEnd', { 1: use });
  const after = await game.until((s, was) => s.doors.some((d, i) => d.opened !== was[i]), 'the door to move', before);
  // The first finger never left the glass: it steers on, back into the room.
  await game.touch('touchMove', { 0: { x: kStick.x - kStickReach, y: kStick.y } });
  await game.until((s, from) => s.player.x < from - 1, 'the player to walk on', after.player.x);
  await game.touch('touchEnd', {});
  noErrors();
});

// The page's own frames, not the game's: the browser draws them whether the game runs or not.
function pageFrames(n) {
  return game.page.evaluate((n) => new Promise((resolve) => {
    let seen = 0;
    const next = () => (++seen >= n ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), n);
}

test('turned to portrait the level holds under the card, and turned back it plays on', async () => {
  const before = await game.frames(10);
  await game.page.setViewportSize({ width: phone.viewport.height, height: phone.viewport.width });
  await game.page.waitForFunction(() => window.hushPage.held, null, { timeout: 90_000, polling: 100 });
  assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
  await game.shot('portrait');
  const held = await game.state();
  await pageFrames(30);
  const still = await game.state();
  assert.equal(still.frame, held.frame, 'the game ran under the card');
  assert.equal(still.time, held.time);

  await game.page.setViewportSize(phone.viewport);
  await game.page.waitForFunction(() => !window.hushPage.held, null, { timeout: 90_000, polling: 100 });
  assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
  const after = await game.frames(10);
  // The same level, the player where it stood, nothing stored lost.
  assert.equal(after.scene, before.scene);
  assert.ok(Math.hypot(after.player.x - before.player.x, after.player.y - before.player.y) < 0.05,
    `the player moved from ${before.player.x}, ${before.player.y} to ${after.player.x}, ${after.player.y}`);
  assert.deepEqual(after.stored, before.stored);
  assert.ok(after.time > still.time);
  // And it takes the stick again, on the landscape layout.
  await game.touch('touchStart', { 0: kStick });
  await game.touch('touchMove', { 0: { x: kStick.x + kStickReach, y: kStick.y } });
  await game.until((s, x) => s.player.x > x + 0.5, 'the player to walk again', after.player.x);
  await game.touch('touchEnd', {});
  noErrors();
});
