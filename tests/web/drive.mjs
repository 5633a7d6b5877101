// Drives the web edition in a real browser as a person would (pointer, keys) and checks what it shows and plays:
// the launcher's pixels against its skin, Run -> the scene centred, chosen frames against the Linux build's
// recording of the same frames, F, the samples handed to Web Audio against libxmp's native render, Escape back to
// the launcher, Exit's goodbye, no console error, and no request leaving the file. In Chromium from file:// also
// the card maker ("Make your own"): its refusal, Watch, Save, and the saved card and wintergreet-card's card of the
// page named after their sender (with WG_WEB_CARD_LINES=1 the saved card runs on until its line shows).
//   node drive.mjs --browser chromium|firefox --page wintergreet.html [--reference DIR] [--http]
// DIR (default: $WG_WEB_REFERENCE) holds what tools/test-web.sh made with the Linux build: frame-N.rgb (800x600 RGB, top row first), the skin
// as skin.rgb (300x154), music.s16 (the native render's first seconds, stereo 16-bit little-endian), greeting.txt
// with card.html (wintergreet-card's card of the page), refused-greeting.txt with refused.txt (the recorder's refusal),
// nul-greeting.txt with refused-nul.txt (wintergreet-card's refusal of a NUL), and variant-NAME.html with
// variant-NAME.tool (a card with its card element edited by hand, and what wintergreet-card made of it).
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {copyPageAlone, launcherPoints, readArguments, startChecks} from './run_support.mjs';

const args = readArguments();
const browserName = args.browser;
const reference = args.reference || process.env.WG_WEB_REFERENCE;
if (!reference || !fs.existsSync(path.join(reference, 'skin.rgb'))) {
  console.error('drive.mjs: no reference folder (--reference DIR from tools/test-web.sh)');
  process.exit(1);
}

// The frames the test clock hands over, and how they must match the recording. F is pressed while the opening's
// black lasts (frame 120, at 2 s, is still black, counter or not), so the lit frames are compared with a
// recording that shows the counter from the start; a press that came too late would fail those comparisons.
const blackFrame = 120;
const litFrames = [200, 300];
const startTick = 123456;
const testDate = [2026, 12, 20];
// The browsers draw with software rasterisers: Firefox with Mesa's llvmpipe, as the recorder does, Chromium with
// SwiftShader, which rounds interpolated colours and texels differently (up to 7 levels in a channel were seen,
// mostly 1, on about 15 % of the pixels). A frame passes when at most 0.01 % of its pixels (48) differ by more than
// 16 in any channel and the mean difference over all channels stays under 0.5 levels; the counter drawn one pixel
// off already moves 168 pixels past 16, and a missing or misplaced element far more.
const farDifference = 16;
const mostFarPixels = 0.0001;
const mostMeanDifference = 0.5;
const audioFrames = 2 * 44100;  // the first two seconds of the music
// Whether the saved card runs on until its line is uncovered (about half a minute), beyond its title.
const cardLines = process.env.WG_WEB_CARD_LINES === '1';

const {check, failures} = startChecks(browserName);

