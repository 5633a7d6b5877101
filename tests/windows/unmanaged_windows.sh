#!/usr/bin/env bash
# Test set-up: the named test programs' windows are not handed to a window manager (Wine's "Managed" setting for
# those programs only). The test display has no window manager, and Wine waits 2 s for one every time a managed
# window is hidden; the drawing tests open and close a window in every case. The program itself stays managed.
set -euo pipefail
for program in "$@"; do
  wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /d N /f > /dev/null
done
