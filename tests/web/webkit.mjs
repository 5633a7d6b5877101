// Drives the web edition in WebKit, the engine of every iPhone browser: WebKitGTK's MiniBrowser under its
// WebKitWebDriver, spoken to over the W3C WebDriver protocol with node's own fetch. As a person would: the launcher
// drawn, a click on "Windowed" shows it red, Run opens the scene, the scene is lit after its opening, Escape brings
// the launcher back; no error in the page and no warning box. The display is the caller's (an Xvfb).
//   node webkit.mjs --page wintergreet.html [--shots DIR]   (DIR receives the lit scene as webkit-scene.png)
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {launcherPoints, readArguments, startChecks} from './run_support.mjs';

const args = readArguments();
const shots = args.shots || null;
if (shots) fs.mkdirSync(shots, {recursive: true});

const {check, failures} = startChecks('webkit');

// The page copied alone into an empty folder, with the tests' ears put first into its head: WebDriver has no
// console log to read, so errors, console errors and warning boxes are kept in the page for the test to ask for.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wintergreet-webkit-'));
const pageFile = path.join(folder, 'wintergreet.html');
const ears = `<script>
window.testErrors = [];
window.addEventListener('error', function (event) { testErrors.push(String(event.message || event)); });
window.addEventListener('unhandledrejection', function (event) { testErrors.push('rejected: ' + event.reason); });
(function () {
  var error = console.error;
  console.error = function () { testErrors.push(Array.prototype.join.call(arguments, ' ')); error.apply(console, arguments); };
})();
window.wintergreetTest = {onWarningBox: function (caption, text) { testErrors.push('warning box ' + caption + ': ' + text); }};
</script>`;
const original = fs.readFileSync(args.page, 'latin1');
const head = original.indexOf('<head>') + '<head>'.length;
fs.writeFileSync(pageFile, original.slice(0, head) + ears + original.slice(head), 'latin1');

const port = await new Promise(resolve => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: free} = probe.address();
    probe.close(() => resolve(free));
  });
});
const driver = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: ['ignore', 'ignore', 'inherit']});
const driverEnded = new Promise(resolve => driver.on('exit', resolve));
const base = `http://127.0.0.1:${port}`;
let session = null;

// One WebDriver command; its value, or an error with the driver's message.
async function command(method, where, body) {
  const response = await fetch(base + where, {method, headers: {'Content-Type': 'application/json'},
                                               body: body === undefined ? undefined : JSON.stringify(body)});
  const answer = await response.json();
  if (!response.ok) throw new Error(`${method} ${where}: ${answer.value && answer.value.message}`);
  return answer.value;
}
const inSession = (method, where, body) => command(method, `/session/${session}${where}`, body);
const run = (script, ...scriptArgs) => inSession('POST', '/execute/sync', {script, args: scriptArgs});
// Asks the page until `script` returns something true, for `seconds` at most; returns the last answer.
async function until(script, seconds, ...scriptArgs) {
  const start = Date.now();
  let answer;
  do {
    answer = await run(script, ...scriptArgs).catch(() => false);
    if (answer) return answer;
  } while (Date.now() - start < seconds * 1000);
  return answer;
}
const pointer = actions => inSession('POST', '/actions', {actions: [{type: 'pointer', id: 'mouse',
                                                                    parameters: {pointerType: 'mouse'}, actions}]});
