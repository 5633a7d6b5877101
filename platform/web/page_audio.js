// The browser's side of the web backend's sound output. The device side pulls: an AudioWorklet (page_audio_feed.js)
// asks for chunks as its queue runs low, a ScriptProcessor asks in its callback where there is no worklet or the
// worklet would not load, and each chunk is rendered by the program's feed.
mergeInto(LibraryManager.library, {
  $WebPageAudio__deps: ['$WebPageAudioFeed'],
  $WebPageAudio: {
    context: null,  // made (or resumed) in the gesture that asks for the scene, as browsers require
    output: null,   // the open output: {rate, taken, feeding, node, context}
    // Frames in a chunk: about 46 ms at 44.1 kHz, one of the sizes a ScriptProcessor takes (a power of two).
    chunkFrames: 2048,

    Unlock: function() {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      if (!WebPageAudio.context) {
        try { WebPageAudio.context = new AudioContextType({sampleRate: 44100}); }
        catch (e) { WebPageAudio.context = new AudioContextType(); }
      }
      if (WebPageAudio.context.state === 'suspended') WebPageAudio.context.resume().catch(function() {});
    },
    // The feed's next chunk: 16-bit stereo, as the desktop editions hand it to their devices, then floats for Web
    // Audio.
    Render: function(output) {
      var chunk = WebPageAudio.chunkFrames;
      var frames = _WebAudioRender(chunk);
      var samples = new Int16Array(HEAP16.buffer, frames, chunk * 2);
      if (Module['onAudioChunk']) Module['onAudioChunk'](samples);
      var left = new Float32Array(chunk), right = new Float32Array(chunk);
      for (var i = 0; i < chunk; ++i) { left[i] = samples[2 * i] / 32768; right[i] = samples[2 * i + 1] / 32768; }
      output.taken += chunk;
      return [left, right];
    },
    // The worklet's code travels as a data: URL, which file:// pages may load (a blob: URL may not). Where it
    // does not load, the output plays through a ScriptProcessor instead.
    StartWorklet: function(output) {
      var context = output.context, chunk = WebPageAudio.chunkFrames;
      var source = '(' + WebPageAudioFeed.toString() + ')();';
      output.node = 'starting';
      context.audioWorklet.addModule('data:application/javascript;base64,' + btoa(source)).then(function() {
        if (WebPageAudio.output !== output) return;
        var node = new AudioWorkletNode(context, 'wintergreet-feed', {numberOfInputs: 0, outputChannelCount: [2]});
        node.port.onmessage = function() {
          if (WebPageAudio.output !== output) return;
          var chunkData = output.feeding ? WebPageAudio.Render(output)
                                         : [new Float32Array(chunk), new Float32Array(chunk)];
          node.port.postMessage(chunkData, [chunkData[0].buffer, chunkData[1].buffer]);
        };
        node.connect(context.destination);
        output.node = node;
      }).catch(function(error) {
        if (WebPageAudio.output !== output) return;
        err('Web Audio: the worklet did not start (' + error + '); playing through a ScriptProcessor');
        WebPageAudio.StartScriptProcessor(output);
      });
    },
    StartScriptProcessor: function(output) {
      var chunk = WebPageAudio.chunkFrames;
      var node = output.context.createScriptProcessor(chunk, 0, 2);
      node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        if (!output.feeding) {
          out.getChannelData(0).fill(0);
          out.getChannelData(1).fill(0);
          output.taken += chunk;
          return;
        }
        var data = WebPageAudio.Render(output);
        out.copyToChannel(data[0], 0);
        out.copyToChannel(data[1], 1);
      };
      node.connect(output.context.destination);
      output.node = node;
    },
  },

  WebAudioOpen__deps: ['$WebPageAudio'],
  WebAudioOpen: function(rate) {
    WebPageAudio.Unlock();
    var context = WebPageAudio.context;
    // The feed is mixed at the output's own rate: a context that runs at another rate is no such output.
    if (!context || context.sampleRate !== rate) return 0;
    WebPageAudio.output = {rate: rate, taken: 0, feeding: 0, node: null, context: context};
    return 1;
  },

  WebAudioStart__deps: ['$WebPageAudio'],
  WebAudioStart: function() {
    var output = WebPageAudio.output;
    if (!output) return 0;
    output.feeding = 1;
    if (output.node) return 1;
    if (output.context.audioWorklet && typeof AudioWorkletNode !== 'undefined') {
      WebPageAudio.StartWorklet(output);
    } else {
      WebPageAudio.StartScriptProcessor(output);
    }
    return 1;
  },

  WebAudioStop__deps: ['$WebPageAudio'],
  WebAudioStop: function() { if (WebPageAudio.output) WebPageAudio.output.feeding = 0; },

  WebAudioClose__deps: ['$WebPageAudio'],
  WebAudioClose: function() {
    var output = WebPageAudio.output;
    if (!output) return;
    WebPageAudio.output = null;
    output.feeding = 0;
    if (output.node && output.node !== 'starting') output.node.disconnect();
  },

  WebAudioFramesTaken__deps: ['$WebPageAudio'],
  WebAudioFramesTaken: function() { return WebPageAudio.output ? WebPageAudio.output.taken : 0; },
});
