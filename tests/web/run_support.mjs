// What the browser runs share: their command line, their checks and the page copied alone into an empty folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// --name value and --flag pairs, as {name: value, flag: true}.
export function readArguments() {
  return Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) => {
    if (arg.startsWith('--')) pairs.push([arg.slice(2), all[i + 1] && !all[i + 1].startsWith('--') ? all[i + 1] : true]);
    return pairs;
  }, []));
}

// check(ok, what) prints each check under the run's name and keeps the failed ones; failures() tells them.
export function startChecks(runName) {
  const failed = [];
  return {
    check(ok, what) {
      console.log(`${ok ? 'ok  ' : 'FAIL'} ${runName}: ${what}`);
      if (!ok) failed.push(what);
    },
    failures: () => failed,
  };
}

// The page copied alone into a new empty folder (nothing beside it to fetch): the folder and the copy's path.
export function copyPageAlone(page, folderPrefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), folderPrefix));
  const pageFile = path.join(folder, 'wintergreet.html');
  fs.copyFileSync(page, pageFile);
  return {folder, pageFile};
}

// Where a person aims in the launcher, from its window's top-left corner, read from the one file that writes the
// points down for every test (tests/support/launcher_points.h): {Run: [x, y], Exit, Fullscreen, Windowed}.
export function launcherPoints() {
  const header = fs.readFileSync(new URL('../support/launcher_points.h', import.meta.url), 'utf8');
  const points = {};
  for (const [, name, x, y] of header.matchAll(/^inline constexpr int launcher(\w+)Point\[2\] = \{(\d+), (\d+)\};$/gm))
    points[name] = [Number(x), Number(y)];
  for (const name of ['Run', 'Exit', 'Fullscreen', 'Windowed'])
    if (!points[name]) throw new Error(`launcher_points.h holds no launcher${name}Point`);
  return points;
}