const keys = actions => inSession('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions}]});
const nextFrames = () => inSession('POST', '/execute/async', {args: [], script:
  'var done = arguments[0]; requestAnimationFrame(function () { requestAnimationFrame(function () { done(1); }); });'});

const launcherSelector = 'canvas.wg-window:not(.wg-scene)';
const launcherPoint = launcherPoints();
const launcherPainted = `var c = document.querySelector('${launcherSelector}');
  return !!c && c.getContext('2d').getImageData(150, 77, 1, 1).data[3] === 255;`;
// A click at a point of the launcher's own 300x154 pixels, then a small move, which shows the choice made.
async function clickLauncher(x, y) {
  const box = await run(`var b = document.querySelector('${launcherSelector}').getBoundingClientRect();
    return [b.left, b.top, b.width / 300];`);
  const at = (dx, dy) => ({type: 'pointerMove', origin: 'viewport', duration: 0,
                           x: Math.round(box[0] + (x + dx) * box[2]), y: Math.round(box[1] + (y + dy) * box[2])});
  await pointer([at(0, 0), {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}, at(2, 1)]);
}
const redIn = ([l, t, r, b]) => run(`var d = document.querySelector('${launcherSelector}').getContext('2d')
    .getImageData(${l}, ${t}, ${r - l}, ${b - t}).data, red = 0;
  for (var i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] < 60 && d[i + 2] < 60) ++red;
  return red;`);
// The mean brightness of the scene's picture, from a screenshot of its canvas (a WebGL canvas keeps nothing for
// scripts once shown), read by ImageMagick.
async function sceneBrightness(keep) {
  const canvas = await inSession('POST', '/element', {using: 'css selector', value: 'canvas.wg-scene'});
  const png = Buffer.from(await inSession('GET', `/element/${Object.values(canvas)[0]}/screenshot`), 'base64');
  const file = path.join(folder, 'scene.png');
  fs.writeFileSync(file, png);
  if (keep) fs.copyFileSync(file, keep);
  const mean = await new Promise((resolve, reject) => {
    const convert = spawn('convert', [file, '-colorspace', 'Gray', '-format', '%[fx:mean]', 'info:']);
    let out = '';
    convert.stdout.on('data', data => { out += data; });
    convert.on('exit', code => code === 0 ? resolve(parseFloat(out)) : reject(new Error('convert failed')));
  });
  return mean * 255;
}

try {
  for (let tries = 0; tries < 100 && !(await command('GET', '/status').then(v => v.ready, () => false)); ++tries)
    await new Promise(resolve => setTimeout(resolve, 100));  // the driver's start-up, polled
  // Without --automation among the browser's arguments the session never starts.
  session = (await command('POST', '/session', {capabilities: {alwaysMatch: {
    'webkitgtk:browserOptions': {args: ['--automation']}}}})).sessionId;
  await inSession('POST', '/window/rect', {width: 1024, height: 768});
  const loadStart = Date.now();
  await inSession('POST', '/url', {url: 'file://' + pageFile});
  check(await until(launcherPainted, 60), 'the launcher is drawn');
  console.log(`info webkit: page load -> launcher shown in ${Date.now() - loadStart} ms`);

  await clickLauncher(...launcherPoint.Windowed);
  const windowedRed = await until(`var d = document.querySelector('${launcherSelector}').getContext('2d')
      .getImageData(113, 85, 87, 16).data, red = 0;
    for (var i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] < 60) ++red;
    return red > 20 && red;`, 10);
  check(windowedRed > 20 && await redIn([110, 65, 200, 81]) === 0, 'a click on "Windowed" shows it red, "800x600x32" grey');
  await clickLauncher(...launcherPoint.Run);
  check(await until(`var c = document.querySelector('canvas.wg-scene');
                     return !!c && c.style.display === 'block' && !document.querySelector('${launcherSelector}');`, 30),
        'Run opens the scene in place of the launcher');
  const box = await run(`var b = document.querySelector('canvas.wg-scene').getBoundingClientRect();
    return [b.width, b.height, innerWidth, innerHeight];`);
  check(box[0] / box[1] === 4 / 3 && box[0] <= box[2] && box[1] <= box[3], `the scene fits the page at 4:3 (${box})`);

  // Black for the opening's three seconds, then lit.
  let lit = 0;
  const runAt = Date.now();
  while (Date.now() - runAt < 30000 && lit <= 20) lit = await sceneBrightness();
  if (shots) await sceneBrightness(path.join(shots, 'webkit-scene.png'));
  check(lit > 20, `the scene is lit after its opening (mean level ${lit.toFixed(1)} after ${Date.now() - runAt} ms)`);

  // Escape, held over two animation frames as a person's press is: the launcher comes back.
  await keys([{type: 'keyDown', value: '\uE00C'}]);
  await nextFrames();
  await keys([{type: 'keyUp', value: '\uE00C'}]);
  check(await until(`return !document.querySelector('canvas.wg-scene') && (function () { ${launcherPainted} })();`, 30),
        'Escape ends the scene and brings the launcher back');

  const errors = await run('return window.testErrors;');
  check(errors.length === 0, `no error and no warning box (${errors.join(' | ')})`);
} catch (error) {
  check(false, `the run went through: ${error.message}`);
} finally {
  if (session) await inSession('DELETE', '').catch(() => {});
  driver.kill();
  await driverEnded;
  fs.rmSync(folder, {recursive: true, force: true});
}
process.exit(failures().length ? 1 : 0);
