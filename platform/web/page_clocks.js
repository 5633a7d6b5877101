// The browser's side of the web backend's clocks: the page's time, its animation frames, sleeps, and the test clock
// the tests switch on, with the frames they read back.
mergeInto(LibraryManager.library, {
  $WebPageClock: {
    frameStartedAt: 0,
    // A hidden page has no animation frames: a timer this slow stands in, so that the program still ends when asked.
    hiddenFrameMilliseconds: 100,
    // What a page whose browser names no refresh rate is taken to show.
    refreshRate: 60,
  },

  // Yields to the browser until its next animation frame: the frame drawn so far is shown then.
  WebPageWaitForFrame__deps: ['$WebPageClock'],
  WebPageWaitForFrame: function() {
    // The benchmark's hook: the main thread's time from the last frame's start to this swap.
    if (Module['onFrameWork'] && WebPageClock.frameStartedAt) {
      Module['onFrameWork'](performance.now() - WebPageClock.frameStartedAt);
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var finish = function() {
        if (!done) { done = true; WebPageClock.frameStartedAt = performance.now(); wakeUp(); }
      };
      requestAnimationFrame(finish);
      if (document.hidden) setTimeout(finish, WebPageClock.hiddenFrameMilliseconds);
    });
  },

  WebPageSleep: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, milliseconds); });
  },

  WebPageNow: function() { return performance.now(); },

  WebPageRefreshRate__deps: ['$WebPageClock'],
  WebPageRefreshRate: function() { return Module['refreshRate'] || WebPageClock.refreshRate; },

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
});
