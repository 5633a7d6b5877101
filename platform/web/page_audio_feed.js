// The audio worklet that plays the program's sound: it keeps a few chunks queued, asking the page for the next one
// as each is taken, and plays silence when none has come in time. It runs in the browser's audio thread, apart from
// the program, so the page loads it from its own source (WebPageAudioFeed.toString()), never calling it here.
mergeInto(LibraryManager.library, {
  $WebPageAudioFeed: function() {
    var queuedChunks = 4;  // about 0.19 s of sound ahead of the output, at 2048 frames a chunk
    class Feed extends AudioWorkletProcessor {
      constructor() {
        super();
        this.chunks = [];
        this.offset = 0;
        this.asked = 0;
        this.port.onmessage = (e) => { this.chunks.push(e.data); this.asked--; };
      }
      process(inputs, outputs) {
        const out = outputs[0];
        const n = out[0].length;
        for (let i = 0; i < n; ++i) {
          const c = this.chunks[0];
          if (!c) { out[0][i] = 0; if (out[1]) out[1][i] = 0; continue; }
          out[0][i] = c[0][this.offset];
          if (out[1]) out[1][i] = c[1][this.offset];
          if (++this.offset === c[0].length) { this.chunks.shift(); this.offset = 0; }
        }
        while (this.chunks.length + this.asked < queuedChunks) { this.asked++; this.port.postMessage(1); }
        return true;
      }
    }
    registerProcessor('wintergreet-feed', Feed);
  },
});
