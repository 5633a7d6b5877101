// The browser's side of the web backend's input: keys, the mouse and taps, handed to the program as Windows messages
// and virtual-key codes, as the program's windows take them on every system. Input is queued here and taken by the
// program's own message loop, so that no event handler ever calls into the program while it waits for the next
// animation frame.
mergeInto(LibraryManager.library, {
  $WebPageInput__deps: ['$WebPage', '$WebPageAudio'],
  $WebPageInput: {
    WM: {CLOSE: 0x0010, KEYDOWN: 0x0100, KEYUP: 0x0101, SYSKEYDOWN: 0x0104, SYSKEYUP: 0x0105, MOUSEMOVE: 0x0200,
         LBUTTONDOWN: 0x0201, LBUTTONUP: 0x0202},
    MK_LBUTTON: 0x0001,
    VK: {RETURN: 0x0D, MENU: 0x12, ESCAPE: 0x1B, SPACE: 0x20, F: 0x46, F4: 0x73, F10: 0x79},
    events: [],      // [window, message, wParam, lParam] as the page saw them, oldest first
    wake: null,      // resolves the program's wait for input
    // The longest the program's wait for input lasts: the loop then looks again.
    inputWaitMilliseconds: 250,
    lastTouch: -1e9, // when the last tap was handled: the mouse events a browser makes up after it are not taken
    // How long after a tap the mouse events a browser makes up for it may still come.
    tapMouseMilliseconds: 1000,
    // How far from a label (in window pixels) a finger's tap still lands on it.
    tapReach: 24,
    // The launcher's labels as the program names them ([left, top, right, bottom] each, in window pixels).
    touchTargets: null,

    Queue: function(window, message, wParam, lParam) {
      WebPageInput.events.push([window, message, wParam, lParam]);
      if (WebPageInput.wake) { var wake = WebPageInput.wake; WebPageInput.wake = null; wake(); }
    },
    // What a closed window had queued is dropped with it.
    Forget: function(window) {
      WebPageInput.events = WebPageInput.events.filter(function(event) { return event[0] !== window; });
    },
    // The pixel of the canvas's picture under a point of the screen: the canvas may be shown scaled.
    CanvasPoint: function(canvas, clientX, clientY) {
      var box = canvas.getBoundingClientRect();
      return {x: Math.floor((clientX - box.left) * canvas.width / box.width),
              y: Math.floor((clientY - box.top) * canvas.height / box.height)};
    },
    // A window pixel as a mouse message's lParam carries it.
    PointParameter: function(x, y) { return (x & 0xFFFF) | ((y & 0xFFFF) << 16); },
    // Where a tap lands in a painted window: on the nearest label, when one is within reach of the finger, so
    // that each label's hit area grows to the half-way line between it and the next.
    TapPosition: function(canvas, clientX, clientY) {
      var point = WebPageInput.CanvasPoint(canvas, clientX, clientY), x = point.x, y = point.y;
      var nearest = WebPageInput.tapReach, landX = x, landY = y;
      (WebPageInput.touchTargets || []).forEach(function(target) {
        var insideX = Math.min(Math.max(x, target[0]), target[2] - 1);
        var insideY = Math.min(Math.max(y, target[1]), target[3] - 1);
        var distance = Math.sqrt((x - insideX) * (x - insideX) + (y - insideY) * (y - insideY));
        if (distance < nearest || distance === 0) { nearest = distance; landX = insideX; landY = insideY; }
      });
      return WebPageInput.PointParameter(landX, landY);
    },
    ReadTouchTargets: function() {
      if (WebPageInput.touchTargets || !Module['_WebTouchTargets']) return;
      var at = Module['_WebTouchTargets']() >> 2, targets = [];
      for (var i = 0; i < HEAP32[at]; ++i) targets.push(Array.prototype.slice.call(HEAP32, at + 1 + 4 * i, at + 5 + 4 * i));
      WebPageInput.touchTargets = targets;
    },
    // A painted window's canvas takes the mouse, and a tap as a click on the nearest label.
    ListenToPaintedWindow: function(canvas, window) {
      var WM = WebPageInput.WM, Queue = WebPageInput.Queue;
      var position = function(event) {
        var point = WebPageInput.CanvasPoint(canvas, event.clientX, event.clientY);
        return WebPageInput.PointParameter(point.x, point.y);
      };
      // The mouse events a browser makes up after a tap are left out: the tap was taken as it ended.
      var fromTap = function() {
        return performance.now() - WebPageInput.lastTouch < WebPageInput.tapMouseMilliseconds;
      };
      canvas.addEventListener('mousemove', function(event) {
        if (!fromTap()) Queue(window, WM.MOUSEMOVE, 0, position(event));
      });
      canvas.addEventListener('mousedown', function(event) {
        if (event.button !== 0 || fromTap()) return;
        WebPageAudio.Unlock();
        Queue(window, WM.LBUTTONDOWN, WebPageInput.MK_LBUTTON, position(event));
      });
      canvas.addEventListener('mouseup', function(event) {
        if (event.button === 0 && !fromTap()) Queue(window, WM.LBUTTONUP, 0, position(event));
      });
      // A tap is a click on the nearest label: the pointer comes, presses, lets go, and moves on the spot, which
      // repaints the label in the red a click leaves (a finger leaves no hover behind it).
      WebPageInput.ReadTouchTargets();
      canvas.addEventListener('touchend', function(event) {
        var touch = event.changedTouches[0];
        if (!touch) return;
        event.preventDefault();
        WebPageInput.lastTouch = performance.now();
        WebPageAudio.Unlock();
        var at = WebPageInput.TapPosition(canvas, touch.clientX, touch.clientY);
        Queue(window, WM.MOUSEMOVE, 0, at);
        Queue(window, WM.LBUTTONDOWN, WebPageInput.MK_LBUTTON, at);
        Queue(window, WM.LBUTTONUP, 0, at);
        Queue(window, WM.MOUSEMOVE, 0, at);
      }, {passive: false});
    },

    // The Windows virtual-key code of a key, or 0 for a key the program has no use for.
    VirtualKey: function(event) {
      var code = event.code || '', VK = WebPageInput.VK;
      if (code === 'Escape') return VK.ESCAPE;
      if (code === 'F4') return VK.F4;
      if (code === 'F10') return VK.F10;
      if (code === 'AltLeft' || code === 'AltRight') return VK.MENU;
      if (code === 'Space') return VK.SPACE;
      if (code === 'Enter') return VK.RETURN;
      if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
      if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
      return 0;
    },
    KeyHandler: function(event) {
      // Typing into the page's own fields (the card maker's) is no key for the program.
      if (event.target && /^(INPUT|TEXTAREA|BUTTON)$/.test(event.target.tagName || '')) return;
      var key = WebPageInput.VirtualKey(event), WM = WebPageInput.WM, VK = WebPageInput.VK;
      if (!key || !WebPage.focus) return;
      WebPageAudio.Unlock();
      var down = event.type === 'keydown';
      var alt = event.altKey || key === VK.MENU || key === VK.F10;
      var message = down ? (alt ? WM.SYSKEYDOWN : WM.KEYDOWN) : (alt ? WM.SYSKEYUP : WM.KEYUP);
      var lParam = (event.repeat ? 1 << 30 : 0) | (event.altKey ? 1 << 29 : 0) | (down ? 0 : (3 << 30));
      WebPageInput.Queue(WebPage.focus, message, key, lParam | 0);
      if (key === VK.ESCAPE || key === VK.F) event.preventDefault();
    },
    Listeners: function() {
      return [[document, 'keydown', WebPageInput.KeyHandler], [document, 'keyup', WebPageInput.KeyHandler]];
    },
  },

  WebPageListen__deps: ['$WebPage'],
  WebPageListen: function() { WebPage.Listen(); },

  WebPageTakeEvent__deps: ['$WebPageInput'],
  WebPageTakeEvent: function(out) {
    var event = WebPageInput.events.shift();
    if (!event) return 0;
    HEAP32[out >> 2] = event[0];
    HEAP32[(out >> 2) + 1] = event[1];
    HEAP32[(out >> 2) + 2] = event[2];
    HEAP32[(out >> 2) + 3] = event[3];
    return 1;
  },

  // Waits for input, or for a while at most: the loop then looks again.
  WebPageWaitForInput__deps: ['$WebPageInput'],
  WebPageWaitForInput__sig: 'v',
  WebPageWaitForInput: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (WebPageInput.events.length) { wakeUp(); return; }
      var done = false;
      var finish = function() { if (!done) { done = true; WebPageInput.wake = null; wakeUp(); } };
      WebPageInput.wake = finish;
      setTimeout(finish, WebPageInput.inputWaitMilliseconds);
    });
  },
});
