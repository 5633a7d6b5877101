// The browser's side of the web backend's windows: each window a canvas in the page, fitted to the room the page has,
// the scene's fullscreen, and the end of a run. The other concerns of the page's side are scripts beside this one.
mergeInto(LibraryManager.library, {
  $WebPage__deps: ['$WebPageInput', '$WebPagePhone'],
  $WebPage: {
    canvases: {},    // window -> its canvas
    focus: 0,        // the window keys go to: the newest one shown
    sceneShown: 0,   // 1 once this run showed the scene: its end brings the launcher back
    fullscreenWanted: 0,
    fullscreenWindow: 0,
    listening: false,
    sceneWindow: 0,  // the scene's window while its canvas is open
    // On a touch screen the launcher is shown at most this many times its size, within a margin of the page's
    // sides, with room below it (and, as it is centred, above) for the page's own button; in the page's pixels.
    touchLauncherMostScale: 2,
    touchLauncherMargin: 12,
    touchLauncherRoomBelow: 64,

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
          var margin = WebPage.touchLauncherMargin, below = WebPage.touchLauncherRoomBelow;
          scale = Math.max(1, Math.min(WebPage.touchLauncherMostScale, (pageWidth - 2 * margin) / canvas.width,
                                       (pageHeight - 2 * below) / canvas.height));
          scale = Math.min(scale, (pageWidth - 2 * margin) / canvas.width);
          document.documentElement.style.setProperty('--wg-launcher-height', canvas.height * scale + 'px');
        }
        canvas.style.width = canvas.width * scale + 'px';
        canvas.style.height = canvas.height * scale + 'px';
      }
      WebPagePhone.PlaceCloseControl();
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
    Stage: function() { return Module['stage'] || document.body; },

    // Leaving fullscreen (the browser's own Escape included) ends the demo, as closing its window does.
    FullscreenHandler: function() {
      if (!WebPage.FullscreenElement() && WebPage.fullscreenWindow) {
        var window = WebPage.fullscreenWindow;
        WebPage.fullscreenWindow = 0;
        WebPageInput.Queue(window, WebPageInput.WM.CLOSE, 0, 0);
      }
    },
    FitHandler: function() { WebPage.Fit(); },
    // The page's events the program follows while it runs, as [target, event type, handler]: its windows' here,
    // then input's and the phone's.
    Listeners: function() {
      return [[document, 'fullscreenchange', WebPage.FullscreenHandler],
              [document, 'webkitfullscreenchange', WebPage.FullscreenHandler],
              [window, 'resize', WebPage.FitHandler],
              [window, 'orientationchange', WebPage.FitHandler],
              [document, 'fullscreenchange', WebPage.FitHandler],
              [document, 'webkitfullscreenchange', WebPage.FitHandler]];
    },
    Follow: function(on) {
      WebPageInput.Listeners().concat(WebPage.Listeners(), WebPagePhone.Listeners()).forEach(function(listener) {
        if (on) listener[0].addEventListener(listener[1], listener[2]);
        else listener[0].removeEventListener(listener[1], listener[2]);
      });
    },
    Listen: function() {
      if (WebPage.listening) return;
      WebPage.listening = true;
      WebPage.Follow(true);
    },
    Unlisten: function() {
      if (!WebPage.listening) return;
      WebPage.listening = false;
      WebPage.Follow(false);
      WebPagePhone.RemoveCloseControl();
    },
    // The page ends this run (to start one with another greeting) with Escape, as a person would: closing the
    // launcher would run the scene. Whether it was asked: with no window shown (the run over, or between the
    // launcher and the scene) there is none to ask.
    EndRun: function() {
      if (!WebPage.focus) return false;
      WebPageInput.Queue(WebPage.focus, WebPageInput.WM.KEYDOWN, WebPageInput.VK.ESCAPE, 0);
      return true;
    },
  },

  // What the page's own script may call on a running program (Module.endRun).
  $WebPage__postset: "Module['endRun'] = function() { return WebPage.EndRun(); };",

  // A window's canvas, centred in the page: a 2D one for painted windows, a WebGL one for the scene.
  WebPageOpenWindow__deps: ['$WebPage', '$WebPageInput', '$WebPagePhone', '$Browser'],
  WebPageOpenWindow: function(window, openGl, width, height, title) {
    WebPage.Listen();
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.className = openGl ? 'wg-window wg-scene' : 'wg-window';
    canvas.style.display = 'none';
    if (!openGl) WebPageInput.ListenToPaintedWindow(canvas, window);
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
      WebPagePhone.SceneOpened(canvas, window);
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

  WebPageCloseWindow__deps: ['$WebPage', '$WebPageInput', '$WebPagePhone'],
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
      WebPagePhone.SceneClosed();
    }
    WebPagePhone.WindowClosed(window);
    WebPageInput.Forget(window);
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

  WebPageWidth: function() { return window.innerWidth | 0; },
  WebPageHeight: function() { return window.innerHeight | 0; },
  WebPageShowPointer: function(show) { document.body.style.cursor = show ? '' : 'none'; },
  WebPageSetLauncherCursor: function(cross) {
    var canvases = document.querySelectorAll('canvas.wg-window:not(.wg-scene)');
    for (var i = 0; i < canvases.length; ++i) canvases[i].style.cursor = cross ? 'crosshair' : 'default';
  },

  // The end of this run of the program: the page shows the launcher again after a scene, or says goodbye.
  WebPageProgramEnded__deps: ['$WebPage'],
  WebPageProgramEnded: function() {
    WebPage.Unlisten();
    if (Module['onProgramEnded']) Module['onProgramEnded'](WebPage.sceneShown);
  },
});
