// The web page's figures for bench/web.sh: page load -> launcher shown, and the scene's frames in the browser
// (lit frames per second as shown, and the main thread's time per frame) on the test clock, after Windowed + Run.
//   node page_costs.mjs BROWSER PAGE LOADS FRAMES
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');
const [browserName, pagePath, loads, frames] = [process.argv[2], process.argv[3], +process.argv[4], +process.argv[5]];
const launchOptions = browserName === 'firefox'
  ? {browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true}
  : {executablePath: '/usr/bin/chromium', headless: true,
     args: ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']};
const browser = await puppeteer.launch(launchOptions);
const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const launcher = 'canvas.wg-window:not(.wg-scene)';
try {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  const firstLit = 181, last = firstLit + frames;
  await page.evaluateOnNewDocument((firstLit, last) => {
    window.costs = {shown: {}, work: [], frame: 0};
    window.wintergreetTest = {
      testClock: {startTick: 123456, date: [2026, 12, 20], frames: [firstLit, last]},
      onTestFrame: frame => { window.costs.shown[frame] = performance.now(); },
      onFrameWork: ms => { if (window.costs.shown[firstLit] && !window.costs.shown[last]) window.costs.work.push(ms); },
    };
  }, firstLit, last);
  // Each load a fresh page: from navigation to the launcher's first painted pixel.
  const loadTimes = [];
  for (let i = 0; i < loads; ++i) {
    const start = Date.now();
    await page.goto('file://' + path.resolve(pagePath));
    await page.waitForFunction(sel => {
      const c = document.querySelector(sel);
      return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
    }, {timeout: 60000, polling: 'raf'}, launcher);
    loadTimes.push(Date.now() - start);
  }
  await page.mouse.move(362 + 150, 307 + 92);
  await page.mouse.click(362 + 150, 307 + 92);
  await page.mouse.move(362 + 80, 307 + 128);
  await page.mouse.click(362 + 80, 307 + 128);
  await page.waitForFunction(last => window.costs.shown[last] !== undefined, {timeout: 600000, polling: 500}, last);
  const costs = await page.evaluate(() => window.costs);
  const seconds = (costs.shown[last] - costs.shown[firstLit]) / 1000;
  const work = costs.work.reduce((a, b) => a + b, 0) / costs.work.length;
  console.log(`${browserName}\t${median(loadTimes)}\t${(frames / seconds).toFixed(1)}\t${(1000 * seconds / frames).toFixed(1)}\t${work.toFixed(1)}`);
} finally {
  await browser.close();
}
