// The browser build's figures, in headless Chromium on the emulated phone of the tests:
//   web_download_mb          what a first visit fetches before the menu can be played, as served
//                            (compressed), in MB of 10^6 bytes
//   web_first_menu_frame_ms  from navigation to the first frame with the menu up, on localhost
//   web_level_busy_ms        the page's main-thread time per frame (the browser's frame
//                            callbacks, where the game's frame runs) while the tutorial is
//                            played with the stick, median
// Each prints as `figure NAME VALUE UNIT goal <= X` (scripts/bench reads them).
import { start } from './harness.mjs';

const kPlay = { x: 447, y: 535 };
const kStick = { x: 500, y: 700 };
const kFrames = 300;

const session = await start();
try {
  const game = await session.open();
  const page = game.page;
  // Every frame callback timed where it runs.
  await page.addInitScript(() => {
    const frames = (window.hushFrameMs = []);
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((t) => {
      const from = performance.now();
      callback(t);
      frames.push(performance.now() - from);
    });
  });
  await game.load();
  // What had come in when the menu showed, by the page's own resource timing (the music, which
  // follows, is left out; the service worker starts after it).
  const { menuMs, bytes } = await page.evaluate(() => {
    const at = window.hushPage.menuShownAt;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const bytes = entries.filter((e) => e.responseEnd <= at).reduce((sum, e) => sum + e.transferSize, 0);
    return { menuMs: at, bytes };
  });

  await game.tapUntil(kPlay.x, kPlay.y, (s) => s.scene === 3 && s.player !== null, 'the tutorial');
  await game.until((s) => s.timer !== null && s.timer < 56.5, 'the introduction to end');
  await game.touch('touchStart', { 0: kStick });
  await game.touch('touchMove', { 0: { x: kStick.x + 200, y: kStick.y - 120 } });
  const from = await page.evaluate(() => window.hushFrameMs.length);
  await game.frames(kFrames);
  const busy = await page.evaluate((from) => window.hushFrameMs.slice(from).sort((a, b) => a - b), from);
  await game.touch('touchEnd', {});
  const median = busy[Math.floor(busy.length / 2)];
  if (session.errors.length) console.log(`errors: ${session.errors.join(' | ')}`);
  console.log(`figure web_download_mb ${(bytes / 1e6).toFixed(2)} MB goal <= 12`);
  console.log(`figure web_first_menu_frame_ms ${menuMs.toFixed(0)} ms goal <= 2500`);
  console.log(`figure web_level_busy_ms ${median.toFixed(2)} ms goal <= 4`);
} finally {
  await session.close();
}
