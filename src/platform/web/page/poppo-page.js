// The page around the WebAssembly program: files it needs before it starts, the data folder in
// IndexedDB, the canvas it draws on, its sounds, the first tap, and working offline.
"use strict";

(function () {
  const started = performance.now();
  const canvasElement = document.getElementById("canvas");

  function fetchOk(address) {
    return fetch(address).then(function (response) {
      if (!response.ok) {
        throw new Error(address + ": " + response.status);
      }
      return response;
    });
  }

  // --- Pictures: atlas pages fetched when first drawn from, decoded off the main thread. ---
  const canvas = {
    pages: [],
    context: null,
    missing: 0,
    complete: false,  // the last frame drew something, and every picture of it
    tinted: new Map(),
    setPages: function (addresses) {
      performance.mark("poppo-main");
      this.pages = addresses.map(function (address) {
        return { address: address, image: null, asked: false };
      });
    },
    afterFirstFrame: [],
    fetchAfterFirstFrame: function (index) {
      if (page_.firstFrameMs !== null) {
        this.fetchPage(index);
      } else {
        this.afterFirstFrame.push(index);
      }
    },
    fetchPage: function (index) {
      const page = this.pages[index];
      if (!page || page.asked) {
        return;
      }
      page.asked = true;
      fetchOk(page.address)
        .then(function (response) { return response.blob(); })
        .then(function (blob) { return createImageBitmap(blob); })
        .then(function (image) { page.image = image; })
        .catch(function (error) {
          console.warn("poppo: cannot load " + page.address + " (" + error.message + ")");
          setTimeout(function () { page.asked = false; }, 2000);
        });
    },
    // Multiplies a sprite by a colour once, then keeps the result.
    tint: function (image, sx, sy, sw, sh, r, g, b) {
      const key = image.__id + ":" + sx + ":" + sy + ":" + sw + ":" + sh + ":" + r + ":" + g + ":" + b;
      let made = this.tinted.get(key);
      if (!made) {
        made = document.createElement("canvas");
        made.width = sw;
        made.height = sh;
        const c = made.getContext("2d");
        c.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
        c.globalCompositeOperation = "multiply";
        c.fillStyle = "rgb(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + ")";
        c.fillRect(0, 0, sw, sh);
        c.globalCompositeOperation = "destination-in";
        c.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
        this.tinted.set(key, made);
      }
      return made;
    },
    draw: function (values, count, slots) {
      if (!this.context) {
        this.context = canvasElement.getContext("2d", { alpha: false });
      }
      const c = this.context;
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      c.fillStyle = "rgb(191,230,255)";
      c.fillRect(0, 0, canvasElement.width, canvasElement.height);
      let missing = 0;
      for (let i = 0; i < count; ++i) {
        const v = i * slots;
        const page = this.pages[values[v]];
        if (!page || !page.image) {
          this.fetchPage(values[v]);
          ++missing;
          continue;
        }
        let image = page.image;
        let sx = values[v + 1], sy = values[v + 2];
        const sw = values[v + 3], sh = values[v + 4];
        const r = values[v + 15], g = values[v + 16], b = values[v + 17];
        if (r < 1 || g < 1 || b < 1) {
          image.__id = image.__id || values[v] + 1;
          image = this.tint(image, sx, sy, sw, sh, r, g, b);
          sx = 0;
          sy = 0;
        }
        const cos = Math.cos(values[v + 11]), sin = Math.sin(values[v + 11]);
        const fx = values[v + 12] ? -1 : 1, fy = values[v + 13] ? -1 : 1;
        c.globalAlpha = values[v + 14];
        c.setTransform(cos * fx, sin * fx, -sin * fy, cos * fy, values[v + 5], values[v + 6]);
        c.drawImage(image, sx, sy, sw, sh, -values[v + 9], -values[v + 10], values[v + 7], values[v + 8]);
      }
      this.missing = missing;
      this.complete = count > 0 && missing === 0;
      if (this.complete && page_.firstFrameMs === null && page_.presented) {
        page_.firstFrameDrawn();
      }
    },
  };

  // --- Sounds: each clip fetched and decoded once; browsers keep sound off until a touch. ---
  const audio = {
    context: null,
    output: null,
    clips: new Map(),
    voices: new Map(),
    paused: false,
    // A one-shot whose clip arrives later than this no longer belongs to its moment.
    lateMs: 300,
    make: function () {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
          return null;
        }
        this.context = new Context();
        this.output = this.limit(this.context);
      }
      return this.context;
    },
    // As on the desktop: the mix 3 dB down, and held under -1 dBFS. The compressor does the
    // holding but adds a make-up gain of its own (about 1.48 at these settings, taken off in
    // front) and lets the first milliseconds of a burst through, which a soft ceiling catches.
    limit: function (context) {
      const headroom = context.createGain();
      headroom.gain.value = 0.708 / 1.48;
      const compressor = context.createDynamicsCompressor();
      compressor.threshold.value = -6;
      compressor.knee.value = 0;
      compressor.ratio.value = 20;
      compressor.attack.value = 0.002;
      compressor.release.value = 0.08;
      const ceiling = context.createWaveShaper();
      const curve = new Float32Array(4097);
      const knee = 0.75;
      const top = 0.891;
      for (let i = 0; i < curve.length; ++i) {
        const x = (i / (curve.length - 1)) * 2 - 1;
        const size = Math.abs(x);
        curve[i] = Math.sign(x) * (size <= knee ? size : knee + (top - knee) * Math.tanh((size - knee) / (top - knee)));
      }
      ceiling.curve = curve;
      ceiling.oversample = "4x";
      headroom.connect(compressor);
      compressor.connect(ceiling);
      ceiling.connect(context.destination);
      return headroom;
    },
    clip: function (address) {
      let clip = this.clips.get(address);
      if (clip) {
        return clip;
      }
      clip = { buffer: null, failed: false, waiting: [] };
      this.clips.set(address, clip);
      const context = this.make();
      fetchOk(address)
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) {
          return new Promise(function (resolve, reject) { context.decodeAudioData(bytes, resolve, reject); });
        })
        .then(function (buffer) { clip.buffer = buffer; })
        .catch(function () {
          clip.failed = true;
          console.warn("poppo: cannot load " + address);
        })
        .then(function () {
          const waiting = clip.waiting;
          clip.waiting = [];
          waiting.forEach(function (start) { start(); });
        });
      return clip;
    },
    play: function (id, address, loop, gain) {
      const context = this.make();
      if (!context) {
        return;
      }
      const voices = this.voices;
      const voice = { source: null, ended: false, asked: performance.now() };
      voices.set(id, voice);
      const clip = this.clip(address);
      const self = this;
      const start = function () {
        const late = !loop && performance.now() - voice.asked > self.lateMs;
        // A one-shot while sound is still locked would only pile up for the first touch.
        const silent = !loop && context.state !== "running";
        if (voice.ended || !clip.buffer || late || silent) {
          voice.ended = true;
          voices.delete(id);
          return;
        }
        const source = context.createBufferSource();
        source.buffer = clip.buffer;
        source.loop = loop;
        let into = self.output;
        if (gain !== 1) {
          into = context.createGain();
          into.gain.value = gain;
          into.connect(self.output);
        }
        source.connect(into);
        source.onended = function () {
          voice.ended = true;
          voices.delete(id);
        };
        source.start();
        voice.source = source;
      };
      if (clip.buffer || clip.failed) {
        start();
      } else {
        clip.waiting.push(start);
      }
    },
    stop: function (id) {
      const voice = this.voices.get(id);
      if (!voice) {
        return;
      }
      voice.ended = true;
      this.voices.delete(id);
      if (voice.source) {
        try { voice.source.stop(); } catch (error) { /* already over */ }
      }
    },
    playing: function (id) {
      const voice = this.voices.get(id);
      return !!voice && !voice.ended;
    },
    pause: function (paused) {
      this.paused = paused;
      if (this.context) {
        (paused ? this.context.suspend() : this.context.resume()).catch(function () {});
      }
    },
    unlock: function () {
      const context = this.make();
      if (context && !this.paused && context.state !== "running") {
        context.resume().catch(function () {});
      }
    },
  };

  // --- The data folder: IndexedDB behind /data; a save is done once the database has it. ---
  const storage = {
    asked: 0,
    done: 0,
    busy: false,
    failures: 0,
    persist: function (change) {
      this.asked = Math.max(this.asked, change);
      this.run();
    },
    run: function () {
      if (this.busy || this.done >= this.asked) {
        return;
      }
      this.busy = true;
      const target = this.asked;
      const self = this;
      Module.FS.syncfs(false, function (error) {
        self.busy = false;
        if (error) {
          ++self.failures;
          console.warn("poppo: the browser would not keep the save (" + error + "); trying again");
          setTimeout(function () { self.run(); }, 1000);
          return;
        }
        self.done = target;
        self.run();
      });
    },
  };

  // --- The first tap: sound on, and the whole screen where the browser allows it. ---
  function firstTouch() {
    audio.unlock();
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(function () {
          if (screen.orientation && screen.orientation.lock) {
            return screen.orientation.lock("landscape");
          }
        })
        .catch(function () { /* not allowed here: the page still fills the window */ });
    }
  }
  // Browsers let sound start only inside the end of a touch or a click.
  ["touchend", "mouseup", "keydown"].forEach(function (name) {
    document.addEventListener(name, firstTouch, { passive: true });
  });

  // --- Everything else goes into the offline cache in the background, so that the next start
  // works without a network, whatever this visit happened to show. ---
  const CACHE = "poppo-v1";
  function fetchTheRest() {
    if (!window.caches) {
      return;
    }
    const manifest = page_.manifest || {};
    const sounds = manifest.sounds || {};
    const addresses = []
      .concat((manifest.atlases || []).map(function (name) { return "assets/" + name; }))
      .concat(Object.keys(sounds).map(function (name) { return "assets/" + sounds[name]; }))
      .concat((page_.pages || []).map(function (name) { return "data/" + name; }));
    caches.open(CACHE).then(function (cache) {
      // A few at a time: the game keeps the bandwidth it needs, and hundreds of small pictures
      // do not queue behind one another.
      const next = function () {
        const address = addresses.shift();
        if (address === undefined) {
          return Promise.resolve();
        }
        return cache.match(address).then(function (found) {
          return found ? null : cache.add(address);
        }).then(next);
      };
      return Promise.all([next(), next(), next()]);
    }).then(function () { page_.cached = true; })
      .catch(function (error) { console.warn("poppo: offline copy incomplete (" + error.message + ")"); });
  }

  const page_ = {
    canvas: canvas,
    audio: audio,
    storage: storage,
    manifest: null,
    pages: [],
    presented: false,
    cached: false,
    firstFrameMs: null,
    // Running sums of what frames cost, for measuring in the browser.
    cost: { frames: 0, stepMs: 0, renderMs: 0 },
    frameCost: function (stepMs, renderMs) {
      this.cost.frames += 1;
      this.cost.stepMs += stepMs;
      this.cost.renderMs += renderMs;
    },
    // The program has drawn its first frame; the first frame counts once one shows something
    // and no picture of it is missing.
    firstFrame: function () {
      performance.mark("poppo-first-present");
      this.presented = true;
      if (canvas.complete) {
        this.firstFrameDrawn();
      }
    },
    firstFrameDrawn: function () {
      if (this.firstFrameMs !== null) {
        return;
      }
      this.firstFrameMs = performance.now();
      document.body.classList.add("running");
      canvas.afterFirstFrame.forEach(function (index) { canvas.fetchPage(index); });
      canvas.afterFirstFrame = [];
      setTimeout(fetchTheRest, 1500);
    },
  };
  window.poppoPage = page_;

  // --- Before main(): the data folder read back, the manifest and settings in place. ---
  function prepare() {
    performance.mark("poppo-prerun");
    const FS = Module.FS;
    FS.mkdir("/data");
    FS.mount(FS.filesystems.IDBFS, {}, "/data");
    Module.addRunDependency("poppo-data");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("poppo: the browser's saved data could not be read (" + error + ")");
      }
      performance.mark("poppo-data-read");
      Module.removeRunDependency("poppo-data");
    });
    FS.mkdirTree("/game/assets");
    FS.mkdirTree("/game/data");
    Module.addRunDependency("poppo-files");
    Promise.all([
      fetchOk("assets/manifest.json").then(function (r) { return r.text(); }),
      fetchOk("data/settings.json").then(function (r) { return r.text(); }),
      fetchOk("data/pages.json").then(function (r) { return r.json(); }),
    ])
      .then(function (files) {
        FS.writeFile("/game/assets/manifest.json", files[0]);
        FS.writeFile("/game/data/settings.json", files[1]);
        page_.manifest = JSON.parse(files[0]);
        page_.pages = files[2];
        // Stand-ins, so the address rule finds the bundled pages; they are served beside the game.
        files[2].forEach(function (name) { FS.writeFile("/game/data/" + name, ""); });
      })
      .catch(function (error) {
        console.error("poppo: cannot start (" + error.message + ")");
      })
      .then(function () {
        performance.mark("poppo-files-read");
        Module.removeRunDependency("poppo-files");
      });
  }

  window.Module = {
    canvas: canvasElement,
    preRun: [prepare],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
  };

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("poppo: no offline start (" + error.message + ")");
      });
    });
  }
  page_.startedMs = started;
})();
