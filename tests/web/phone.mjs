// Drives the web edition in Chromium as a phone (390x844 CSS pixels, three device pixels to each, touch only) and
// checks that it fits and answers touch: the launcher scaled up with a tap landing on the nearest label and showing
// its red; the scene inside the screen at 4:3, windowed and fullscreen, upright and turned, with the screen kept
// awake; a tap, then the close control, ends it, and so does Back; "800x600x32" without element fullscreen runs the
// fitted view quietly; the card maker inside the screen with and without an on-screen keyboard; its "Copy link"
// opened in a fresh browser names the sender, and a changed link shows the page's own greeting and says why; the
// page's words where scripts, WebAssembly or WebGL are missing; no console error, no warning box.
//   node phone.mjs --page wintergreet.html [--shots DIR]
// DIR receives screenshots of the lit scene upright and turned, the card maker, and the link's greeting (with
// WG_WEB_CARD_LINES=1 the link's page runs on until its line shows, as drive.mjs does for a saved card).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {copyPageAlone, readArguments, startChecks} from './run_support.mjs';

const args = readArguments();
const shots = args.shots || null;
const cardLines = process.env.WG_WEB_CARD_LINES === '1';
if (shots) fs.mkdirSync(shots, {recursive: true});

const {check, failures} = startChecks('phone');

const {folder, pageFile} = copyPageAlone(args.page, 'wintergreet-phone-');
const pageUrl = 'file://' + pageFile;

const upright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const turned = {...upright, width: 844, height: 390, isLandscape: true};
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/156.0.0.0 Mobile Safari/537.36';
const builtInTitle = '.: Merry Christmas and Happy New Year from Tovik :.';
const launcherSelector = 'canvas.wg-window:not(.wg-scene)';

const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
const consoleErrors = [];
const warningBoxes = [];

// A phone's page, with the tests' ears in place before the page's own script runs: console errors, warning boxes,
// and whether the screen is held awake.
async function phonePage(context, setUp) {
  const page = await context.newPage();
  await page.emulate({viewport: upright, userAgent: phoneAgent});
  page.on('console', message => { if (message.type() === 'error') consoleErrors.push(message.text()); });
  page.on('pageerror', error => consoleErrors.push(String(error)));
  await page.evaluateOnNewDocument(() => {
    window.wintergreetTest = {onWarningBox: (caption, text) => window.testWarningBoxes.push(caption + ': ' + text)};
    window.testWarningBoxes = [];
    window.testWakeLock = {asked: 0, held: 0};
    const wakeLock = navigator.wakeLock;
    if (wakeLock) {
      const request = wakeLock.request.bind(wakeLock);
      wakeLock.request = type => {
        window.testWakeLock.asked++;
        return request(type).then(lock => {
          window.testWakeLock.held++;
          window.testWakeLock.lock = lock;
          lock.addEventListener('release', () => window.testWakeLock.held--);
          return lock;
        });
      };
    }
  });
  if (setUp) await page.evaluateOnNewDocument(setUp);
  return page;
}
async function collectBoxes(page) {
  warningBoxes.push(...await page.evaluate(() => window.testWarningBoxes || []));
}

const boxOf = (page, selector) => page.$eval(selector, element => {
  const b = element.getBoundingClientRect();
  return {left: b.left, top: b.top, width: b.width, height: b.height};
});
const viewportOf = page => page.evaluate(() => ({width: innerWidth, height: innerHeight}));
const inside = (box, viewport) => box.left >= -0.5 && box.top >= -0.5 && box.left + box.width <= viewport.width + 0.5 &&
                                  box.top + box.height <= viewport.height + 0.5;
