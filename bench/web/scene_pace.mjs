// The scene's pace in headless Chromium on the page's real clock: after Windowed + Run, how far the scene's own time
// (its steps, 60 a second) has gone SECONDS after its first frame, and how many frames were drawn meanwhile; with
// THROTTLE, the processor slowed that many times over (Chromium's throttling, as a slow phone's). A page without the
// scene's step count (one made before the scene kept its pace) took one step a frame: its frames are its steps.
//   node scene_pace.mjs PAGE SECONDS [THROTTLE]
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');
const [pagePath, seconds, throttle] = [process.argv[2], +process.argv[3], +(process.argv[4] || 1)];
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
try {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  // Each frame the page shows: when, and the scene's step count then (read from the program at its swap).
  await page.evaluateOnNewDocument(() => {
    window.pace = {frames: [], sceneFrom: 0, drawn: []};
    // Each frame drawn clears the canvas once, and a wait for a step or for the next 60th of a second does not.
    const clear = WebGLRenderingContext.prototype.clear;
    WebGLRenderingContext.prototype.clear = function (mask) {
      window.pace.drawn.push(performance.now());
      return clear.call(this, mask);
    };
    window.wintergreetTest = {
      onFrameWork: function () {
        const steps = typeof this._WebSceneSteps === 'function' ? this._WebSceneSteps() : -1;
        window.pace.frames.push([performance.now(), steps]);
      },
    };
  });
  if (throttle > 1) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', {rate: throttle});
  await page.goto('file://' + path.resolve(pagePath));
  const launcher = 'canvas.wg-window:not(.wg-scene)';
  await page.waitForFunction(sel => {
    const c = document.querySelector(sel);
    return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
  }, {timeout: 120000, polling: 'raf'}, launcher);
  await page.mouse.move(362 + 150, 307 + 92);
  await page.mouse.click(362 + 150, 307 + 92);
  await page.mouse.move(362 + 80, 307 + 128);
  await page.mouse.click(362 + 80, 307 + 128);
  await page.waitForSelector('canvas.wg-scene', {visible: true, timeout: 60000});
  // The page's tick count starts with the scene's surface: the scene's first frame comes three seconds after it.
  await page.evaluate(() => { window.pace.sceneFrom = performance.now() + 3000; });
  await new Promise(resolve => setTimeout(resolve, (3 + seconds + 2) * 1000));
  const pace = await page.evaluate(() => window.pace);
  const counted = pace.frames.some(([, steps]) => steps > 0);
  // The scene's first frame: the first with a step, or (one step a frame) the first drawn past the opening delay.
  const startedAt = counted ? pace.frames.find(([, steps]) => steps > 0)[0] : pace.drawn.find(at => at >= pace.sceneFrom);
  const endAt = startedAt + seconds * 1000;
  const drawn = pace.drawn.filter(at => at >= startedAt && at <= endAt);
  let sceneTime = (drawn.length - 1) / 60, endedAt = drawn[drawn.length - 1];
  if (counted) {
    const within = pace.frames.filter(([at]) => at >= startedAt && at <= endAt);
    sceneTime = (within[within.length - 1][1] - within[0][1]) / 60;
    endedAt = within[within.length - 1][0];
  }
  const wall = (endedAt - startedAt) / 1000;
  let longest = 0;
  for (let i = 1; i < drawn.length; ++i) longest = Math.max(longest, drawn[i] - drawn[i - 1]);
  console.log(`throttle ${throttle}x: ${((drawn.length - 1) / wall).toFixed(1)} frames drawn a second (the longest ` +
              `gap ${longest.toFixed(0)} ms); ${wall.toFixed(2)} s after the scene's first frame its own time is ` +
              `${sceneTime.toFixed(2)} s (${(100 * sceneTime / wall).toFixed(1)} %, ${(sceneTime - wall).toFixed(2)} s ` +
              `off)` + (counted ? '' : ', one step a frame'));
} finally {
  await browser.close();
}
