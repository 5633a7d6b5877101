// The browser's side of what the scene needs on a phone: a close control over it (a touch screen has no Escape
// key), the browser's Back ending it, and the screen kept awake while it runs.
mergeInto(LibraryManager.library, {
  $WebPagePhone__deps: ['$WebPage', '$WebPageInput'],
  $WebPagePhone: {
    // A small close control over the scene's top right corner, shown for a while after a tap on the scene: the
    // way out on a screen with no Escape key. In the top layer where the browser has one, above a fullscreen
    // canvas.
    closeControl: null,
    closeTimer: 0,
    closeControlMilliseconds: 4000,
    closeControlInset: 8,  // from the picture's corner, in the page's pixels
    historyEntry: 0, // the scene's window, while the history entry pushed at its start is the current one
    wakeLock: null,

    ShowCloseControl: function() {
      var control = WebPagePhone.closeControl;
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
          WebPagePhone.HideCloseControl();
          if (window) WebPageInput.Queue(window, WebPageInput.WM.CLOSE, 0, 0);  // the scene ends as with Escape
        });
        document.body.appendChild(control);
        WebPagePhone.closeControl = control;
      }
      control.hidden = false;
      if (control.showPopover && !control.matches(':popover-open')) control.showPopover();
      WebPagePhone.PlaceCloseControl();
      clearTimeout(WebPagePhone.closeTimer);
      WebPagePhone.closeTimer = setTimeout(WebPagePhone.HideCloseControl, WebPagePhone.closeControlMilliseconds);
    },
    // The control follows the picture as the page is fitted anew.
    PlaceCloseControl: function() {
      var canvas = WebPage.canvases[WebPage.sceneWindow], control = WebPagePhone.closeControl;
      if (!canvas || !control || control.hidden) return;
      var picture = WebPage.PictureBox(canvas), inset = WebPagePhone.closeControlInset;
      control.style.left = picture.left + picture.width - control.offsetWidth - inset + 'px';
      control.style.top = picture.top + inset + 'px';
    },
    HideCloseControl: function() {
      var control = WebPagePhone.closeControl;
      clearTimeout(WebPagePhone.closeTimer);
      if (!control) return;
      if (control.hidePopover && control.matches(':popover-open')) control.hidePopover();
      control.hidden = true;
    },

    // The screen stays awake while the scene runs, where the browser can promise that; a hidden page loses the
    // lock, so it is asked for again when the page shows.
    HoldWakeLock: function() {
      if (!navigator.wakeLock || WebPagePhone.wakeLock || !WebPage.sceneWindow || document.hidden) return;
      WebPagePhone.wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(function(lock) {
        if (WebPagePhone.wakeLock === 'asking' && WebPage.sceneWindow) {
          WebPagePhone.wakeLock = lock;
          // A lock the browser let go (the page hidden, the battery low) is no lock: it is asked for again, now if
          // the page shows, else when it shows.
          lock.addEventListener('release', function() {
            if (WebPagePhone.wakeLock !== lock) return;
            WebPagePhone.wakeLock = null;
            WebPagePhone.HoldWakeLock();
          });
          return;
        }
        lock.release().catch(function() {});
      }, function() { if (WebPagePhone.wakeLock === 'asking') WebPagePhone.wakeLock = null; });
    },
    ReleaseWakeLock: function() {
      var lock = WebPagePhone.wakeLock;
      WebPagePhone.wakeLock = null;
      if (lock && lock !== 'asking') lock.release().catch(function() {});
    },

    // The scene's canvas is open: a tap on it shows the close control, it is a place of its own in the browser's
    // history (Back leaves it for the launcher), and the screen stays awake.
    SceneOpened: function(canvas, window) {
      canvas.addEventListener('pointerdown', function() { WebPagePhone.ShowCloseControl(); });
      if (history.pushState) {
        history.pushState({wintergreetScene: 1}, '');
        WebPagePhone.historyEntry = window;
      }
      WebPagePhone.HoldWakeLock();
    },
    SceneClosed: function() {
      WebPagePhone.HideCloseControl();
      WebPagePhone.ReleaseWakeLock();
    },
    // A window closed: when the scene ended by itself (Escape, the close control), its history entry goes, so that
    // Back is the page's.
    WindowClosed: function(window) {
      if (WebPagePhone.historyEntry !== window) return;
      WebPagePhone.historyEntry = 0;
      if (history.state && history.state.wintergreetScene) history.back();
    },

    // The browser's Back during the scene ends it, as Escape does: the launcher comes back.
    HistoryHandler: function() {
      var window = WebPagePhone.historyEntry;
      WebPagePhone.historyEntry = 0;
      if (window && WebPage.canvases[window]) WebPageInput.Queue(window, WebPageInput.WM.CLOSE, 0, 0);
    },
    VisibilityHandler: function() { if (!document.hidden) WebPagePhone.HoldWakeLock(); },
    Listeners: function() {
      return [[window, 'popstate', WebPagePhone.HistoryHandler],
              [document, 'visibilitychange', WebPagePhone.VisibilityHandler]];
    },
    RemoveCloseControl: function() { if (WebPagePhone.closeControl) WebPagePhone.closeControl.remove(); },
  },
});
