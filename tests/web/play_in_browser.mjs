// The browser build played in headless Chromium through the DevTools protocol: a scripted
// level gives the same score and game state as the native binary on the same script, the
// canvas shows the level with its HUD, a player made in the page is there after a reload, and
// the game's sound plays after the first click.
// It also measures the first frame after the page load and the frame rate in a level; those
// figures are printed (targets: 3 s, 60 frames a second), never checked, as they depend on how
// busy the machine is.
//
// node play_in_browser.mjs URL NATIVE_BINARY MODULES_DIR
//   URL: the served build/web (http://127.0.0.1:PORT/); NATIVE_BINARY: build/release/nacre;
//   MODULES_DIR: where npm installed puppeteer-core.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [base, nativeBinary, modules] = process.argv.slice(2);
const puppeteer = createRequire(join(resolve(modules), 'package.json'))('puppeteer-core');
const scriptedDir = '/home/web_user/.local/share/nacre-scripted';

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? `: ${detail}` : ''}`);
}

// Shots at the chains of the first adventure level, then the game's own screenshot, a probe
// of its state and the end.
function levelScript() {
  const points = [[320, 100], [200, 150], [450, 150], [150, 300], [500, 300], [320, 400], [100, 100], [540, 100]];
  const lines = [];
  let step = 80;
  for (let i = 0; i < 24; i += 1, step += 25) lines.push(`${step} click ${points[i % points.length].join(' ')}`);
  lines.push(`${step + 40} screenshot play.png`, `${step + 50} probe level.txt`, `${step + 60} quit`);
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
    return { probe: probeFields(readFileSync(join(user, 'level.txt'), 'utf8')), png: readFileSync(join(user, 'play.png')) };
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
  const start = '20 down enter\n20 up enter\n200 probe before.txt\n310 type Web\n312 down enter\n312 up enter\n330 quit\n';
  await first.goto(pageUrl({ script: start }));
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
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
