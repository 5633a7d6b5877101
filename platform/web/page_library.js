// The browser's side of the web backend: the page's canvases, its input, its dialogs and Web Audio, as functions the
// C++ backend imports. Input is queued here and taken by the program's own message loop, so that no event handler
// ever calls into the program while it waits for the next animation frame.
mergeInto(LibraryManager.library, {
  // The page hands the program its events as Windows messages and virtual-key codes, as the program's windows
  // take them on every system.
  $WebPage: {
    WM: {CLOSE: 0x0010, KEYDOWN: 0x0100, KEYUP: 0x0101, SYSKEYDOWN: 0x0104, SYSKEYUP: 0x0105, MOUSEMOVE: 0x0200,
         LBUTTONDOWN: 0x0201, LBUTTONUP: 0x0202},
    MK_LBUTTON: 0x0001,
    VK: {RETURN: 0x0D, MENU: 0x12, ESCAPE: 0x1B, SPACE: 0x20, F: 0x46, F4: 0x73, F10: 0x79},
    events: [],      // [window, message, wParam, lParam] as the page saw them, oldest first
    wake: null,      // resolves the program's wait for input
    canvases: {},    // window -> its canvas
    focus: 0,        // the window keys go to: the newest one shown
    sceneShown: 0,   // 1 once this run showed the scene: its end brings the launcher back
    fullscreenWanted: 0,
    listening: false,
    frameStartedAt: 0,
    sceneWindow: 0,  // the scene's window while its canvas is open
    lastTouch: -1e9, // when the last tap was handled: the mouse events a browser makes up after it are not taken
    historyEntry: 0, // the scene's window, while the history entry pushed at its start is the current one
    wakeLock: null,

    // Each canvas shown at the size the page has room for now (a phone turned, a window resized), aspect kept. The
    // scene: 800x600 where that fits, scaled down where it does not; filling the page where it asked for the whole
    // screen and the browser gave none. The launcher: as it is on a desktop; on a touch screen as large as a finger
    // wants it (twice the skin, at most the page's width less a margin), its hit areas scaled with it.
    Fit: function() {
      var stage = WebPage.Stage();
      var pageWidth = stage.clientWidth || window.innerWidth, pageHeight = stage.clientHeight || window.innerHeight;
      var touch = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      for (var id in WebPage.canvases) {
        var canvas = WebPage.canvases[id];
        var scale = 1;
        if (canvas.classList.contains('wg-scene')) {
          if (WebPage.FullscreenElement() === canvas) { canvas.style.width = canvas.style.height = ''; continue; }
          scale = Math.min(pageWidth / canvas.width, pageHeight / canvas.height);
          if (!canvas.classList.contains('wg-fullscreen')) scale = Math.min(1, scale);
        } else if (touch) {
          // Room is left below the launcher (and, as it is centred, above) for the page's own button.
          var margin = 12, below = 64;
          scale = Math.max(1, Math.min(2, (pageWidth - 2 * margin) / canvas.width,
                                       (pageHeight - 2 * below) / canvas.height));
          scale = Math.min(scale, (pageWidth - 2 * margin) / canvas.width);
          document.documentElement.style.setProperty('--wg-launcher-height', canvas.height * scale + 'px');
        }
        canvas.style.width = canvas.width * scale + 'px';
        canvas.style.height = canvas.height * scale + 'px';
      }
      if (WebPage.closeControl && !WebPage.closeControl.hidden) WebPage.PlaceCloseControl();
    },
    FullscreenElement: function() { return document.fullscreenElement || document.webkitFullscreenElement || null; },
    // Where the scene's picture shows on the screen: its canvas box, less the bars of a fullscreen canvas.
    PictureBox: function(canvas) {
      var box = canvas.getBoundingClientRect();
      var scale = Math.min(box.width / canvas.width, box.height / canvas.height);
      var width = canvas.width * scale, height = canvas.height * scale;
      return {left: box.left + (box.width - width) / 2, top: box.top + (box.height - height) / 2,
              width: width, height: height};
    },

    // The launcher's labels as the program names them ([left, top, right, bottom] each, in window pixels).
    touchTargets: null,
    // Where a tap lands in a painted window: on the nearest label, when one is within reach of the finger, so
    // that each label's hit area grows to the half-way line between it and the next.
    TapPosition: function(canvas, clientX, clientY) {
      var box = canvas.getBoundingClientRect();
      var x = Math.floor((clientX - box.left) * canvas.width / box.width);
      var y = Math.floor((clientY - box.top) * canvas.height / box.height);
      var reach = 24, nearest = reach, landX = x, landY = y;
      (WebPage.touchTargets || []).forEach(function(target) {
        var insideX = Math.min(Math.max(x, target[0]), target[2] - 1);
        var insideY = Math.min(Math.max(y, target[1]), target[3] - 1);
        var distance = Math.sqrt((x - insideX) * (x - insideX) + (y - insideY) * (y - insideY));
        if (distance < nearest || distance === 0) { nearest = distance; landX = insideX; landY = insideY; }
      });
      return (landX & 0xFFFF) | ((landY & 0xFFFF) << 16);
    },
    ReadTouchTargets: function() {
      if (WebPage.touchTargets || !Module['_WebTouchTargets']) return;
      var at = Module['_WebTouchTargets']() >> 2, targets = [];
      for (var i = 0; i < HEAP32[at]; ++i) targets.push(Array.prototype.slice.call(HEAP32, at + 1 + 4 * i, at + 5 + 4 * i));
      WebPage.touchTargets = targets;
    },

    // A small close control over the scene's top right corner, shown for a few seconds after a tap on the scene:
    // the way out on a screen with no Escape key. In the top layer where the browser has one, above a fullscreen
    // canvas.
    closeControl: null,
    closeTimer: 0,
    ShowCloseControl: function() {
      var control = WebPage.closeControl;
      if (!control) {
        control = document.createElement('button');
        control.type = 'button';
        control.className = 'wg-close';
        control.textContent = '\u00D7';
        control.title = 'Close';
        control.setAttribute('aria-label', 'Close');
        control.tabIndex = -1;
        control.hidden = true;
        if (control.showPopover) control.popover = 'manual';
        control.addEventListener('click', function() {
          var window = WebPage.sceneWindow;
          WebPage.HideCloseControl();
          if (window) WebPage.Queue(window, WebPage.WM.CLOSE, 0, 0);  // the scene ends as with Escape
        });
        document.body.appendChild(control);
        WebPage.closeControl = control;
      }
      control.hidden = false;
      if (control.showPopover && !control.matches(':popover-open')) control.showPopover();
      WebPage.PlaceCloseControl();
      clearTimeout(WebPage.closeTimer);
      WebPage.closeTimer = setTimeout(WebPage.HideCloseControl, 4000);
    },
    PlaceCloseControl: function() {
      var canvas = WebPage.canvases[WebPage.sceneWindow];
      if (!canvas) return;
      var picture = WebPage.PictureBox(canvas), control = WebPage.closeControl;
      control.style.left = picture.left + picture.width - control.offsetWidth - 8 + 'px';
      control.style.top = picture.top + 8 + 'px';
    },
    HideCloseControl: function() {
      var control = WebPage.closeControl;
      clearTimeout(WebPage.closeTimer);
      if (!control) return;
      if (control.hidePopover && control.matches(':popover-open')) control.hidePopover();
      control.hidden = true;
    },

    // The screen stays awake while the scene runs, where the browser can promise that; a hidden page loses the
    // lock, so it is asked for again when the page shows.
    HoldWakeLock: function() {
      if (!navigator.wakeLock || WebPage.wakeLock || !WebPage.sceneWindow || document.hidden) return;
      WebPage.wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(function(lock) {
        if (WebPage.wakeLock === 'asking' && WebPage.sceneWindow) {
          WebPage.wakeLock = lock;
          // A lock the browser let go (the page hidden, the battery low) is no lock: it is asked for again, now if
          // the page shows, else when it shows.
          lock.addEventListener('release', function() {
            if (WebPage.wakeLock !== lock) return;
            WebPage.wakeLock = null;
            WebPage.HoldWakeLock();
          });
          return;
        }
        lock.release().catch(function() {});
      }, function() { if (WebPage.wakeLock === 'asking') WebPage.wakeLock = null; });
    },
    ReleaseWakeLock: function() {
      var lock = WebPage.wakeLock;
      WebPage.wakeLock = null;
      if (lock && lock !== 'asking') lock.release().catch(function() {});
    },

    Queue: function(window, message, wParam, lParam) {
      WebPage.events.push([window, message, wParam, lParam]);
      if (WebPage.wake) { var wake = WebPage.wake; WebPage.wake = null; wake(); }
    },
    // The Windows virtual-key code of a key, or 0 for a key the program has no use for.
    VirtualKey: function(event) {
      var code = event.code || '';
      if (code === 'Escape') return WebPage.VK.ESCAPE;
      if (code === 'F4') return WebPage.VK.F4;
      if (code === 'F10') return WebPage.VK.F10;
      if (code === 'AltLeft' || code === 'AltRight') return WebPage.VK.MENU;
      if (code === 'Space') return WebPage.VK.SPACE;
      if (code === 'Enter') return WebPage.VK.RETURN;
      if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
      if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
      return 0;
    },
    Listen: function() {
      if (WebPage.listening) return;
      WebPage.listening = true;
      var keyHandler = function(event) {
        // Typing into the page's own fields (the card maker's) is no key for the program.
        if (event.target && /^(INPUT|TEXTAREA|BUTTON)$/.test(event.target.tagName || '')) return;
        var key = WebPage.VirtualKey(event);
        if (!key || !WebPage.focus) return;
        WebPage.UnlockAudio();
        var down = event.type === 'keydown';
        var alt = event.altKey || key === WebPage.VK.MENU || key === WebPage.VK.F10;
        var message = down ? (alt ? WebPage.WM.SYSKEYDOWN : WebPage.WM.KEYDOWN)
                           : (alt ? WebPage.WM.SYSKEYUP : WebPage.WM.KEYUP);
        var lParam = (event.repeat ? 1 << 30 : 0) | (event.altKey ? 1 << 29 : 0) | (down ? 0 : (3 << 30));
        WebPage.Queue(WebPage.focus, message, key, lParam | 0);
        if (key === WebPage.VK.ESCAPE || key === WebPage.VK.F) event.preventDefault();
      };
      WebPage.keyHandler = keyHandler;
      document.addEventListener('keydown', keyHandler);
      document.addEventListener('keyup', keyHandler);
      WebPage.fullscreenHandler = function() {
        // Leaving fullscreen (the browser's own Escape included) ends the demo, as closing its window does.
        if (!WebPage.FullscreenElement() && WebPage.fullscreenWindow) {
          var window = WebPage.fullscreenWindow;
          WebPage.fullscreenWindow = 0;
          WebPage.Queue(window, WebPage.WM.CLOSE, 0, 0);
        }
      };
      document.addEventListener('fullscreenchange', WebPage.fullscreenHandler);
      document.addEventListener('webkitfullscreenchange', WebPage.fullscreenHandler);
      WebPage.fitHandler = function() { WebPage.Fit(); };
      window.addEventListener('resize', WebPage.fitHandler);
      window.addEventListener('orientationchange', WebPage.fitHandler);
      document.addEventListener('fullscreenchange', WebPage.fitHandler);
      document.addEventListener('webkitfullscreenchange', WebPage.fitHandler);
      // The browser's Back during the scene ends it, as Escape does: the launcher comes back.
      WebPage.historyHandler = function() {
        var window = WebPage.historyEntry;
        WebPage.historyEntry = 0;
        if (window && WebPage.canvases[window]) WebPage.Queue(window, WebPage.WM.CLOSE, 0, 0);
      };
      window.addEventListener('popstate', WebPage.historyHandler);
      WebPage.visibilityHandler = function() { if (!document.hidden) WebPage.HoldWakeLock(); };
      document.addEventListener('visibilitychange', WebPage.visibilityHandler);
    },
    // The page ends this run (to start one with another greeting) with Escape, as a person would: closing the
    // launcher would run the scene. Whether it was asked: with no window shown (the run over, or between the
    // launcher and the scene) there is none to ask.
    EndRun: function() {
      if (!WebPage.focus) return false;
      WebPage.Queue(WebPage.focus, WebPage.WM.KEYDOWN, WebPage.VK.ESCAPE, 0);
      return true;
    },
    Unlisten: function() {
      if (!WebPage.listening) return;
      WebPage.listening = false;
      document.removeEventListener('keydown', WebPage.keyHandler);
      document.removeEventListener('keyup', WebPage.keyHandler);
      document.removeEventListener('fullscreenchange', WebPage.fullscreenHandler);
      document.removeEventListener('webkitfullscreenchange', WebPage.fullscreenHandler);
      window.removeEventListener('resize', WebPage.fitHandler);
      window.removeEventListener('orientationchange', WebPage.fitHandler);
      document.removeEventListener('fullscreenchange', WebPage.fitHandler);
      document.removeEventListener('webkitfullscreenchange', WebPage.fitHandler);
      window.removeEventListener('popstate', WebPage.historyHandler);
      document.removeEventListener('visibilitychange', WebPage.visibilityHandler);
      if (WebPage.closeControl) WebPage.closeControl.remove();
    },
    Stage: function() { return Module['stage'] || document.body; },

    // Sound: the context is made (or resumed) in the gesture that asks for the scene, as browsers require.
    audioContext: null,
    UnlockAudio: function() {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      if (!WebPage.audioContext) {
        try { WebPage.audioContext = new AudioContextType({sampleRate: 44100}); }
        catch (e) { WebPage.audioContext = new AudioContextType(); }
      }
      if (WebPage.audioContext.state === 'suspended') WebPage.audioContext.resume().catch(function() {});
    },
    audio: null,     // the open output: {rate, taken, feeding, node, queue, ...}
  },

  // What the page's own script may call on a running program (Module.endRun).
  $WebPage__postset: "Module['endRun'] = function() { return WebPage.EndRun(); };",

  WebPageListen__deps: ['$WebPage'],
  WebPageListen: function() { WebPage.Listen(); },

  WebPageTakeEvent__deps: ['$WebPage'],
  WebPageTakeEvent: function(out) {
    var event = WebPage.events.shift();
    if (!event) return 0;
    HEAP32[out >> 2] = event[0];
    HEAP32[(out >> 2) + 1] = event[1];
    HEAP32[(out >> 2) + 2] = event[2];
    HEAP32[(out >> 2) + 3] = event[3];
    return 1;
  },

  // Waits for input, or a quarter of a second at most: the loop then looks again.
  WebPageWaitForInput__deps: ['$WebPage'],
  WebPageWaitForInput__sig: 'v',
  WebPageWaitForInput: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (WebPage.events.length) { wakeUp(); return; }
      var done = false;
      var finish = function() { if (!done) { done = true; WebPage.wake = null; wakeUp(); } };
      WebPage.wake = finish;
      setTimeout(finish, 250);
    });
  },

  // Yields to the browser until its next animation frame: the frame drawn so far is shown then. A hidden page has
  // no animation frames; a timer stands in, slowly, so that the program still ends when asked.
  WebPageWaitForFrame__deps: ['$WebPage'],
  WebPageWaitForFrame: function() {
    // The benchmark's hook: the main thread's time from the last frame's start to this swap.
    if (Module['onFrameWork'] && WebPage.frameStartedAt) Module['onFrameWork'](performance.now() - WebPage.frameStartedAt);
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var finish = function() { if (!done) { done = true; WebPage.frameStartedAt = performance.now(); wakeUp(); } };
      requestAnimationFrame(finish);
      if (document.hidden) setTimeout(finish, 100);
    });
  },

  WebPageSleep__deps: ['$WebPage'],
  WebPageSleep: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, milliseconds); });
  },

  WebPageNow: function() { return performance.now(); },

  WebPageWidth: function() { return window.innerWidth | 0; },
  WebPageHeight: function() { return window.innerHeight | 0; },
  WebPageShowPointer: function(show) { document.body.style.cursor = show ? '' : 'none'; },
  WebPageSetLauncherCursor: function(cross) {
    var canvases = document.querySelectorAll('canvas.wg-window:not(.wg-scene)');
    for (var i = 0; i < canvases.length; ++i) canvases[i].style.cursor = cross ? 'crosshair' : 'default';
  },

  // The clock the tests switch on, and the frames they read back.
  WebPageTestClockOn: function() { return Module['testClock'] ? 1 : 0; },
  WebPageTestClockBase: function() { return Module['testClock'].startTick >>> 0; },
  WebPageTestDate: function(part) {
    var date = Module['testClock'] && Module['testClock'].date;
    return date ? date[part] : 0;
  },
  WebPageTestFrameWanted: function(frame) {
    var frames = Module['testClock'] && Module['testClock'].frames;
    return frames && frames.indexOf(frame) >= 0 ? 1 : 0;
  },
  WebPageHandTestFrame: function(frame, rgb, width, height) {
    if (Module['onTestFrame']) Module['onTestFrame'](frame, HEAPU8.slice(rgb, rgb + width * height * 3), width, height);
  },

  // A window's canvas, centred in the page: a 2D one for painted windows, a WebGL one for the scene.
  WebPageOpenWindow__deps: ['$WebPage', '$Browser'],
  WebPageOpenWindow: function(window, openGl, width, height, title) {
    WebPage.Listen();
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.className = openGl ? 'wg-window wg-scene' : 'wg-window';
    canvas.style.display = 'none';
    if (!openGl) {
      var position = function(event) {
        var box = canvas.getBoundingClientRect();
        var x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
        var y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
        return (x & 0xFFFF) | ((y & 0xFFFF) << 16);
      };
      // The mouse events a browser makes up after a tap are left out: the tap was taken as it ended.
      var fromTap = function() { return performance.now() - WebPage.lastTouch < 1000; };
      canvas.addEventListener('mousemove', function(event) {
        if (!fromTap()) WebPage.Queue(window, WebPage.WM.MOUSEMOVE, 0, position(event));
      });
      canvas.addEventListener('mousedown', function(event) {
        if (event.button !== 0 || fromTap()) return;
        WebPage.UnlockAudio();
        WebPage.Queue(window, WebPage.WM.LBUTTONDOWN, WebPage.MK_LBUTTON, position(event));
      });
      canvas.addEventListener('mouseup', function(event) {
        if (event.button === 0 && !fromTap()) WebPage.Queue(window, WebPage.WM.LBUTTONUP, 0, position(event));
      });
      // A tap is a click on the nearest label: the pointer comes, presses, lets go, and moves on the spot, which
      // repaints the label in the red a click leaves (a finger leaves no hover behind it).
      WebPage.ReadTouchTargets();
      canvas.addEventListener('touchend', function(event) {
        var touch = event.changedTouches[0];
        if (!touch) return;
        event.preventDefault();
        WebPage.lastTouch = performance.now();
        WebPage.UnlockAudio();
        var at = WebPage.TapPosition(canvas, touch.clientX, touch.clientY);
        WebPage.Queue(window, WebPage.WM.MOUSEMOVE, 0, at);
        WebPage.Queue(window, WebPage.WM.LBUTTONDOWN, WebPage.MK_LBUTTON, at);
        WebPage.Queue(window, WebPage.WM.LBUTTONUP, 0, at);
        WebPage.Queue(window, WebPage.WM.MOUSEMOVE, 0, at);
      }, {passive: false});
    } else {
      canvas.addEventListener('pointerdown', function() { WebPage.ShowCloseControl(); });
    }
    WebPage.Stage().appendChild(canvas);
    WebPage.canvases[window] = canvas;
    if (openGl) {
      WebPage.sceneShown = 1;
      WebPage.sceneWindow = window;
      Module['canvas'] = canvas;
      // The scene's window names the greeting's sender: the page takes its title.
      if (title) document.title = UTF8ToString(title);
      if (WebPage.fullscreenWanted) {
        // Where the browser shows no element on the whole screen (a phone's, often), the scene fills the page.
        WebPage.fullscreenWanted = 0;
        canvas.classList.add('wg-fullscreen');
        var ask = canvas.requestFullscreen || canvas.webkitRequestFullscreen;
        WebPage.fullscreenWindow = ask ? window : 0;
        var request = ask ? ask.call(canvas) : null;
        if (request && request.catch) request.catch(function() { WebPage.fullscreenWindow = 0; WebPage.Fit(); });
      }
      // The scene is a place of its own in the browser's history: Back leaves it for the launcher.
      if (history.pushState) {
        history.pushState({wintergreetScene: 1}, '');
        WebPage.historyEntry = window;
      }
      WebPage.HoldWakeLock();
    }
    WebPage.Fit();
    return 1;
  },

  WebPageShowWindow__deps: ['$WebPage'],
  WebPageShowWindow: function(window) {
    var canvas = WebPage.canvases[window];
    if (!canvas) return;
    canvas.style.display = 'block';
    WebPage.focus = window;
    WebPage.Fit();
  },

  WebPageCloseWindow__deps: ['$WebPage'],
  WebPageCloseWindow: function(window) {
    var canvas = WebPage.canvases[window];
    if (!canvas) return;
    delete WebPage.canvases[window];
    if (WebPage.focus === window) WebPage.focus = 0;
    if (WebPage.fullscreenWindow === window) {
      WebPage.fullscreenWindow = 0;
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
    }
    if (WebPage.sceneWindow === window) {
      WebPage.sceneWindow = 0;
      WebPage.HideCloseControl();
      WebPage.ReleaseWakeLock();
    }
    // The scene ended by itself (Escape, the close control): its history entry goes, so that Back is the page's.
    if (WebPage.historyEntry === window) {
      WebPage.historyEntry = 0;
      if (history.state && history.state.wintergreetScene) history.back();
    }
    WebPage.events = WebPage.events.filter(function(event) { return event[0] !== window; });
    canvas.remove();
  },

  // Puts width x height RGBA pixels (top row first) on the window's 2D canvas.
  WebPagePutPixels__deps: ['$WebPage'],
  WebPagePutPixels: function(window, pixels, width, height) {
    var canvas = WebPage.canvases[window];
    if (!canvas) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      WebPage.Fit();
    }
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height);
    canvas.getContext('2d').putImageData(image, 0, 0);
  },

  WebPageWantFullscreen__deps: ['$WebPage'],
  WebPageWantFullscreen: function(wanted) { WebPage.fullscreenWanted = wanted; },

  // The WebGL context of the scene's canvas, with the fixed-function emulation started on it.
  WebPageCreateGLContext__deps: ['$WebPage', '$Browser'],
  WebPageCreateGLContext: function(window) {
    var canvas = WebPage.canvases[window];
    if (!canvas) return 0;
    var attributes = {alpha: false, depth: true, stencil: false, antialias: false, premultipliedAlpha: false,
                      preserveDrawingBuffer: !!Module['keepDrawingBuffer'], majorVersion: 1, minorVersion: 0};
    var context = Browser.createContext(canvas, true, true, attributes);
    return context ? 1 : 0;
  },

  WebPageReleaseGLContext__deps: ['$WebPage'],
  WebPageReleaseGLContext: function() {
    if (typeof GLctx !== 'undefined' && GLctx) {
      var lose = GLctx.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
    }
  },

  WebPageRefreshRate: function() { return Module['refreshRate'] || 60; },

  // The warning box: an in-page dialog with the caption, the text and OK; the program waits until it is dismissed.
  WebPageShowDialog__deps: ['$WebPage'],
  WebPageShowDialog: function(caption, text) {
    var captionText = UTF8ToString(caption), bodyText = UTF8ToString(text);
    return Asyncify.handleSleep(function(wakeUp) {
      if (Module['onWarningBox']) Module['onWarningBox'](captionText, bodyText);
      var dialog = document.createElement('div');
      dialog.className = 'wg-dialog';
      dialog.setAttribute('role', 'alertdialog');
      var title = document.createElement('div');
      title.className = 'wg-dialog-caption';
      title.textContent = captionText;
      var body = document.createElement('div');
      body.className = 'wg-dialog-text';
      body.textContent = bodyText;
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      ok.addEventListener('click', function() { dialog.remove(); wakeUp(1); });
      dialog.appendChild(title);
      dialog.appendChild(body);
      dialog.appendChild(ok);
      document.body.appendChild(dialog);
      ok.focus();
    });
  },

  // The end of this run of the program: the page shows the launcher again after a scene, or says goodbye.
  WebPageProgramEnded__deps: ['$WebPage'],
  WebPageProgramEnded: function() {
    WebPage.Unlisten();
    if (Module['onProgramEnded']) Module['onProgramEnded'](WebPage.sceneShown);
  },

  // Sound output. The device side pulls: an AudioWorklet asks for chunks as its queue runs low (a ScriptProcessor
  // asks in its callback where there is no worklet), and each chunk is rendered by the program's feed.
  WebAudioOpen__deps: ['$WebPage'],
  WebAudioOpen: function(rate) {
    WebPage.UnlockAudio();
    var context = WebPage.audioContext;
    // The feed is mixed at the output's own rate: a context that runs at another rate is no such output.
    if (!context || context.sampleRate !== rate) return 0;
    WebPage.audio = {rate: rate, taken: 0, feeding: 0, node: null, pending: 0, context: context};
    return 1;
  },

  WebAudioStart__deps: ['$WebPage', 'WebAudioRender'],
  WebAudioStart: function() {
    var audio = WebPage.audio;
    if (!audio) return 0;
    audio.feeding = 1;
    if (audio.node) return 1;
    var context = audio.context;
    var chunk = 2048;
    var render = function() {
      // 16-bit stereo from the feed, as the desktop editions hand it to their devices, then floats for Web Audio.
      var frames = _WebAudioRender(chunk);
      var samples = new Int16Array(HEAP16.buffer, frames, chunk * 2);
      if (Module['onAudioChunk']) Module['onAudioChunk'](samples);
      var left = new Float32Array(chunk), right = new Float32Array(chunk);
      for (var i = 0; i < chunk; ++i) { left[i] = samples[2 * i] / 32768; right[i] = samples[2 * i + 1] / 32768; }
      audio.taken += chunk;
      return [left, right];
    };
    if (context.audioWorklet && typeof AudioWorkletNode !== 'undefined' && !Module['noWorklet']) {
      // The worklet's code travels as a data: URL, which file:// pages may load (a blob: URL may not).
      var source = 'class Feed extends AudioWorkletProcessor {' +
        'constructor() { super(); this.chunks = []; this.offset = 0; this.asked = 0;' +
        ' this.port.onmessage = (e) => { this.chunks.push(e.data); this.asked--; }; }' +
        'process(inputs, outputs) { const out = outputs[0]; const n = out[0].length;' +
        ' for (let i = 0; i < n; ++i) { const c = this.chunks[0];' +
        '  if (!c) { out[0][i] = 0; if (out[1]) out[1][i] = 0; continue; }' +
        '  out[0][i] = c[0][this.offset]; if (out[1]) out[1][i] = c[1][this.offset];' +
        '  if (++this.offset === c[0].length) { this.chunks.shift(); this.offset = 0; } }' +
        ' while (this.chunks.length + this.asked < 4) { this.asked++; this.port.postMessage(1); }' +
        ' return true; } }' +
        'registerProcessor("wintergreet-feed", Feed);';
      var url = 'data:application/javascript;base64,' + btoa(source);
      audio.node = 'starting';
      context.audioWorklet.addModule(url).then(function() {
        if (WebPage.audio !== audio) return;
        var node = new AudioWorkletNode(context, 'wintergreet-feed', {numberOfInputs: 0, outputChannelCount: [2]});
        node.port.onmessage = function() {
          if (WebPage.audio !== audio) return;
          var chunkData = audio.feeding ? render() : [new Float32Array(chunk), new Float32Array(chunk)];
          node.port.postMessage(chunkData, [chunkData[0].buffer, chunkData[1].buffer]);
        };
        node.connect(context.destination);
        audio.node = node;
      }).catch(function(error) { err('Web Audio: ' + error); });
    } else {
      var node = context.createScriptProcessor(chunk, 0, 2);
      node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        if (!audio.feeding) { out.getChannelData(0).fill(0); out.getChannelData(1).fill(0); audio.taken += chunk; return; }
        var data = render();
        out.copyToChannel(data[0], 0);
        out.copyToChannel(data[1], 1);
      };
      node.connect(context.destination);
      audio.node = node;
    }
    return 1;
  },

  WebAudioStop__deps: ['$WebPage'],
  WebAudioStop: function() { if (WebPage.audio) WebPage.audio.feeding = 0; },

  WebAudioClose__deps: ['$WebPage'],
  WebAudioClose: function() {
    var audio = WebPage.audio;
    if (!audio) return;
    WebPage.audio = null;
    audio.feeding = 0;
    if (audio.node && audio.node !== 'starting') audio.node.disconnect();
  },

  WebAudioFramesTaken__deps: ['$WebPage'],
  WebAudioFramesTaken: function() { return WebPage.audio ? WebPage.audio.taken : 0; },
});