const describe = box => `${box.left.toFixed(1)},${box.top.toFixed(1)} ${box.width.toFixed(1)}x${box.height.toFixed(1)}`;
// The scene's picture on the screen: a fullscreen canvas fills the screen and shows its picture with bars.
const pictureOf = page => page.$eval('canvas.wg-scene', canvas => {
  const b = canvas.getBoundingClientRect();
  const scale = Math.min(b.width / canvas.width, b.height / canvas.height);
  const width = canvas.width * scale, height = canvas.height * scale;
  return {left: b.left + (b.width - width) / 2, top: b.top + (b.height - height) / 2, width, height,
          fullscreen: document.fullscreenElement === canvas};
});
async function checkScene(page, what) {
  const viewport = await viewportOf(page);
  // A turn of the phone reaches the page as a resize, which the picture follows: it is waited for.
  await page.waitForFunction(({width, height}) => {
    const b = document.querySelector('canvas.wg-scene').getBoundingClientRect();
    return b.right <= width + 0.5 && b.bottom <= height + 0.5 && (b.width >= width - 1 || b.height >= height - 1);
  }, {timeout: 10000}, viewport).catch(() => {});
  const picture = await pictureOf(page);
  check(inside(picture, viewport) && Math.abs(picture.width / picture.height - 4 / 3) < 0.005 &&
        (picture.width >= viewport.width - 1 || picture.height >= viewport.height - 1),
        `${what}: the scene fills the ${viewport.width}x${viewport.height} screen at 4:3 and stays inside it ` +
        `(${describe(picture)}${picture.fullscreen ? ', fullscreen' : ''})`);
}

// The launcher, its picture read from its canvas (300x154 whatever its size on the screen).
const launcherPainted = page => page.waitForFunction(sel => {
  const c = document.querySelector(sel);
  return c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;
}, {timeout: 30000}, launcherSelector);
const redIn = (page, [l, t, r, b]) => page.$eval(launcherSelector, (canvas, [l, t, r, b]) => {
  const d = canvas.getContext('2d').getImageData(l, t, r - l, b - t).data;
  let red = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] < 60 && d[i + 2] < 60) ++red;
  return red;
}, [l, t, r, b]);
const fullscreenLabel = [110, 65, 200, 81], windowedLabel = [113, 85, 200, 101];
// A tap at a point of the launcher's own 300x154 pixels, wherever the launcher is shown and at whatever size.
async function tapLauncher(page, x, y) {
  const box = await boxOf(page, launcherSelector);
  await page.touchscreen.tap(box.left + x * box.width / 300, box.top + y * box.height / 154);
}
// Windowed chosen by a tap just below its label (nearer to it than to Run), Run by a tap just below its label.
async function runWindowed(page) {
  await launcherPainted(page);
  await tapLauncher(page, 150, 102);
  await page.waitForFunction((sel, [l, t, r, b]) => {
    const d = document.querySelector(sel).getContext('2d').getImageData(l, t, r - l, b - t).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] < 60) return true;
    return false;
  }, {timeout: 10000, polling: 50}, launcherSelector, windowedLabel).catch(() => {});
  const red = [await redIn(page, windowedLabel), await redIn(page, fullscreenLabel)];
  await tapLauncher(page, 80, 143);
  await page.waitForSelector('canvas.wg-scene', {visible: true, timeout: 30000});
  return red;
}
async function runFullscreen(page) {
  await launcherPainted(page);
  await tapLauncher(page, 150, 63);
  await tapLauncher(page, 80, 143);
  await page.waitForSelector('canvas.wg-scene', {visible: true, timeout: 30000});
}
const launcherBack = page => page.waitForSelector(launcherSelector, {visible: true, timeout: 30000})
  .then(() => page.$('canvas.wg-scene')).then(scene => scene === null, () => false);

