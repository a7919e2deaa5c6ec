// The browser build played in headless Chromium through the DevTools protocol: a scripted
// level gives the same score and game state as the native binary on the same script, the
// canvas shows the level with its HUD, a player made in the page is there after a reload, and
// the game's sound plays after the first click.
// It also measures the first frame after the page load and the frame rate in a level; those
// figures are printed (targets: 3 s, 60 frames a second), never checked, as they depend on how
// busy the machine is.
//
// On an emulated phone (touch, landscape, its processor slowed four times) the page starts, fits
// the picture to the screen, plays a level by touch to the native game's score on the same
// input, swaps the gun's pearls and opens the pause menu by a tap, makes a player by taps on a
// first start; its service worker keeps the build, so that a reload without the network still
// reaches the main menu, and the browser can install the page. The download's size and the
// page's memory in a level are printed.
//
// node play_in_browser.mjs URL NATIVE_BINARY MODULES_DIR WEB_DIR
//   URL: the served build/web (http://127.0.0.1:PORT/); NATIVE_BINARY: build/release/nacre;
//   MODULES_DIR: where npm installed puppeteer-core; WEB_DIR: build/web.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants as zlib } from 'node:zlib';

const [base, nativeBinary, modules, webDir] = process.argv.slice(2);
const puppeteer = createRequire(join(resolve(modules), 'package.json'))('puppeteer-core');
const scriptedDir = '/home/web_user/.local/share/nacre-scripted';

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? `: ${detail}` : ''}`);
}

// Shots at the chains of the first adventure level (step and point), then the game's own
// screenshot, a probe of its state and the end.
const shots = [];
for (let i = 0; i < 24; i += 1) {
  const points = [[320, 100], [200, 150], [450, 150], [150, 300], [500, 300], [320, 400], [100, 100], [540, 100]];
  shots.push({ step: 80 + 25 * i, at: points[i % points.length] });
}
const levelEnd = 80 + 25 * shots.length;
function levelScript(clicks = shots) {
  const lines = clicks.map((shot) => `${shot.step} click ${shot.at.join(' ')}`);
  lines.push(`${levelEnd + 40} screenshot play.png`, `${levelEnd + 50} probe level.txt`, `${levelEnd + 60} quit`);
  return lines.join('\n') + '\n';
}

function probeFields(text) {
  return Object.fromEntries(text.trim().split('\n').map((line) => [line.split(' ')[0], line.slice(line.indexOf(' ') + 1)]));
}

// The native binary on the same script, headless, in a fresh user folder.
function playNatively(script, extraArgs) {
  const user = mkdtempSync(join(tmpdir(), 'nacre-native-'));
  try {
    writeFileSync(join(user, 'script.txt'), script);
    execFileSync(nativeBinary, ['--fast', '--user', user, '--script', join(user, 'script.txt'), ...extraArgs], {
      env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy', LP_NUM_THREADS: '1' },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    const png = join(user, 'play.png');
    return { probe: probeFields(readFileSync(join(user, 'level.txt'), 'utf8')), png: existsSync(png) ? readFileSync(png) : null };
  } finally {
    rmSync(user, { recursive: true, force: true });
  }
}

function pageUrl(params) {
  return `${base}nacre.html?${new URLSearchParams(params).toString()}`;
}

async function waitFor(page, condition, seconds, what) {
  try {
    await page.waitForFunction(condition, { timeout: seconds * 1000, polling: 100 });
    return true;
  } catch {
    check(false, what, `not within ${seconds} s`);
    return false;
  }
}

async function readUserFile(page, name, asText = true) {
  return page.evaluate(
    (path, text) => {
      try {
        const bytes = FS.readFile(path);
        return text ? new TextDecoder().decode(bytes) : Array.from(bytes);
      } catch {
        return null;
      }
    },
    `${scriptedDir}/${name}`,
    asText,
  );
}

// Pixel statistics of PNG pictures, computed in the page (which decodes PNG): the number of
// distinct colours of the first, and the mean difference of each channel between the two in
// a region (x, y, w, h) of the 640x480 picture.
async function comparePictures(page, first, second, region) {
  return page.evaluate(
    async (a, b, [x, y, w, h]) => {
      const pixels = async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = 640;
        canvas.height = 480;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, 640, 480);
        return context.getImageData(0, 0, 640, 480).data;
      };
      const p = await pixels(a);
      const q = await pixels(b);
      const colours = new Set();
      for (let i = 0; i < p.length; i += 4) colours.add((p[i] << 16) | (p[i + 1] << 8) | p[i + 2]);
      let difference = 0;
      for (let row = y; row < y + h; row += 1) {
        for (let column = x; column < x + w; column += 1) {
          const i = (row * 640 + column) * 4;
          difference += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
        }
      }
      return { colours: colours.size, difference: difference / (w * h * 3) };
    },
    first.toString('base64'),
    second.toString('base64'),
    region,
  );
}

// Software rendering (SwiftShader) for WebGL, as on a machine without a GPU, and sound only
// after a gesture of the player, as a desktop browser allows it.
function launch(extraArgs = []) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
      '--autoplay-policy=user-gesture-required', ...extraArgs],
  });
}

// Frames a second of the page over five seconds, three seconds after its first frame, and the
// milliseconds the page's own work took in each.
async function frameRate(page) {
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const before = await page.evaluate(() => ({ ...window.nacrePage, now: performance.now() }));
  await new Promise((resolve) => setTimeout(resolve, 5000));
  const after = await page.evaluate(() => ({ ...window.nacrePage, now: performance.now() }));
  const frames = after.frames - before.frames;
  return { fps: (frames * 1000) / (after.now - before.now), ms: (after.frameMs - before.frameMs) / Math.max(1, frames) };
}

// A phone in landscape with a touch screen, its processor four times slower than this one.
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
async function phonePage(context, holds = []) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.emulateCPUThrottling(4);
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  // The game is held before each step in holds, so that a touch made then is handled as a
  // script's line of that step. On the virtual clock every frame runs one update step but the
  // first, which runs two (the tick's accumulator starts a step ahead): frame N ends with step N
  // done, and the touch is taken at the start of the next frame, before step N + 1.
  await page.evaluateOnNewDocument((steps) => {
    window.nacreAfterFrame = (frame) => {
      if (!steps.includes(frame + 1)) return;
      Module.pauseMainLoop();
      window.nacreHeldAt = frame + 1;
    };
  }, holds);
  return page;
}

// Waits until the game is held before the step, runs act, and lets the game go on.
async function atStep(page, step, act) {
  await page.waitForFunction((s) => window.nacreHeldAt === s, { timeout: 60000, polling: 20 }, step);
  await act();
  await page.evaluate(() => {
    window.nacreHeldAt = null;
    Module.resumeMainLoop();
  });
}

// Where a tap lands in the 640x480 picture: the page hands the game the touch's whole CSS
// pixel in the canvas, which SDL turns into a fraction of the canvas (a float) and the game
// into a picture pixel. The tap goes to the whole CSS pixel nearest the point asked for whose
// picture coordinate lies clear of a pixel's edge; game is the picture pixel the game gets, so
// that the native game can be given the same input.
function touchPoint(canvas, [x, y]) {
  const axis = (at, cssSize, size) => {
    const near = Math.floor(((at + 0.5) * cssSize) / size);
    for (const css of [near, near + 1, near - 1]) {
      const picture = Math.fround(Math.fround(css / cssSize) * size);
      const inside = picture - Math.floor(picture);
      if (inside > 0.1 && inside < 0.9) return { css, game: Math.floor(picture) };
    }
    return { css: near, game: at };
  };
  const across = axis(x, canvas.width, 640);
  const down = axis(y, canvas.height, 480);
  // A quarter pixel in: the page takes the whole pixel however the browser rounds.
  return { page: [canvas.left + across.css + 0.25, canvas.top + down.css + 0.25], game: [across.game, down.game] };
}

async function canvasBox(page) {
  return page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
}

async function tap(page, point) {
  await page.touchscreen.tap(...point.page);
}

// The page's memory: the JavaScript heap, the buffers outside it (the content's file system
// above all) and the game's WebAssembly memory, which the heap's figures leave out; in
// megabytes. The textures the browser's GPU process keeps for the canvas are not in it.
async function pageMemory(page) {
  const session = await page.createCDPSession();
  const heap = await session.send('Runtime.getHeapUsage');
  await session.detach();
  const wasm = await page.evaluate(() => Module.HEAP8.buffer.byteLength);
  return (heap.usedSize + (heap.backingStorageSize ?? 0) + wasm) / 1e6;
}

// What the page downloads, with Brotli: the build's own copies where they are fresh, else
// compressed here.
function downloadMegabytes() {
  const files = ['nacre.html', 'nacre.js', 'nacre.wasm', 'nacre-data.js', 'nacre.data', 'nacre.webmanifest',
    'icon-128.png', 'icon-256.png', 'service-worker.js'];
  let bytes = 0;
  for (const name of files) {
    const path = join(webDir, name);
    if (existsSync(`${path}.br`) && statSync(`${path}.br`).mtimeMs >= statSync(path).mtimeMs) {
      bytes += statSync(`${path}.br`).size;
    } else {
      bytes += brotliCompressSync(readFileSync(path), {
        params: { [zlib.BROTLI_PARAM_QUALITY]: 9, [zlib.BROTLI_PARAM_LGWIN]: 24 },
      }).length;
    }
  }
  return bytes / 1e6;
}

// A first start: the name asked for is typed, and the main menu follows.
const startScript = '20 down enter\n20 up enter\n200 probe before.txt\n310 type Web\n312 down enter\n312 up enter\n330 quit\n';

const browser = await launch();
const timings = {};
try {
  // 1. A level played from the URL's script, against the native binary on the same script.
  const script = levelScript();
  const native = playNatively(script, ['--play', 'adventure', '1']);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 640, height: 480 });
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(pageUrl({ play: 'adventure 1', script }));
  if (await waitFor(page, () => window.nacrePage && window.nacrePage.firstFrame !== null, 20, 'the first frame')) {
    timings.firstFrameMs = await page.evaluate(() => window.nacrePage.firstFrame);
    // The level is running: its frame rate at the display's pace (headless Chromium's own
    // 60 Hz, which drops a frame whenever its compositor is late), and what the canvas shows.
    timings.paced = await frameRate(page);
    const canvas = await (await page.$('#canvas')).screenshot();
    // The HUD's middle panel ("Level 1") stands still while the level is played.
    const shown = await comparePictures(page, canvas, native.png, [230, 2, 180, 28]);
    check(shown.colours > 1000, 'the canvas shows a picture', `${shown.colours} colours`);
    check(shown.difference < 12, 'the canvas shows the HUD', `mean difference ${shown.difference.toFixed(1)} from the native HUD`);
  }
  if (await waitFor(page, () => window.nacrePage.exitCode !== null, 60, 'the scripted game ends')) {
    const probe = await readUserFile(page, 'level.txt');
    const fields = probe ? probeFields(probe) : {};
    check(fields.score === native.probe.score && fields.score !== 'none', 'the score equals the native one', `${fields.score} and ${native.probe.score}`);
    check(fields.digest === native.probe.digest, 'the game state equals the native one', `${fields.digest} and ${native.probe.digest}`);
    const screenshot = Buffer.from((await readUserFile(page, 'play.png', false)) || []);
    if (screenshot.length > 0) {
      const same = await comparePictures(page, screenshot, native.png, [0, 0, 640, 480]);
      check(same.difference < 6, "the game's screenshot matches the native one", `mean difference ${same.difference.toFixed(2)}`);
    } else {
      check(false, "the game's screenshot was written");
    }
  }
  await context.close();

  // 2. A player made in the page is there after a reload; a fresh page asks for a name.
  const saves = await browser.createBrowserContext();
  const first = await saves.newPage();
  await first.goto(pageUrl({ script: startScript }));
  if (await waitFor(first, () => window.nacrePage.exitCode !== null && !Module.nacreSavingUserFiles(), 60, 'the first start ends and is stored')) {
    const before = probeFields((await readUserFile(first, 'before.txt')) || 'screen none');
    check(before.screen !== 'data/main.ini', 'a first start asks for a name', before.screen);
    await first.goto(pageUrl({ script: '20 down enter\n20 up enter\n200 probe after.txt\n210 quit\n' }));
    if (await waitFor(first, () => window.nacrePage.exitCode !== null, 60, 'the game after the reload ends')) {
      const after = probeFields((await readUserFile(first, 'after.txt')) || 'screen none');
      check(after.screen === 'data/main.ini', 'after a reload the game goes straight to the main menu', after.screen);
      const profiles = await readUserFile(first, 'profile.dat');
      check(profiles !== null && profiles.includes('Web'), 'the player made before the reload is in profile.dat');
    }
  }
  await saves.close();

  // 3. Sound: a browser holds a page's audio until the player's first gesture (headless
  // Chromium lets it play at once, so the page's context is held here as a desktop browser
  // would); the first click starts it, and the game's mixer fills the browser's buffers.
  const sound = await browser.createBrowserContext();
  const listener = await sound.newPage();
  await listener.setViewport({ width: 640, height: 480 });
  await listener.goto(pageUrl({}));
  if (await waitFor(listener, () => window.nacrePage.firstFrame !== null && Module.SDL2 && Module.SDL2.audio, 20, 'the audio device opens')) {
    await listener.evaluate(() => Module.SDL2.audioContext.suspend());
    await listener.evaluate(() => {
      window.nacrePeak = 0;
      const node = Module.SDL2.audio.scriptProcessorNode;
      const render = node.onaudioprocess;
      node.onaudioprocess = (event) => {
        render(event);
        for (const sample of event.outputBuffer.getChannelData(0)) window.nacrePeak = Math.max(window.nacrePeak, Math.abs(sample));
      };
    });
    await listener.click('#canvas');
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const heard = await listener.evaluate(() => ({ state: Module.SDL2.audioContext.state, peak: window.nacrePeak }));
    check(heard.state === 'running' && heard.peak > 0.01, 'after the first click the game plays sound', `${heard.state}, peak ${heard.peak.toFixed(3)}`);
  }
  await sound.close();

  // 5. A phone: a level's first frame fits the picture to its screen (aspect kept, nothing cut).
  const phoneContext = await browser.createBrowserContext();
  const start = await phonePage(phoneContext);
  await start.goto(pageUrl({ play: 'adventure 1', script: '4000 quit\n' }));
  let box = null;
  if (await waitFor(start, () => window.nacrePage && window.nacrePage.firstFrame !== null, 60, 'the first frame on a phone')) {
    timings.phoneFirstFrameMs = await start.evaluate(() => window.nacrePage.firstFrame);
    box = await canvasBox(start);
    const fits = Math.abs(box.width / box.height - 4 / 3) < 0.01 && box.left >= 0 && box.top >= 0 &&
      box.right <= phone.width + 0.5 && box.bottom <= phone.height + 0.5 && box.height >= phone.height - 1;
    check(fits, "the picture fills the phone's height with its aspect kept", `${box.width.toFixed(0)}x${box.height.toFixed(0)} at ${box.left.toFixed(0)},${box.top.toFixed(0)}`);
    timings.phonePaced = await frameRate(start);
    timings.phoneMemoryMb = await pageMemory(start);
    // Turned upright, the picture plays smaller across the screen's width below a request to
    // turn the device.
    await start.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    // (The page fits the picture again on the window's resize event.)
    await start.waitForFunction((width) => document.getElementById('canvas').getBoundingClientRect().width <= width + 1,
      { timeout: 5000, polling: 50 }, phone.height).catch(() => {});
    const upright = await canvasBox(start);
    const asked = await start.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    check(asked && Math.abs(upright.width - phone.height) <= 1 && Math.abs(upright.width / upright.height - 4 / 3) < 0.01,
      'upright, the picture fits the width and the page asks to turn the device', `${upright.width.toFixed(0)}x${upright.height.toFixed(0)}`);
  }
  await start.close();

  if (box) {
    // The level of section 1 played by taps at the same steps, against the native game given
    // the picture pixels the taps land on.
    const taps = shots.map((shot) => ({ step: shot.step, point: touchPoint(box, shot.at) }));
    const tapsNative = playNatively(levelScript(taps.map((t) => ({ step: t.step, at: t.point.game }))), ['--play', 'adventure', '1']);
    const touched = await phonePage(phoneContext, taps.map((t) => t.step));
    await touched.goto(pageUrl({ play: 'adventure 1', script: levelScript([]), fast: '' }));
    for (const t of taps) await atStep(touched, t.step, () => tap(touched, t.point));
    if (await waitFor(touched, () => window.nacrePage.exitCode !== null, 120, 'the level played by touch ends')) {
      const fields = probeFields((await readUserFile(touched, 'level.txt')) || 'score none');
      check(fields.score === tapsNative.probe.score && fields.score !== '0', 'a level played by touch scores as the native game', `${fields.score} and ${tapsNative.probe.score}`);
      check(fields.digest === tapsNative.probe.digest, 'a level played by touch ends in the native game state', `${fields.digest} and ${tapsNative.probe.digest}`);
    }
    await touched.close();

    // A tap on the gun swaps its pearls (the native game's right click: after a few shots, when
    // the gun holds two colours, and the state differs from the game without it); a tap on the
    // pause button opens the pause menu.
    const firstTaps = taps.slice(0, 6);
    const gun = touchPoint(box, [320, 240]);
    const pause = touchPoint(box, [615, 14]);
    const shotLines = firstTaps.map((t) => `${t.step} click ${t.point.game.join(' ')}\n`).join('');
    const pauseLines = `240 click ${pause.game.join(' ')}\n300 probe level.txt\n310 quit\n`;
    const swapped = playNatively(`${shotLines}217 down rbutton\n217 up rbutton\n${pauseLines}`, ['--play', 'adventure', '1']);
    const unswapped = playNatively(shotLines + pauseLines, ['--play', 'adventure', '1']);
    const tapping = await phonePage(phoneContext, [...firstTaps.map((t) => t.step), 217, 240]);
    await tapping.goto(pageUrl({ play: 'adventure 1', script: '300 probe level.txt\n310 quit\n', fast: '' }));
    for (const t of firstTaps) await atStep(tapping, t.step, () => tap(tapping, t.point));
    await atStep(tapping, 217, () => tap(tapping, gun));
    await atStep(tapping, 240, () => tap(tapping, pause));
    if (await waitFor(tapping, () => window.nacrePage.exitCode !== null, 60, 'the taps end')) {
      const fields = probeFields((await readUserFile(tapping, 'level.txt')) || 'screen none');
      check(fields.digest === swapped.probe.digest && swapped.probe.digest !== unswapped.probe.digest,
        'a tap on the gun swaps its pearls', `${fields.digest} and ${swapped.probe.digest} (${unswapped.probe.digest} unswapped)`);
      check(fields.screen === swapped.probe.screen && !fields.screen.includes('interface.ini'), 'a tap on the pause button opens the pause menu', fields.screen);
    }
    await tapping.close();

    // A first start by touch: a tap leaves the loading screen, and the name entry, on a touch
    // screen without a keyboard, holds a name that a tap on OK takes.
    // (In a context of its own: the levels above made a player in theirs.)
    const firstStart = await browser.createBrowserContext();
    const newcomer = await phonePage(firstStart, [20, 210]);
    await newcomer.goto(pageUrl({ script: '200 probe before.txt\n260 probe after.txt\n270 quit\n', fast: '' }));
    await atStep(newcomer, 20, () => tap(newcomer, touchPoint(box, [320, 240])));
    await atStep(newcomer, 210, () => tap(newcomer, touchPoint(box, [320, 308])));
    if (await waitFor(newcomer, () => window.nacrePage.exitCode !== null && !Module.nacreSavingUserFiles(), 60, 'the first start by touch ends')) {
      const before = probeFields((await readUserFile(newcomer, 'before.txt')) || 'screen none');
      const after = probeFields((await readUserFile(newcomer, 'after.txt')) || 'screen none');
      const profiles = (await readUserFile(newcomer, 'profile.dat')) || '';
      check(before.screen === 'data/name.ini' && after.screen === 'data/main.ini' && profiles.includes('Player 1'),
        'a first start by touch names the player and reaches the main menu', `${before.screen}, then ${after.screen}`);
    }
    await firstStart.close();
  }
  await phoneContext.close();

  // 6. Without the network: once the service worker keeps the build, a reload reaches the
  // main menu with the player made before, and the player's files are still there.
  const offline = await browser.createBrowserContext();
  const visit = await phonePage(offline);
  await visit.goto(pageUrl({ script: startScript }));
  if (await waitFor(visit, () => window.nacreOffline && window.nacrePage.exitCode !== null && !Module.nacreSavingUserFiles(), 60, 'the first visit ends and is stored')) {
    const ready = await visit.evaluate(() => window.nacreOffline.then(() => true, (error) => String(error)));
    check(ready === true, 'the service worker keeps the build', String(ready));
    await visit.setOfflineMode(true);
    await visit.goto(pageUrl({ script: '20 down enter\n20 up enter\n200 probe after.txt\n210 quit\n' }));
    if (await waitFor(visit, () => window.nacrePage.exitCode !== null, 60, 'the game without the network ends')) {
      const after = probeFields((await readUserFile(visit, 'after.txt')) || 'screen none');
      check(after.screen === 'data/main.ini', 'without the network a reload reaches the main menu', after.screen);
    }
  }
  await offline.close();

  // 7. The page can be installed: the browser finds nothing missing in its manifest, icons and
  // service worker (asked in the browser's own profile, as a private one never installs).
  const installable = await phonePage(browser.defaultBrowserContext());
  await installable.goto(pageUrl({}));
  if (await waitFor(installable, () => window.nacreOffline, 20, 'the page registers its service worker')) {
    await installable.evaluate(() => window.nacreOffline.catch(() => {}));
    const session = await installable.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    check(installabilityErrors.length === 0, 'the browser can install the page', installabilityErrors.map((e) => e.errorId).join(', '));
  }
  await installable.close();
} finally {
  await browser.close();
}

// 4. The frame rate a level can reach: without the display's pace, as many frames as the page
// and the software renderer make.
const unpaced = await launch(['--disable-gpu-vsync', '--disable-frame-rate-limit']);
try {
  const page = await unpaced.newPage();
  await page.setViewport({ width: 640, height: 480 });
  await page.goto(pageUrl({ play: 'adventure 1', script: '4000 quit\n' }));
  if (await waitFor(page, () => window.nacrePage && window.nacrePage.firstFrame !== null, 20, 'the first frame')) {
    timings.unpaced = await frameRate(page);
  }
} finally {
  await unpaced.close();
}
const rate = (r) => (r ? `${r.fps.toFixed(1)} fps (${r.ms.toFixed(2)} ms of the page's work a frame)` : 'not measured');
console.log(`web: first frame ${Math.round(timings.firstFrameMs ?? -1)} ms after the page load`);
console.log(`web: a level at ${rate(timings.unpaced)} unpaced, ${rate(timings.paced)} at the display's pace`);
console.log(`web: on a phone (processor 4x slower) first frame ${Math.round(timings.phoneFirstFrameMs ?? -1)} ms, a level at ${rate(timings.phonePaced)}`);
console.log(`web: the download is ${downloadMegabytes().toFixed(1)} MB with Brotli; the page's memory in a level ${(timings.phoneMemoryMb ?? -1).toFixed(0)} MB`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