// The page copied alone into an empty folder: nothing beside it to fetch.
const {folder, pageFile} = copyPageAlone(args.page, 'wintergreet-web-');
let server = null;
let pageUrl = 'file://' + pageFile;
if (args.http) {
  server = http.createServer((request, response) => {
    if (request.url !== '/wintergreet.html') { response.writeHead(404); response.end(); return; }
    response.writeHead(200, {'Content-Type': 'text/html'});
    fs.createReadStream(pageFile).pipe(response);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  pageUrl = `http://127.0.0.1:${server.address().port}/wintergreet.html`;
}

const launchOptions = browserName === 'firefox'
  ? {browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
     extraPrefsFirefox: {'media.autoplay.default': 0}}
  : {executablePath: '/usr/bin/chromium', headless: true,
     args: ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']};
const browser = await puppeteer.launch(launchOptions);
const page = await browser.newPage();
await page.setViewport({width: 1024, height: 768});

const consoleErrors = [];
page.on('console', message => { if (message.type() === 'error') consoleErrors.push(message.text()); });
page.on('pageerror', error => consoleErrors.push(String(error)));
const requests = [];
page.on('request', request => requests.push(request.url()));

// The tests' hooks, in place before the page's own script runs: the test clock and the data handed over.
await page.evaluateOnNewDocument((startTick, date, frames, audioFrames, refuseWorklet) => {
  // What the page hands over travels to the driver as base64: Firefox's protocol would send arrays number by number.
  const base64 = bytes => {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };
  window.testResults = {frames: {}, audio: new Int16Array(audioFrames * 2), audioFrames: 0, boxes: [], base64,
                        audioRate: 0};
  // A sound output that runs at another rate than the music's, when a check asks for one.
  const OriginalAudioContext = window.AudioContext;
  window.AudioContext = function (options) {
    const rate = window.testResults.audioRate;
    return new OriginalAudioContext(rate ? {sampleRate: rate} : options);
  };
  // An audio worklet that will not load (a page's content policy, a browser that refuses data: modules): the
  // http run's sound has to come through the ScriptProcessor that stands in for the worklet then.
  if (refuseWorklet && window.AudioWorklet) {
    AudioWorklet.prototype.addModule = () => Promise.reject(new DOMException('refused by the test', 'AbortError'));
  }
  window.wintergreetTest = {
    testClock: {startTick, date, frames},
    onTestFrame: (frame, rgb, width, height) => {
      // glReadPixels gives rows bottom first: turned top first, as a picture file has them.
      const rows = new Uint8Array(rgb.length), stride = width * 3;
      for (let y = 0; y < height; ++y) rows.set(rgb.subarray((height - 1 - y) * stride, (height - y) * stride), y * stride);
      window.testResults.frames[frame] = rows;
    },
    onAudioChunk: samples => {
      const results = window.testResults, room = audioFrames * 2 - results.audioFrames * 2;
      if (room <= 0) return;
      results.audio.set(samples.subarray(0, Math.min(room, samples.length)), results.audioFrames * 2);
      results.audioFrames += Math.min(room, samples.length) / 2;
    },
    onWarningBox: (caption, text) => window.testResults.boxes.push(caption + ': ' + text),
  };
}, startTick, testDate, [blackFrame, ...litFrames], audioFrames, !!args.http);

const launcherSelector = 'canvas.wg-window:not(.wg-scene)';
// A launcher point on the page, where the launcher's window lies centred at (362, 307); dx, dy from it.
const launcherPoint = launcherPoints();
const aim = (name, dx = 0, dy = 0) => [362 + launcherPoint[name][0] + dx, 307 + launcherPoint[name][1] + dy];
const nextFrames = () => page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
async function pressKey(code) {
  // Held over two animation frames, as a person's press is: the scene reads its key table once a frame.
  await page.keyboard.down(code);
  await nextFrames();
  await page.keyboard.up(code);
}
async function canvasPixels(selector) {
  // The launcher's canvas as the page shows it.
  const data = await page.$eval(selector, canvas => window.testResults.base64(
    new Uint8Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer)));
  return Buffer.from(data, 'base64');
}
async function boxOf(selector) {
  return page.$eval(selector, element => { const b = element.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
}

function compareLauncher(rgba, skin) {
  // Outside the label boxes the launcher is its skin, pixel for pixel; inside them the labels are drawn in grey or red.
  const labels = [[110, 2, 200, 18], [110, 33, 200, 49], [110, 65, 200, 81], [113, 85, 200, 101], [67, 120, 100, 136],
                  [209, 120, 240, 136]];
  let outsideDiffer = 0, red = 0;
  for (let y = 0; y < 154; ++y)
    for (let x = 0; x < 300; ++x) {
      const inLabel = labels.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b);
      const i = (y * 300 + x) * 4, j = (y * 300 + x) * 3;
      const same = rgba[i] === skin[j] && rgba[i + 1] === skin[j + 1] && rgba[i + 2] === skin[j + 2];
      if (!inLabel && !same) ++outsideDiffer;
      if (inLabel && rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60) ++red;
    }
  return {outsideDiffer, red};
}
function redIn(rgba, [l, t, r, b]) {
  let red = 0;
  for (let y = t; y < b; ++y)
    for (let x = l; x < r; ++x) {
      const i = (y * 300 + x) * 4;
      if (rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60) ++red;
    }
  return red;
}

function compareFrame(web, native) {
  let far = 0, sum = 0;
  for (let p = 0; p < 800 * 600; ++p) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(web[p * 3 + c] - native[p * 3 + c]);
      sum += d;
      if (d > worst) worst = d;
    }
    if (worst > farDifference) ++far;
  }
  return {farShare: far / (800 * 600), mean: sum / (800 * 600 * 3)};
}

try {
  const loadStart = Date.now();
  await page.goto(pageUrl);
  await page.waitForSelector(launcherSelector, {visible: true, timeout: 30000});
  await page.waitForFunction(sel => {
    const c = document.querySelector(sel);
    return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
  }, {timeout: 30000}, launcherSelector);
  console.log(`info ${browserName}: page load -> launcher shown in ${Date.now() - loadStart} ms`);

  // The launcher: centred, its skin exact, the fullscreen choice red at first.
  const skin = fs.readFileSync(path.join(reference, 'skin.rgb'));
  check(JSON.stringify(await boxOf(launcherSelector)) === JSON.stringify([362, 307, 300, 154]),
        'the launcher is 300x154, centred in a 1024x768 page');
  let launcher = await canvasPixels(launcherSelector);
  const firstLook = compareLauncher(launcher, skin);
  check(firstLook.outsideDiffer === 0, `outside its labels the launcher is its skin (${firstLook.outsideDiffer} pixels differ)`);
  check(redIn(launcher, [110, 65, 200, 81]) > 20 && redIn(launcher, [113, 85, 200, 101]) === 0,
        '"800x600x32" is red, "Windowed" grey');

  // Windowed, then Run, as a person clicks them. A press repaints nothing by itself: the label shows the choice at
  // the next move over the options, as on the desktop.
  const waitForRed = area => page.waitForFunction((sel, [l, t, r, b]) => {
    const d = document.querySelector(sel).getContext('2d').getImageData(l, t, r - l, b - t).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] < 60) return true;
    return false;
  }, {timeout: 10000, polling: 50}, launcherSelector, area).catch(() => {});
  await page.mouse.move(...aim('Windowed'));
  await page.mouse.click(...aim('Windowed'));
  await page.mouse.move(...aim('Windowed', 2, 1));
  await waitForRed([113, 85, 200, 101]);
  launcher = await canvasPixels(launcherSelector);
  check(redIn(launcher, [113, 85, 200, 101]) > 20 && redIn(launcher, [110, 65, 200, 81]) === 0,
        'after a click on it "Windowed" is red, "800x600x32" grey');
  await page.mouse.move(...aim('Run'));
  await waitForRed([67, 120, 100, 136]);
  launcher = await canvasPixels(launcherSelector);
  fs.writeFileSync(path.join(reference, `${browserName}-launcher.rgba`), Buffer.from(launcher));
  check(redIn(launcher, [67, 120, 100, 136]) > 10 && redIn(launcher, [209, 120, 240, 136]) === 0,
        '"Run" is red under the pointer, "Exit" grey');
  await page.mouse.click(...aim('Run'));
  await page.waitForSelector('canvas.wg-scene', {visible: true, timeout: 30000});
  check(await page.$(launcherSelector) === null, 'Run closes the launcher');
  check(JSON.stringify(await boxOf('canvas.wg-scene')) === JSON.stringify([112, 84, 800, 600]),
        'the scene is 800x600, centred in the page');

  // The frames at their numbers, the F key between them.
  const frame = async n => {
    await page.waitForFunction(n => window.testResults.frames[n] !== undefined, {timeout: 120000, polling: 100}, n);
    const rgb = Buffer.from(await page.evaluate(n => window.testResults.base64(window.testResults.frames[n]), n), 'base64');
    // Kept beside the references, to be looked at when a comparison fails.
    fs.writeFileSync(path.join(reference, `${browserName}-frame-${n}.rgb`), rgb);
    return rgb;
  };
  await pressKey('KeyF');
  const black = await frame(blackFrame);
  check(black.every(v => v === 0), `frame ${blackFrame} (2 s) is black`);
  for (const n of litFrames) {
    const result = compareFrame(await frame(n), fs.readFileSync(path.join(reference, `frame-${n}.rgb`)));
    check(result.farShare <= mostFarPixels && result.mean < mostMeanDifference,
          `frame ${n}, the counter shown after F, matches the Linux recording: ` +
          `${(result.farShare * 100).toFixed(3)} % of pixels differ by more than ${farDifference}, ` +
          `mean difference ${result.mean.toFixed(3)}`);
  }

  // The music: the samples handed to Web Audio are the native render's, from the first on.
  await page.waitForFunction(n => window.testResults.audioFrames >= n, {timeout: 60000, polling: 200}, audioFrames);
  const playedBytes = Buffer.from(await page.evaluate(() => window.testResults.base64(new Uint8Array(window.testResults.audio.buffer))), 'base64');
  const played = new Int16Array(playedBytes.buffer, playedBytes.byteOffset, playedBytes.length / 2);
  const native = new Int16Array(new Uint8Array(fs.readFileSync(path.join(reference, 'music.s16'))).buffer).subarray(0, audioFrames * 2);
  let firstDifference = -1;
  for (let i = 0; i < native.length; ++i) if (played[i] !== native[i]) { firstDifference = i; break; }
  check(native.length === audioFrames * 2 && firstDifference === -1,
        `the first 2 s handed to Web Audio (${args.http ? 'ScriptProcessor, the worklet refused' : 'AudioWorklet'}) equal libxmp's native render` +
        (firstDifference >= 0 ? ` (first difference at sample ${firstDifference})` : ''));

  // Escape ends the demo: the launcher comes back, ready to run again.
  await pressKey('Escape');
  await page.waitForSelector(launcherSelector, {visible: true, timeout: 30000});
  check(await page.$('canvas.wg-scene') === null, 'Escape closes the scene and shows the launcher again');

  const launcherPainted = () => page.waitForFunction(sel => {
    const c = document.querySelector(sel);
    return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
  }, {timeout: 30000}, launcherSelector);
  if (args.http) {
    // The fresh launcher's own choice, "800x600x32": the scene fills the screen through the Fullscreen API, and
    // leaving fullscreen ends it as Escape does.
    await launcherPainted();
    await page.mouse.move(...aim('Run'));
    await page.mouse.click(...aim('Run'));
    await page.waitForFunction(() => document.fullscreenElement && document.fullscreenElement.matches('canvas.wg-scene'),
                               {timeout: 30000});
    const box = await boxOf('canvas.wg-scene');
    const fit = await page.$eval('canvas.wg-scene', canvas => getComputedStyle(canvas).objectFit);
    check(JSON.stringify(box) === JSON.stringify([0, 0, 1024, 768]) && fit === 'contain',
          `"800x600x32" shows the scene fullscreen, scaled with its aspect kept (${box}, ${fit})`);
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForSelector(launcherSelector, {visible: true, timeout: 30000});
    check(await page.$('canvas.wg-scene') === null, 'leaving fullscreen ends the scene and shows the launcher again');

    // No output at the music's rate: the music's warning box, in the page, holds the scene until OK.
    await page.evaluate(() => { window.testResults.audioRate = 22050; });
    await launcherPainted();
    await page.mouse.move(...aim('Windowed'));
    await page.mouse.click(...aim('Windowed'));
    await page.mouse.move(...aim('Run'));
    await page.mouse.click(...aim('Run'));
    await page.waitForSelector('.wg-dialog', {visible: true, timeout: 30000});
    const shownBox = await page.$eval('.wg-dialog', dialog => [dialog.querySelector('.wg-dialog-caption').textContent,
                                                             dialog.querySelector('.wg-dialog-text').textContent]);
    check(shownBox[0] === 'Minifmod Error' && shownBox[1] === 'MiniFMOD - Error upon initialization !',
          `the music's warning box shows in the page with its caption and text (${shownBox.join(': ')})`);
    await page.click('.wg-dialog button');
    await page.waitForFunction(() => !document.querySelector('.wg-dialog'), {timeout: 30000});
    await pressKey('Escape');
    await page.waitForSelector(launcherSelector, {visible: true, timeout: 30000});
    check(await page.evaluate(() => window.testResults.boxes.length) === 1, 'after OK the scene runs on, and Escape ends it');
    await page.evaluate(() => { window.testResults.boxes = []; });
  }

  // Exit: a goodbye in place of the launcher.
  await launcherPainted();
  await page.mouse.move(...aim('Exit'));
  await page.mouse.click(...aim('Exit'));
  await page.waitForSelector('#goodbye', {visible: true, timeout: 30000});
  check(await page.$('canvas') === null, 'Exit leaves the goodbye and no canvas');

  if (browserName === 'chromium' && !args.http) {
    const own = await browser.newPage();
    await own.setViewport({width: 1024, height: 768});
    own.on('console', message => { if (message.type() === 'error') consoleErrors.push(message.text()); });
    own.on('pageerror', error => consoleErrors.push(String(error)));
    const launcherUp = () => own.waitForFunction(sel => {
      const c = document.querySelector(sel);
      return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
    }, {timeout: 30000}, launcherSelector);
    const titled = title => own.waitForFunction(title => document.title === title, {timeout: 30000}, title)
      .then(() => true, () => false);

    // The card maker, as a person uses it: a line the glyph font cannot draw is refused with the recorder's own
    // message and nothing can be saved; the greeting made right, the page saves itself with it, and Watch brings
    // the launcher back carrying it. The saved page carries the same program as wintergreet-card's card of the
    // same greeting file (test-web.sh made it), and both name the sender in their titles as they open.
    const cardTitle = '.: Merry Christmas and Happy New Year from The Card Family :.';
    const cardLine = 'SNOW ON THE CARD';
    const saved = path.join(folder, 'saved');
    const cdp = await own.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: saved, eventsEnabled: true});
    await own.goto(pageUrl);
    await launcherUp();
    check(await titled('.: Merry Christmas and Happy New Year from Tovik :.'), 'the page names the stored sender as it opens');
    await own.click('#make');
    // What the status says once the check has run: it runs when typing pauses, and the status is busy meanwhile.
    const statusSays = async () => {
      await own.waitForSelector('#maker-status:not([aria-busy])', {timeout: 30000});
      return own.$eval('#maker-status', status => status.textContent);
    };
    const typeGreeting = async file => {
      await own.$eval('#maker-text', area => area.select());
      await own.keyboard.type(fs.readFileSync(path.join(reference, file), 'utf8'));
      return statusSays();
    };
    const recorderSays = fs.readFileSync(path.join(reference, 'refused.txt'), 'utf8').split('\n')[0];
    const refusal = await typeGreeting('refused-greeting.txt');
    check(refusal === 'Your greeting' + recorderSays.slice(recorderSays.indexOf(': line ')) &&
          await own.$eval('#maker-save', button => button.disabled),
          `a line the font cannot draw is refused as the recorder refuses it, and cannot be saved (${refusal})`);
    // Pasted text with a NUL inside is refused as wintergreet-card refuses the same file, not cut short there.
    const toolSaysOfNul = fs.readFileSync(path.join(reference, 'refused-nul.txt'), 'utf8').split('\n')[0];
    await own.$eval('#maker-text', (area, pasted) => {
      area.value = pasted;
      area.dispatchEvent(new Event('input'));
    }, fs.readFileSync(path.join(reference, 'nul-greeting.txt'), 'utf8'));
    const nulRefusal = await statusSays();
    check(nulRefusal === 'Your greeting' + toolSaysOfNul.slice(toolSaysOfNul.indexOf(': line ')) &&
          await own.$eval('#maker-save', button => button.disabled),
          `a pasted NUL is refused as wintergreet-card refuses it, and cannot be saved (${nulRefusal})`);
    // Every problem at once, a line each; letters of other alphabets taken, and a sender in Cyrillic named.
    const typeText = async text => {
      await own.$eval('#maker-text', area => area.select());
      await own.keyboard.type(text);
      return statusSays();
    };
    // Text pasted whole: how long the keystroke's own handling took, and what the status says once checked.
    const pasteText = async text => {
      const handled = await own.$eval('#maker-text', (area, pasted) => {
        area.value = pasted;
        const start = performance.now();
        area.dispatchEvent(new Event('input'));
        return performance.now() - start;
      }, text);
      const start = Date.now();
      const said = await statusSays();
      return {handled, checked: Date.now() - start, said, saveable: !await own.$eval('#maker-save', b => b.disabled)};
    };
    // What the card maker cannot take it refuses at once, in a few lines, without holding up the typing: text
    // beyond what a greeting file may hold, a problem in every character, a lone half of a UTF-16 pair.
    check(await own.$eval('#maker-text', area => area.maxLength) === 64 * 1024 + 1,
          'the text box takes one character more than a greeting file may hold bytes');
    for (const [what, text, says] of [
      ['text beyond 64 KiB', '~'.repeat(64 * 1024 + 1), /^Your greeting: the text is larger than 64 KiB;/],
      ['a problem in each of 60,000 characters', '~'.repeat(60000),
       /^(Your greeting: line 1, column \d+: the glyph font cannot draw '~'.*\n){5}and 59995 more$/],
      ['30,000 combining marks', 'a' + '\u0301'.repeat(30000), /^(Your greeting: line 1, .*\n){5}and \d+ more$/],
      ['a lone half of a pair', 'from: A\nab\uD83Dc \uDE00\n',
       /^Your greeting: line 2, column 3: U\+D83D is half of a character.*\nYour greeting: line 2, column 6: U\+DE00 /]]) {
      const pasted = await pasteText(text);
      console.log(`info ${browserName}: ${what}: the keystroke took ${pasted.handled.toFixed(1)} ms, the check ` +
                  `${pasted.checked} ms more`);
      check(says.test(pasted.said) && !pasted.saveable && pasted.handled < 100 && pasted.said.length < 2000,
            `${what} is refused in a few lines, the keystroke handled in ${pasted.handled.toFixed(1)} ms ` +
            `(${pasted.said.slice(0, 300)})`);
    }
    const threeFaults = (await typeText('Merry Christmas~\n\u5723\u8bde\n')).split('\n');
    check(threeFaults.length === 3 && threeFaults.every(line => /^Your greeting: line [12], column \d+: /.test(line)),
          `a greeting with three faults gets three messages (${threeFaults.join(' | ')})`);
    const everyAlphabet = await typeText('from: \u0414\u043c\u0438\u0442\u0440\u0438\u0439\nJoyeux No\u00ebl!\n' +
      '\u039a\u03b1\u03bb\u03ac \u03a7\u03c1\u03b9\u03c3\u03c4\u03bf\u03cd\u03b3\u03b5\u03bd\u03bd\u03b1\n');
    const cyrillicTitle = '.: Merry Christmas and Happy New Year from \u0414\u043c\u0438\u0442\u0440\u0438\u0439 :.';
    check(everyAlphabet === 'The title: ' + cyrillicTitle,
          `accents, Greek and a sender in Cyrillic are taken (${everyAlphabet})`);
    // Save names the card after its sender, in the sender's own script.
    const saveCard = () => {
      const done = new Promise(resolve => {
        const progress = event => {
          if (event.state === 'inProgress') return;
          cdp.off('Browser.downloadProgress', progress);
          resolve(event.state);
        };
        cdp.on('Browser.downloadProgress', progress);
      });
      return own.click('#maker-save').then(() => done);
    };
    const cyrillicSave = await saveCard();
    const cyrillicName = 'wintergreet-\u0434\u043c\u0438\u0442\u0440\u0438\u0439.html';
    check(cyrillicSave === 'completed' && fs.existsSync(path.join(saved, cyrillicName)),
          `Save names a card from a sender in Cyrillic ${cyrillicName} (${cyrillicSave}: ` +
          `${fs.existsSync(saved) ? fs.readdirSync(saved).join(', ') : 'nothing saved'})`);
    await own.click('#maker-watch');
    check(await titled(cyrillicTitle), "the page's tab names the sender in Cyrillic");
    await launcherUp();
    await own.click('#make');
    // A name of 40 characters that grow to 80 as NFC has them: the file name is cut to the 255 bytes a system
    // takes less Chromium's ".crdownload", between characters (each a letter and its nukta), not refused by the
    // browser.
    await typeText('from: ' + '\u095B'.repeat(40) + '\nsnow\n');
    const longSave = await saveCard();
    const longName = 'wintergreet-' + '\u091C\u093C'.repeat(37) + '.html';
    check(longSave === 'completed' && fs.existsSync(path.join(saved, longName)) && Buffer.byteLength(longName) <= 244,
          `Save cuts the name of a card from a long sender to ${Buffer.byteLength(longName)} bytes (${longSave}: ` +
          `${fs.existsSync(saved) ? fs.readdirSync(saved).join(', ') : 'nothing saved'})`);
    const fine = await typeGreeting('greeting.txt');
    check(fine === 'The title: ' + cardTitle, `the greeting made right is taken (${fine})`);
    const saveStart = Date.now();
    const saveState = await saveCard();
    console.log(`info ${browserName}: Save -> wintergreet-the-card-family.html written in ${Date.now() - saveStart} ms`);
    const savedPage = path.join(saved, 'wintergreet-the-card-family.html');
    // A card is the page with the greeting in its card element and the sender in its title; its program is the
    // page's own.
    const partOf = (file, pattern) => (pattern.exec(fs.readFileSync(file, 'latin1')) || [])[1];
    const cardOf = file => partOf(file, /<script type="application\/x-wintergreet-card">([^<]*)<\/script>/);
    const titleOf = file => partOf(file, /<title>([^<]*)<\/title>/);
    const programOf = file => partOf(file, /data:application\/octet-stream;base64,([A-Za-z0-9+/]+=*)/);
    const toolCardPage = path.join(reference, 'card.html');
    const savedCard = saveState === 'completed' ? cardOf(savedPage) : undefined;
    check(savedCard && savedCard === cardOf(toolCardPage) && cardOf(pageFile) === '' &&
          titleOf(savedPage) === cardTitle && titleOf(toolCardPage) === cardTitle &&
          programOf(savedPage) === programOf(pageFile) && programOf(toolCardPage) === programOf(pageFile),
          `Save writes wintergreet-the-card-family.html (${saveState}), carrying the greeting of wintergreet-card's card in its card ` +
          `element and its sender in its title, the program as it was`);
    await own.click('#make');
    await own.click('#maker-watch');
    check(await titled(cardTitle), 'Watch brings the launcher back carrying the greeting');
    await launcherUp();

    // Watch pressed again between the run it ended and the next: one fresh run, and Exit still leaves the goodbye.
    await own.click('#make');
    await own.evaluate(() => {
      const makeRun = window.Wintergreet;
      window.Wintergreet = config => {
        window.Wintergreet = makeRun;
        document.getElementById('make').click();
        document.getElementById('maker-watch').click();
        window.pressedBetweenRuns = true;
        return makeRun(config);
      };
      document.getElementById('maker-watch').click();
    });
    await own.waitForFunction(() => window.pressedBetweenRuns, {timeout: 30000});
    await launcherUp();
    await own.mouse.move(...aim('Exit'));
    await own.mouse.click(...aim('Exit'));
    check(await own.waitForSelector('#goodbye', {visible: true, timeout: 30000}).then(() => true, () => false),
          'Watch pressed twice in one restart: Exit still leaves the goodbye');

    // A link opened in the page while lines are typed: its greeting is shown and the lines stay; Back to the page
    // without the link shows the page's own greeting again.
    const builtInTitle = '.: Merry Christmas and Happy New Year from Tovik :.';
    await own.goto(pageUrl);
    await launcherUp();
    await own.click('#make');
    const kept = 'from: Still Here\nkept lines\n';
    await typeText(kept);
    await own.evaluate(() => { window.notReloaded = true; });
    const cardBase64 = cardOf(toolCardPage);
    await own.evaluate(link => { location.hash = link; }, '#greeting=' + Buffer.from(cardBase64, 'base64').toString('base64url'));
    const linkShown = await titled(cardTitle);
    await launcherUp();
    const afterLink = await own.evaluate(() => [window.notReloaded === true, document.getElementById('maker-text').value]);
    check(linkShown && afterLink[0] && afterLink[1] === kept,
          `a link opened while lines are typed shows its greeting and keeps the lines (${await own.title()}; ` +
          `${afterLink[0] ? 'not reloaded' : 'reloaded'}; ${JSON.stringify(afterLink[1])})`);
    await own.evaluate(() => history.back());
    check(await titled(builtInTitle) && await own.evaluate(() => window.notReloaded === true),
          `Back to the page without the link shows the page's own greeting (${await own.title()})`);
    await launcherUp();

    // Hand-edited card elements (test-web.sh made each, and asked wintergreet-card about it): the page shows the
    // card's greeting where the tool finds it, and Save refuses, for the tool's reason, where the tool refuses.
    const variants = fs.readdirSync(reference).filter(name => /^variant-.*\.tool$/.test(name)).sort();
    check(variants.length >= 9, `hand-edited card pages to read (${variants.length})`);
    const reason = said => said.replace(/\.$/, '').slice(said.lastIndexOf(': ') + 2);
    for (const variant of variants) {
      const [, toolShows, toolTakes, toolSays] = /^([01]) ([01]) ?(.*)$/.exec(
        fs.readFileSync(path.join(reference, variant), 'utf8').trim());
      const variantPage = path.join(folder, variant.replace(/\.tool$/, '.html'));
      fs.copyFileSync(path.join(reference, variant.replace(/\.tool$/, '.html')), variantPage);
      await own.goto('file://' + variantPage);
      await launcherUp();
      await own.waitForFunction(() => document.title !== 'Wintergreet', {timeout: 30000});
      const pageShows = await own.title() === cardTitle;
      await own.click('#make');
      await own.waitForSelector('#maker-status:not([aria-busy])', {timeout: 30000});
      await own.click('#maker-save');
      const saidOnSave = await own.$eval('#maker-status', status => status.textContent);
      const pageRefuses = /^This page cannot be saved as a card: /.test(saidOnSave);
      check(pageShows === (toolShows === '1') && pageRefuses === (toolTakes === '0') &&
            (!pageRefuses || reason(saidOnSave) === reason(toolSays)),
            `${variant.replace(/\.tool$/, '')}: the page ${pageShows ? 'shows' : 'does not show'} the card's greeting and ` +
            `${pageRefuses ? 'refuses' : 'saves'}, as wintergreet-card ${toolShows === '1' ? 'finds' : 'does not find'} ` +
            `it and ${toolTakes === '1' ? 'takes' : 'refuses'} the page (${pageRefuses ? saidOnSave : ''}${toolSays ? ' | ' + toolSays : ''})`);
    }
    const toolCard = path.join(folder, 'card', 'wintergreet.html');
    fs.mkdirSync(path.dirname(toolCard));
    fs.copyFileSync(path.join(reference, 'card.html'), toolCard);
    // The title the page is parsed with, before its program has loaded and could set one.
    await own.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => { window.titleAtParse = document.title; });
    });
    await own.goto('file://' + toolCard);
    const titleAtParse = await own.evaluate(() => window.titleAtParse);
    check(titleAtParse === cardTitle,
          `wintergreet-card's web card names its sender from the first paint, before its program loads (${titleAtParse})`);
    check(await titled(cardTitle), "wintergreet-card's web card names its sender as it opens");

    // The saved card on the page's own clock, as a person runs it: after a while on the launcher, Run; the scene
    // stays black for the opening's three seconds from Run (the sound starts behind them) and is lit well within
    // seven; then the card's line is uncovered in the strip below the band.
    // The scene's own time at each frame shown: its step count, read from the program at the swap.
    await own.evaluateOnNewDocument(() => {
      window.wintergreetTest = {onFrameWork: function () { window.scenePace = [performance.now(), this._WebSceneSteps()]; }};
    });
    await own.goto('file://' + savedPage);
    await launcherUp();
    check(await titled(cardTitle), 'the saved card names its sender as it opens');
    await own.evaluate(() => new Promise(resolve => setTimeout(resolve, 3500)));  // the person reads the launcher
    await own.mouse.move(...aim('Windowed'));
    await own.mouse.click(...aim('Windowed'));
    await own.mouse.move(...aim('Run'));
    await own.mouse.click(...aim('Run'));
    const run = Date.now();
    await own.waitForSelector('canvas.wg-scene', {visible: true, timeout: 30000});
    // The band's middle row, from the screen: a WebGL canvas keeps nothing for scripts once shown.
    let litAfter = -1;
    while (Date.now() - run < 7000) {
      const shot = await own.screenshot({clip: {x: 112, y: 384, width: 800, height: 1}, encoding: 'binary'});
      const lit = await own.evaluate(async bytes => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: 'image/png'}));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height), context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let sum = 0;
        for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
        return sum / (d.length / 4) > 30;
      }, Array.from(shot));
      if (lit) { litAfter = Date.now() - run; break; }
    }
    check(litAfter >= 3000 && litAfter <= 7000,
          `on the page's own clock the scene is black for three seconds after Run and lit within seven (${litAfter} ms)`);
    // However fast SwiftShader draws, the scene keeps its music's pace: 60 steps a second of the page's clock.
    const [from, fromSteps] = await own.evaluate(() => window.scenePace);
    await own.evaluate(() => new Promise(resolve => setTimeout(resolve, 4000)));
    const [to, toSteps] = await own.evaluate(() => window.scenePace);
    const sceneSeconds = (toSteps - fromSteps) / 60, pageSeconds = (to - from) / 1000;
    check(Math.abs(sceneSeconds - pageSeconds) <= 0.2,
          `the scene keeps 60 steps a second: ${sceneSeconds.toFixed(2)} s of its time in ${pageSeconds.toFixed(2)} s`);
    if (cardLines) {
      // Which of the line's 35 glyph places hold ink: rows 541 to 562 of the scene, place i from column 10.7 + 22.18 i.
      // The line is whole only after about 3 s and 650 frames, which SwiftShader draws at 20 to 60 a second: a
      // minute at most, which is why only WG_WEB_CARD_LINES=1 asks for it.
      const before = Math.floor((35 - cardLine.length) / 2);
      const expected = [...' '.repeat(before) + cardLine + ' '.repeat(35 - before - cardLine.length)]
        .map(c => c === ' ' ? '.' : '#').join('');
      let places = '';
      while (places !== expected && Date.now() - run < 60000) {
        const shot = await own.screenshot({clip: {x: 112, y: 84 + 541, width: 800, height: 22}, encoding: 'binary'});
        places = await own.evaluate(async bytes => {
          const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: 'image/png'}));
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height), context = canvas.getContext('2d');
          context.drawImage(bitmap, 0, 0);
          const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
          const level = x => {
            let sum = 0;
            for (let y = 0; y < bitmap.height; ++y) {
              const i = (y * bitmap.width + x) * 4;
              sum += 0.2126 * d[i] + 0.7152 * d[i + 1] + 0.0722 * d[i + 2];
            }
            return sum / bitmap.height;
          };
          let read = '';
          for (let i = 0; i < 35; ++i) {
            const left = Math.floor(10.7 + 22.18 * i);
            let sum = 0;
            for (let x = left + 3; x <= left + 17; ++x) sum += level(x);
            read += sum / 15 > 12 ? '#' : '.';
          }
          return read;
        }, Array.from(shot));
      }
      check(places === expected && await own.title() === cardTitle,
            `the saved card shows its line, "${cardLine}", under its title (${places} after ${Date.now() - run} ms)`);
    }
    await own.close();
  }

  const boxes = await page.evaluate(() => window.testResults.boxes);
  check(boxes.length === 0, `no warning box (${boxes.join('; ')})`);
  check(consoleErrors.length === 0, `no console error (${consoleErrors.join(' | ')})`);
  const outside = requests.filter(url => !url.startsWith(pageUrl) && !url.startsWith('data:') && !url.startsWith('blob:'));
  check(outside.length === 0, `no request leaves the file (${outside.join(', ')})`);
} catch (error) {
  check(false, `the run went through: ${error.message}`);
  if (consoleErrors.length) console.log(`console: ${consoleErrors.join(' | ')}`);
} finally {
  await browser.close();
  if (server) server.close();
  fs.rmSync(folder, {recursive: true, force: true});
}
process.exit(failures().length ? 1 : 0);
