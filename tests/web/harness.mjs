// What the browser tests share: the built page served on localhost, the machine's Chromium
// driven through playwright-core on an emulated landscape phone, touches through the
// browser's own touch emulation, the game's state snapshot, and every console error caught.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
// scripts/web-test-deps installs the pinned driver here.
const modules = process.env.HUSH_WEB_NODE_MODULES || join(root, 'build', 'web-node', 'node_modules');
const { chromium } = createRequire(join(modules, 'noop.js'))('playwright-core');

export const webRoot = process.env.HUSH_WEB_OUT || join(root, 'build', 'web');
// Conditions are waited for, never times; this is only how long before a wait gives up.
export const kPatienceMs = 90_000;
// The reference canvas of the game's interface: taps are given in its units.
const kReference = { width: 1920, height: 1080 };

export const phone = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };

function chromiumPath() {
  if (process.env.HUSH_CHROMIUM) return process.env.HUSH_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

/// Starts the server and the browser; returns a session with open() for pages and close().
export async function start() {
  const { server, url } = await serve(webRoot);
  const profile = mkdtempSync(join(tmpdir(), 'hush-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    ...phone,
    args: [
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-quic', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required',
    ],
  });
  const session = {
    url,
    context,
    errors: [],
    async open() {
      const page = context.pages()[0] || (await context.newPage());
      watch(page, session.errors);
      return new Game(page, session);
    },
    /// Cuts the network: the server goes away and the browser is told it is offline.
    async goOffline() {
      await context.setOffline(true);
      await new Promise((resolve) => server.close(resolve));
      server.closed = true;
    },
    async close() {
      await context.close().catch(() => {});
      if (!server.closed) await new Promise((resolve) => server.close(resolve));
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return session;
}

function watch(page, errors) {
  if (page.hushWatched) return;
  page.hushWatched = true;
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
}

export class Game {
  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.cdp = null;
  }

  /// Loads the page and waits for the main menu, and for the loading screen over it to fade.
  async load() {
    await this.page.goto(this.session.url, { waitUntil: 'load', timeout: kPatienceMs });
    await this.menu();
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load', timeout: kPatienceMs });
    await this.menu();
  }

  async menu() {
    await this.page.waitForFunction(() => window.hushPage && window.hushPage.menuShownAt !== null, null,
      { timeout: kPatienceMs, polling: 100 });
    // The start-up's loading screen fades out over the menu for a fifth of a second and takes
    // taps meanwhile; sixty frames are that long at any frame rate up to 300.
    await this.frames(60);
  }

  /// The game's state snapshot (the desktop's --state-out), taken now.
  state() { return this.page.evaluate(() => window.Module.hushState()); }

  /// Waits until the snapshot satisfies the test, a function (s, value) run in the page (so it
  /// sees only its arguments: value is passed along), and returns the snapshot that passed it, not
  /// a later one. Polling is every 100 ms, or 'raf' to look at every frame the page draws.
  async until(test, what, value = null, polling = 100) {
    try {
      const passed = await this.page.waitForFunction(({ source, value }) => {
        const s = window.Module && window.Module.calledRun ? window.Module.hushState() : null;
        return s && new Function('s', 'value', `return (${source})(s, value);`)(s, value) ? s : null;
      }, { source: test.toString(), value }, { timeout: kPatienceMs, polling });
      return await passed.jsonValue();
    } catch (error) {
      throw new Error(`waited in vain for ${what}: ${error.message}\nlast state: ${JSON.stringify(await this.state().catch(() => null))}`);
    }
  }

  /// Waits until the game has run N more frames.
  async frames(n) {
    const from = (await this.state()).frame;
    return this.until((s, until) => s.frame >= until, `${n} frames`, from + n);
  }

  /// A point of the reference canvas in page (CSS) pixels, as the game maps it.
  async point(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const f = Math.min(box.width / kReference.width, box.height / kReference.height);
    return { x: box.left + box.width / 2 + (x - kReference.width / 2) * f, y: box.top + box.height / 2 + (y - kReference.height / 2) * f };
  }

  /// The screen's right edge in reference units: the interface's right-anchored buttons hang
  /// from it, and a screen wider than 16:9 puts it past 1920.
  async rightEdge() {
    const width = await this.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width);
    const height = await this.page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().height);
    const f = Math.min(width / kReference.width, height / kReference.height);
    return kReference.width / 2 + width / 2 / f;
  }

  /// One touch event through the browser's touch emulation: for touchStart and touchMove the
  /// fingers on the glass, for touchEnd the fingers lifted (none: all of them); id -> {x, y}
  /// in reference units.
  async touch(type, fingers) {
    if (!this.cdp) this.cdp = await this.session.context.newCDPSession(this.page);
    const touchPoints = [];
    for (const [id, p] of Object.entries(fingers)) {
      const at = await this.point(p.x, p.y);
      touchPoints.push({ x: at.x, y: at.y, id: Number(id), radiusX: 4, radiusY: 4, force: 1 });
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  /// Taps until the snapshot passes the test (a panel still sliding in takes no taps, and the
  /// snapshot cannot tell when it has settled); the test must turn true at the tap that worked.
  async tapUntil(x, y, test, what, value = null) {
    const source = test.toString();
    for (let tries = 0; tries < 10; ++tries) {
      await this.tap(x, y);
      const until = (await this.state()).frame + 30;
      const s = await this.until((s, v) => s.frame >= v.until || new Function('s', 'value', `return (${v.source})(s, value);`)(s, v.value),
        what, { until, source, value });
      if (test(s, value)) return s;
    }
    throw new Error(`ten taps at ${x}, ${y} and still not ${what}`);
  }

  /// A tap of one finger at a reference point, held for a few frames as a finger would.
  async tap(x, y) {
    await this.touch('touchStart', { 0: { x, y } });
    await this.frames(3);
    await this.touch('touchEnd', {});
    await this.frames(3);
  }

  /// With HUSH_WEB_SHOTS set to a folder, a screenshot there for people to look at.
  async shot(name) {
    if (process.env.HUSH_WEB_SHOTS) await this.page.screenshot({ path: join(process.env.HUSH_WEB_SHOTS, `${name}.png`) });
  }
}