// A strip of the scene's picture as the screen shows it, `rows` of its 800x600 pixels from `top`: for each of
// `columns` (in the scene's pixels too) the mean brightness over `width` scene pixels from it.
async function pictureLevels(page, top, rows, columns, width) {
  const picture = await pictureOf(page);
  const scale = picture.width / 800;
  const shot = await page.screenshot({encoding: 'binary', clip: {x: picture.left, y: picture.top + top * scale,
                                                                 width: picture.width, height: Math.max(1, rows * scale)}});
  return page.evaluate(async (bytes, columns, width) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height), context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data, per = bitmap.width / 800;
    return columns.map(column => {
      let sum = 0, count = 0;
      for (let x = Math.floor(column * per); x < Math.ceil((column + width) * per); ++x)
        for (let y = 0; y < bitmap.height; ++y, ++count) {
          const i = (y * bitmap.width + x) * 4;
          sum += 0.2126 * d[i] + 0.7152 * d[i + 1] + 0.0722 * d[i + 2];
        }
      return sum / count;
    });
  }, Array.from(shot), columns, width);
}
// Waits until the band's middle row is lit: the opening's black is over.
async function waitLit(page) {
  const start = Date.now();
  while (Date.now() - start < 15000) if ((await pictureLevels(page, 298, 4, [0], 800))[0] > 10) return true;
  return false;
}
// Which of a greeting line's 35 glyph places hold ink: rows 541 to 562 of the scene, place i from column
// 10.7 + 22.18 i, as drive.mjs reads them.
async function linePlaces(page) {
  const columns = [...Array(35).keys()].map(i => Math.floor(10.7 + 22.18 * i) + 3);
  return (await pictureLevels(page, 541, 22, columns, 15)).map(level => level > 12 ? '#' : '.').join('');
}
// The screen, kept for a person to look at.
// Typed lines are checked once typing pauses, and until then the buttons keep what the last check said of them
// (a pause within the typing may have found the lines half typed): a person presses a button once it shows the check.
async function typedChecked(page) {
  await page.waitForSelector('#maker-status:not([aria-busy])', {timeout: 30000});
}

async function shoot(page, name) {
  if (shots) await page.screenshot({path: path.join(shots, name + '.png')});
}

try {
  const page = await phonePage(browser.defaultBrowserContext());
  await page.goto(pageUrl);
  await launcherPainted(page);
  await shoot(page, 'phone-launcher');

  // The launcher as wide as the phone allows, less a margin, its aspect kept.
  const launcher = await boxOf(page, launcherSelector);
  check(launcher.width >= 390 - 2 * 16 && inside(launcher, await viewportOf(page)) &&
        Math.abs(launcher.width / launcher.height - 300 / 154) < 0.01,
        `the launcher is scaled up to the phone's width less a margin (${describe(launcher)})`);
  await page.setViewport(turned);
  await page.waitForFunction(sel => document.querySelector(sel).getBoundingClientRect().bottom <= innerHeight,
                             {timeout: 10000}, launcherSelector).catch(() => {});
  const launcherTurned = await boxOf(page, launcherSelector);
  check(launcherTurned.width > 300 && inside(launcherTurned, turned) &&
        inside(await boxOf(page, '#make'), turned), `turned, it fits the phone again, "Make your own" below it ` +
        `(${describe(launcherTurned)})`);
  await shoot(page, 'phone-launcher-turned');
  await page.setViewport(upright);
  await page.waitForFunction(sel => document.querySelector(sel).getBoundingClientRect().width >= 390 - 32,
                             {timeout: 10000}, launcherSelector).catch(() => {});

  // Windowed, then Run, by taps beside the labels; the scene fits upright and turned, and the screen stays awake.
  const [windowedRed, fullscreenRed] = await runWindowed(page);
  check(windowedRed > 20 && fullscreenRed === 0,
        `a tap just below "Windowed" chooses it and shows it red, "800x600x32" grey (${windowedRed}, ${fullscreenRed} red pixels)`);
  check(await page.$(launcherSelector) === null, 'a tap just below "Run" runs the scene');
  await checkScene(page, 'Windowed, upright');
  if (shots) await waitLit(page);
  await shoot(page, 'phone-upright');
  await page.setViewport(turned);
  await checkScene(page, 'Windowed, turned');
  await shoot(page, 'phone-turned');
  check(await page.evaluate(() => window.testWakeLock.held) === 1, 'the screen is held awake while the scene runs');
  // The browser lets the lock go when the page is hidden (here it is let go by hand): shown again, the page asks
  // for it again.
  await page.evaluate(() => window.testWakeLock.lock.release());
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  await page.waitForFunction(() => window.testWakeLock.held === 1, {timeout: 10000}).catch(() => {});
  const wakeLock = await page.evaluate(() => window.testWakeLock);
  check(wakeLock.held === 1 && wakeLock.asked === 2,
        `a lock the browser let go is asked for again while the scene runs (asked ${wakeLock.asked}, held ${wakeLock.held})`);

  // A tap on the scene shows the close control; a tap on that ends the scene, no key pressed.
  await page.touchscreen.tap(844 / 2, 390 / 2);
  await page.waitForSelector('.wg-close', {visible: true, timeout: 10000});
  const control = await boxOf(page, '.wg-close');
  check(inside(control, await viewportOf(page)) && control.width >= 40,
        `a tap on the scene shows the close control (${describe(control)})`);
  await shoot(page, 'phone-close-control');
  // The control hides a few seconds after the tap that showed it, and on a busy machine the picture above can take
  // that long: a tap on the scene shows it again for the tap on it that follows at once.
  await page.touchscreen.tap(844 / 2, 390 / 2);
  await page.waitForSelector('.wg-close', {visible: true, timeout: 10000});
  await page.touchscreen.tap(control.left + control.width / 2, control.top + control.height / 2);
  check(await launcherBack(page), 'a tap on the close control ends the scene: the launcher comes back');
  check(await page.evaluate(() => window.testWakeLock.held) === 0, 'the screen is let sleep once the scene ends');

  // "800x600x32": fullscreen, turned and upright; Back ends it.
  await runFullscreen(page);
  await checkScene(page, '800x600x32, turned');
  await page.setViewport(upright);
  await checkScene(page, '800x600x32, upright');
  await page.evaluate(() => history.back());
  check(await launcherBack(page), "the browser's Back ends the scene: the launcher comes back");

  // Where the browser shows no element fullscreen (an iPhone's), "800x600x32" fills the page instead, quietly.
  await page.evaluate(() => { delete Element.prototype.requestFullscreen; delete Element.prototype.webkitRequestFullscreen; });
  await runFullscreen(page);
  await checkScene(page, '800x600x32 without element fullscreen');
  await page.touchscreen.tap(390 / 2, 844 / 2);
  await page.waitForSelector('.wg-close', {visible: true, timeout: 10000});
  const closeAt = await boxOf(page, '.wg-close');
  await page.touchscreen.tap(closeAt.left + closeAt.width / 2, closeAt.top + closeAt.height / 2);
  check(await launcherBack(page), 'there too the close control ends the scene');

  // The card maker inside the screen: upright, on the narrowest phones, turned, and with an on-screen keyboard up
  // (which leaves a shorter page: it cannot be emulated otherwise).
  await launcherPainted(page);
  await page.tap('#make');
  await page.waitForSelector('#maker', {visible: true, timeout: 10000});
  check(await page.$eval('#maker-text', area => parseFloat(getComputedStyle(area).fontSize)) >= 16,
        'the card maker\'s text box has 16-pixel type, which a phone does not zoom into');
  for (const [viewport, what] of [[upright, 'upright'], [{...upright, width: 360, height: 640}, '360 wide'],
                                  [turned, 'turned'], [{...upright, height: 420}, 'upright, keyboard up'],
                                  [{...turned, height: 200}, 'turned, keyboard up']]) {
    await page.setViewport(viewport);
    // The page has taken in the new size once it says how much of it is visible.
    await page.waitForFunction(height => getComputedStyle(document.documentElement)
      .getPropertyValue('--wg-visible-height').trim() === height + 'px', {timeout: 10000}, viewport.height).catch(() => {});
    const panel = await boxOf(page, '#maker');
    // Each button in view, or brought into view by scrolling the panel where the screen is that short.
    const buttons = await page.$$eval('#maker button', all => all.map(b => {
      b.scrollIntoView({block: 'nearest'});
      const r = b.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    }));
    check(inside(panel, viewport) && buttons.every(b => inside(b, viewport) && b.top >= panel.top - 0.5 &&
                                                        b.top + b.height <= panel.top + panel.height + 0.5),
          `the card maker lies inside the ${viewport.width}x${viewport.height} screen, ${what}, its buttons ` +
          `within reach (${describe(panel)})`);
    await shoot(page, `phone-card-maker-${viewport.width}x${viewport.height}`);
  }
  await page.setViewport(upright);

  // "Copy link": the address carries the greeting; a fresh browser opening it names the sender.
  await page.$eval('#maker-text', area => area.select());
  await page.keyboard.type('from: The Link Family\nsnow by link\n');
  await typedChecked(page);
  await page.tap('#maker-link');
  await page.waitForFunction(() => /^The link is/.test(document.getElementById('maker-status').textContent),
                             {timeout: 10000});
  const link = await page.evaluate(() => location.href);
  check(link.startsWith(pageUrl + '#greeting='), `"Copy link" puts the greeting into the page's address (${link.length} characters)`);
  // A second link, for a page that carries the first greeting in its card element.
  await page.$eval('#maker-text', area => area.select());
  await page.keyboard.type('from: The Other Family\nmore snow\n');
  await typedChecked(page);
  await page.$eval('#maker-status', status => { status.textContent = ''; });
  await page.tap('#maker-link');
  await page.waitForFunction(() => /^The link is/.test(document.getElementById('maker-status').textContent),
                             {timeout: 10000});
  const otherLink = await page.evaluate(() => location.href);
  await collectBoxes(page);
  await page.close();

  const fresh = await browser.createBrowserContext();
  const linked = await phonePage(fresh);
  await linked.goto(link);
  await launcherPainted(linked);
  const linkTitle = '.: Merry Christmas and Happy New Year from The Link Family :.';
  check(await linked.waitForFunction(t => document.title === t, {timeout: 30000}, linkTitle).then(() => true, () => false),
        `the link, opened in a fresh browser, names its sender in the title (${await linked.title()})`);
  if (cardLines) {
    // The link's line below the band, once the billboard has uncovered it: about 650 frames into the scene, which
    // SwiftShader draws at 20 to 60 a second, so only WG_WEB_CARD_LINES=1 asks for it.
    const line = 'SNOW BY LINK', before = Math.floor((35 - line.length) / 2);
    const expected = [...' '.repeat(before) + line + ' '.repeat(35 - before - line.length)]
      .map(c => c === ' ' ? '.' : '#').join('');
    await runWindowed(linked);
    const run = Date.now();
    let places = '';
    while (places !== expected && Date.now() - run < 90000) places = await linePlaces(linked);
    check(places === expected, `the link's line shows in the scene, "${line}" (${places} after ${Date.now() - run} ms)`);
    await shoot(linked, 'phone-link-greeting');
  }
  await collectBoxes(linked);
  await linked.close();

  // One character of the link changed: the page's own greeting, and the card maker says why.
  const cut = link.indexOf('#greeting=') + '#greeting='.length + 30;
  const tampered = link.slice(0, cut) + (link[cut] === 'A' ? 'B' : 'A') + link.slice(cut + 1);
  const refused = await phonePage(fresh);
  await refused.goto(tampered);
  await launcherPainted(refused);
  await refused.waitForFunction(t => document.title === t, {timeout: 30000}, builtInTitle).catch(() => {});
  const said = await refused.$eval('#maker-status', status => status.offsetParent !== null ? status.textContent : '');
  check(await refused.title() === builtInTitle && /cannot be shown.*checksum/.test(said),
        `a changed link shows the built-in greeting and says why (${said})`);
  await shoot(refused, 'phone-tampered-link');
  await collectBoxes(refused);
  await refused.close();

  // A card page (the first greeting in its card element, as Save writes it): a link to another greeting wins, a
  // changed link leaves the card's own greeting, and a changed card element the built-in one, each said why.
  const cardPage = (file, text) => {
    fs.writeFileSync(file, fs.readFileSync(pageFile, 'latin1').replace(
      '<script type="application/x-wintergreet-card"></script>',
      `<script type="application/x-wintergreet-card">${text}</script>`), 'latin1');
    return 'file://' + file;
  };
  const carried = Buffer.from(link.slice(link.indexOf('#greeting=') + 10), 'base64url').toString('base64');
  const card = cardPage(path.join(folder, 'card.html'), carried);
  const damagedCard = cardPage(path.join(folder, 'damaged.html'), carried.slice(0, 30) +
                               (carried[30] === 'A' ? 'B' : 'A') + carried.slice(31));
  const otherTitle = '.: Merry Christmas and Happy New Year from The Other Family :.';
  for (const [address, title, saying, what] of [
    [card + otherLink.slice(otherLink.indexOf('#')), otherTitle, '', "a link to a card page shows the link's greeting"],
    [card + tampered.slice(tampered.indexOf('#')), linkTitle, /address cannot be shown.*checksum/,
     "a changed link to a card page shows the card's greeting and says why"],
    [card + '#greeting=' + otherLink.slice(otherLink.indexOf('#greeting=') + 10, -1) + '*', linkTitle,
     /address cannot be shown.*: the link is not valid base64\.$/,
     "a link that is not base64 shows the card's greeting and says it is not valid"],
    [damagedCard, builtInTitle, /this page carries cannot be shown.*the page's greeting block's checksum/,
     'a card page whose greeting was changed shows the built-in greeting and says why']]) {
    const opened = await phonePage(fresh);
    await opened.goto(address);
    await launcherPainted(opened);
    await opened.waitForFunction(t => document.title === t, {timeout: 30000}, title).catch(() => {});
    const told = await opened.$eval('#maker-status', status => status.offsetParent !== null ? status.textContent : '');
    check(await opened.title() === title && (saying ? saying.test(told) : told === ''),
          `${what} (${await opened.title()}${told ? '; ' + told : ''})`);
    await collectBoxes(opened);
    await opened.close();
  }
  await fresh.close();

  // Where the page cannot run, it says so in plain words.
  const blind = await phonePage(browser.defaultBrowserContext());
  await blind.setJavaScriptEnabled(false);
  await blind.goto(pageUrl);
  const noScript = await blind.evaluate(() => document.body.innerText);
  check(/needs a browser with\s+JavaScript/.test(noScript), 'without scripts the page says it needs JavaScript');
  await blind.close();
  for (const [what, setUp, words] of [
    ['WebAssembly', () => { delete window.WebAssembly; }, /no WebAssembly/],
    ['WebGL', () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
      };
    }, /no WebGL/]]) {
    const lacking = await phonePage(browser.defaultBrowserContext(), setUp);
    await lacking.goto(pageUrl);
    const notice = await lacking.waitForSelector('#notice', {visible: true, timeout: 10000})
      .then(element => element.evaluate(n => n.textContent), () => '');
    check(words.test(notice), `without ${what} the page says so (${notice})`);
    await lacking.close();
  }

  check(warningBoxes.length === 0, `no warning box (${warningBoxes.join('; ')})`);
  check(consoleErrors.length === 0, `no console error (${consoleErrors.join(' | ')})`);
} catch (error) {
  check(false, `the run went through: ${error.message}`);
  if (consoleErrors.length) console.log(`console: ${consoleErrors.join(' | ')}`);
} finally {
  await browser.close();
  fs.rmSync(folder, {recursive: true, force: true});
}
process.exit(failures().length ? 1 : 0);
