// The page around the WebAssembly program: one tab plays at a time, the data folder kept in
// IndexedDB, the files the program needs before it starts, its sounds, the first tap, the offline
// copy, and a plain picture instead of a spinner when a start fails.
"use strict";

(function () {
  const started = performance.now();
  const canvasElement = document.getElementById("canvas");
  const build = JSON.parse(document.getElementById("poppo-build").textContent);
  const address = new URLSearchParams(location.search);

  // Test switches in the address put the game on a store of its own, never the child's.
  const TEST_SWITCHES = ["set", "date", "seed", "scene", "dump"];
  const onTestStore = TEST_SWITCHES.some(function (name) { return address.has(name); });

  // The page's own words follow the game's language rule: the address, else the browser's.
  const language = (function () {
    const asked = address.get("lang");
    if (asked === "ja" || asked === "en") {
      return asked;
    }
    const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ""];
    for (const tag of list) {
      const code = String(tag).split(/[-_]/)[0].toLowerCase();
      if (code === "ja" || code === "en") {
        return code;
      }
    }
    return "en";
  })();
  const WORDS = {
    en: {
      download: "The game could not be downloaded. Please check the connection and try again.",
      saves: "The saved game could not be read. Please try again.",
      address: "The page's address asks for a setting the game does not have.",
      program: "The game could not start in this browser.",
      slow: "The game is taking too long to start. Please try again.",
      retry: "Try again",
      busy: "Poppo is already open",
      testStore: "Test switches in the address: saves are kept apart from the child's",
    },
    ja: {
      download: "ゲームを よみこめませんでした。つうしんを たしかめて もういちど おためしください。",
      saves: "セーブデータを よみこめませんでした。もういちど おためしください。",
      address: "ページの アドレスに ゲームに ない せっていが あります。",
      program: "この ブラウザでは ゲームを はじめられませんでした。",
      slow: "じかんが かかりすぎています。もういちど おためしください。",
      retry: "もういちど",
      busy: "ポッポは もう ひらいて います",
      testStore: "アドレスに テスト用の せってい: セーブは こどもの ものと べつです",
    },
  }[language];

  function fetchOk(address) {
    return fetch(address).then(function (response) {
      if (!response.ok) {
        throw new Error(address + ": " + response.status);
      }
      return response;
    });
  }

  // --- A start that fails: a picture, one line of why, and a button to try again. ---
  let startFailed = false;
  function fail(kind, detail) {
    console.error("poppo: cannot start (" + (detail || kind) + ")");
    if (startFailed) {
      return;
    }
    startFailed = true;
    document.getElementById("failed-why").textContent = WORDS[kind] || WORDS.program;
    const retry = document.getElementById("retry");
    retry.textContent = WORDS.retry;
    retry.addEventListener("click", function () { location.reload(); });
    document.body.classList.add("failed");
  }

  // --- Pictures: the painter of poppo-draw.js, told about the first frame. ---
  const canvas = new window.poppoDraw.Painter(canvasElement, null);

  // --- Sounds: each clip fetched and decoded when first played, and let go once it has not been
  // played for a minute (as the desktop does); browsers keep sound off until a touch. ---
  const audio = {
    context: null,
    output: null,
    clips: new Map(),
    voices: new Map(),
    paused: false,
    touched: false,  // sound waits for the first touch, even where a browser would not
    started: 0,  // sounds that have begun, for the tests
    // A one-shot whose clip arrives later than this no longer belongs to its moment.
    lateMs: 300,
    idleMs: 60000,
    lastSweep: 0,
    make: function () {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
          return null;
        }
        this.context = new Context();
        this.output = this.limit(this.context);
        if (!this.touched) {
          this.context.suspend().catch(function () {});
        }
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
      clip = { buffer: null, failed: false, waiting: [], playedAt: 0 };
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
      const voice = { source: null, ended: false, asked: performance.now(), address: address };
      voices.set(id, voice);
      const clip = this.clip(address);
      clip.playedAt = voice.asked;
      this.forgetIdle(voice.asked);
      const self = this;
      const start = function () {
        const late = !loop && performance.now() - voice.asked > self.lateMs;
        // A one-shot while sound is still locked would only pile up for the first touch.
        const silent = !loop && (context.state !== "running" || !self.touched);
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
        ++self.started;
        voice.source = source;
      };
      if (clip.buffer || clip.failed) {
        start();
      } else {
        clip.waiting.push(start);
      }
    },
    // Decoded clips are the page's largest after the pictures: one not played for a while, and
    // not playing, is read again when next wanted.
    forgetIdle: function (now) {
      if (now - this.lastSweep < this.idleMs / 4) {
        return;
      }
      this.lastSweep = now;
      const playing = new Set();
      this.voices.forEach(function (voice) { playing.add(voice.address); });
      const self = this;
      this.clips.forEach(function (clip, address) {
        if (clip.buffer && !playing.has(address) && now - clip.playedAt > self.idleMs) {
          self.clips.delete(address);
        }
      });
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
      if (this.context && (paused || this.touched)) {
        (paused ? this.context.suspend() : this.context.resume()).catch(function () {});
      }
    },
    unlock: function () {
      this.touched = true;
      const context = this.make();
      if (context && !this.paused && context.state !== "running") {
        context.resume().catch(function () {});
      }
    },
  };


  // --- The data folder: kept in IndexedDB, in the layout Emscripten's IDBFS used (one entry per
  // file or folder under its full path), so saves made by earlier builds still load. A save
  // counts as done once its transaction has completed. ---
  const keeper = {
    database: onTestStore ? "/data-test" : "/data",
    marker: onTestStore ? "poppo-saved-test" : "poppo-saved",
    folder: "/data",
    db: null,
    asked: 0,
    done: 0,
    busy: false,
    failing: false,   // the last save was refused or got no answer; it is being tried again
    off: false,       // this visit keeps nothing: the store could not be read
    failures: 0,
    attempt: 0,
    retry: null,
    persistent: null,
    VERSION: 21,
    STORE: "FILE_DATA",
    OPEN_MS: 5000,
    READ_MS: 8000,
    WRITE_MS: 8000,

    // Settles `promise`, or fails after `ms`; `late` gets what comes after that.
    bounded: function (promise, ms, what, late) {
      return new Promise(function (resolve, reject) {
        let over = false;
        const timer = setTimeout(function () {
          over = true;
          reject(new Error(what + ": no answer in " + ms / 1000 + " s"));
        }, ms);
        promise.then(function (value) {
          clearTimeout(timer);
          if (over) {
            if (late) {
              late(value);
            }
          } else {
            resolve(value);
          }
        }, function (error) {
          clearTimeout(timer);
          reject(error);
        });
      });
    },

    open: function () {
      if (this.db) {
        return Promise.resolve(this.db);
      }
      const self = this;
      const opening = new Promise(function (resolve, reject) {
        if (!window.indexedDB) {
          reject(new Error("this browser has no IndexedDB"));
          return;
        }
        let request;
        try {
          request = indexedDB.open(self.database, self.VERSION);
        } catch (error) {
          reject(error);
          return;
        }
        request.onupgradeneeded = function () {
          const db = request.result;
          const store = db.objectStoreNames.contains(self.STORE)
            ? request.transaction.objectStore(self.STORE) : db.createObjectStore(self.STORE);
          if (!store.indexNames.contains("timestamp")) {
            store.createIndex("timestamp", "timestamp", { unique: false });
          }
        };
        request.onsuccess = function () {
          const db = request.result;
          const forget = function () {
            if (self.db === db) {
              self.db = null;
            }
          };
          db.onversionchange = function () { db.close(); forget(); };
          db.onclose = forget;
          resolve(db);
        };
        request.onerror = function (event) {
          event.preventDefault();
          reject(request.error || new Error("IndexedDB would not open"));
        };
      });
      return this.bounded(opening, this.OPEN_MS, "opening IndexedDB", function (db) { db.close(); })
        .then(function (db) {
          self.db = db;
          return db;
        });
    },

    // The stored files, as [path, entry] pairs.
    read: function () {
      const self = this;
      return this.open().then(function (db) {
        return self.bounded(new Promise(function (resolve, reject) {
          const transaction = db.transaction([self.STORE], "readonly");
          const store = transaction.objectStore(self.STORE);
          const keys = store.getAllKeys();
          const values = store.getAll();
          transaction.oncomplete = function () {
            resolve(keys.result.map(function (key, i) { return [key, values.result[i]]; }));
          };
          transaction.onabort = function () {
            reject(transaction.error || new Error("the read was cut short"));
          };
        }), self.READ_MS, "reading IndexedDB");
      });
    },

    // Puts what was read into the data folder; only plain paths inside it.
    populate: function (FS, entries) {
      const inside = this.folder + "/";
      for (const [path, entry] of entries) {
        if (typeof path !== "string" || !path.startsWith(inside) || !entry ||
            path.split("/").some(function (part, i) { return i > 0 && (part === "" || part === "." || part === ".."); })) {
          console.warn("poppo: a stored entry outside the data folder is ignored");
          continue;
        }
        if (entry.contents instanceof Uint8Array) {
          FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
          FS.writeFile(path, entry.contents);
          if (entry.timestamp instanceof Date) {
            FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
          }
        } else if (FS.isDir(entry.mode)) {
          FS.mkdirTree(path);
        }
      }
    },

    // Every file and folder of the data folder, as stored.
    collect: function (FS) {
      const entries = [];
      const walk = function (folder) {
        for (const name of FS.readdir(folder)) {
          if (name === "." || name === "..") {
            continue;
          }
          const path = folder + "/" + name;
          const stat = FS.stat(path);
          if (FS.isDir(stat.mode)) {
            entries.push([path, { timestamp: stat.mtime, mode: stat.mode }]);
            walk(path);
          } else if (FS.isFile(stat.mode)) {
            entries.push([path, { timestamp: stat.mtime, mode: stat.mode,
                                  contents: FS.readFile(path) }]);
          }
        }
      };
      walk(this.folder);
      return entries;
    },

    write: function (entries) {
      const self = this;
      return this.open().then(function (db) {
        let transaction = null;
        const writing = new Promise(function (resolve, reject) {
          transaction = db.transaction([self.STORE], "readwrite");
          const store = transaction.objectStore(self.STORE);
          store.clear();
          for (const [path, entry] of entries) {
            store.put(entry, path);
          }
          transaction.oncomplete = function () { resolve(); };
          // A refused put aborts the whole transaction: the stored copy stays as it was.
          transaction.onabort = function () {
            reject(transaction.error || new Error("the save was refused"));
          };
        });
        return self.bounded(writing, self.WRITE_MS, "saving").catch(function (error) {
          try {
            transaction.abort();
          } catch (already) { /* over */ }
          // A connection that answers nothing is dropped; the next try opens a new one.
          db.close();
          if (self.db === db) {
            self.db = null;
          }
          throw error;
        });
      });
    },

    persist: function (change) {
      this.asked = Math.max(this.asked, change);
      this.run();
    },

    run: function () {
      if (this.off || this.busy || this.done >= this.asked) {
        return;
      }
      clearTimeout(this.retry);
      this.retry = null;
      this.busy = true;
      const target = this.asked;
      const self = this;
      let entries;
      try {
        entries = this.collect(Module.FS);
      } catch (error) {
        entries = null;
      }
      (entries ? this.write(entries) : Promise.reject(new Error("the data folder cannot be read")))
        .then(function () {
          self.busy = false;
          self.done = Math.max(self.done, target);
          if (self.failing) {
            console.info("poppo: saves are kept again");
          }
          self.failing = false;
          self.attempt = 0;
          self.markSaved();
          self.askToPersist();
          self.run();
        }, function (error) {
          self.busy = false;
          ++self.failures;
          if (!self.failing) {
            console.warn("poppo: the browser would not keep the save (" + error.message + "); trying again");
          }
          self.failing = true;
          // A later change tries at once; without one, the same save is tried again, less often.
          const wait = Math.min(30000, 1000 * Math.pow(2, self.attempt++));
          self.retry = setTimeout(function () {
            self.retry = null;
            self.run();
          }, wait);
        });
    },

    // A save once kept here: a later read that fails is then not a first launch.
    markSaved: function () {
      try {
        localStorage.setItem(this.marker, "1");
      } catch (error) { /* no local storage either: nothing to remember it by */ }
    },
    hasSaved: function () {
      try {
        return localStorage.getItem(this.marker) === "1";
      } catch (error) {
        return false;
      }
    },

    askToPersist: function () {
      if (this.persistent !== null || !navigator.storage || !navigator.storage.persist) {
        return;
      }
      const self = this;
      this.persistent = false;
      navigator.storage.persisted()
        .then(function (already) { return already || navigator.storage.persist(); })
        .then(function (granted) { self.persistent = granted; })
        .catch(function () { /* the browser decides */ });
    },

    // True while what the game saves is not being kept.
    notKept: function () {
      return this.off || this.failing;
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


  // --- The offline copy: this build's files in the worker's cache for this build. The page has
  // the worker fill it once the first ride has settled, never while the browser asks to save
  // data, and says it works offline only when every file is there. ---
  const offline = {
    cache: "poppo-" + build.id,
    ready: false,       // every file of the build is in the cache
    missing: {},        // part -> how many of its files the cache lacks
    filling: false,
    nextFill: 0,        // a fill that left files out is tried again after a while
    filledFrom: null,   // when the first fill began
    checked: null,
    // The build's files by part: what a start needs, pictures, sounds, the bundled pages.
    parts: function () {
      const manifest = page_.manifest || {};
      const inAssets = function (name) { return "assets/" + name; };
      return {
        start: build.core,
        pictures: (manifest.atlases || []).map(inAssets),
        sounds: Object.keys(manifest.sounds || {}).map(function (clip) { return inAssets(manifest.sounds[clip]); }),
        pages: Object.keys(build.pages).map(function (name) { return build.pages[name]; }),
      };
    },
    saveData: function () {
      return !!(navigator.connection && navigator.connection.saveData);
    },
    // Counts what the cache lacks; nothing when there is no worker's cache for this build.
    check: function () {
      const self = this;
      if (!window.caches || !page_.manifest) {
        return Promise.resolve(false);
      }
      this.checked = caches.has(this.cache).then(function (kept) {
        if (!kept) {
          return false;
        }
        return caches.open(self.cache).then(function (cache) { return cache.keys(); }).then(function (requests) {
          const held = new Set(requests.map(function (request) { return new URL(request.url).pathname; }));
          const parts = self.parts();
          const missing = {};
          let all = true;
          Object.keys(parts).forEach(function (part) {
            const lacking = parts[part].filter(function (name) {
              return !held.has(new URL(name, location.href).pathname);
            }).length;
            if (lacking) {
              missing[part] = lacking;
              all = false;
            }
          });
          self.missing = missing;
          self.ready = all;
          return true;
        });
      }).catch(function () { return false; });
      return this.checked;
    },
    fill: function () {
      if (this.filling || this.ready || this.saveData() || !navigator.onLine ||
          performance.now() < this.nextFill) {
        return;
      }
      this.filling = true;
      const self = this;
      const parts = this.parts();
      const names = [].concat(parts.start, parts.pictures, parts.sounds, parts.pages);
      this.check().then(function (kept) {
        if (!kept) {
          return;  // no worker has made this build's cache yet
        }
        self.nextFill = performance.now() + 30000;
        self.filledFrom = self.filledFrom === null ? performance.now() : self.filledFrom;
        // A page the worker does not serve (a reload that went past it) leaves the copy for later.
        const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
        return worker ? self.fillThrough(worker, names) : undefined;
      }).catch(function (error) {
        console.warn("poppo: the offline copy is not complete (" + error.message + ")");
      }).then(function () {
        self.filling = false;
        return self.check();
      });
    },
    // The worker fetches the files beside the game, out of the game's own memory (what passes
    // through a page stays there until it is collected: about 30 MB on a phone).
    fillThrough: function (worker, names) {
      const cache = this.cache;
      return new Promise(function (resolve, reject) {
        const channel = new MessageChannel();
        channel.port1.onmessage = function (event) {
          if (event.data.ok) {
            resolve();
          } else {
            reject(new Error(event.data.error));
          }
        };
        worker.postMessage({ type: "fill", cache: cache, names: names }, [channel.port2]);
      });
    },
    // Starts filling once frames have come whole for a while and no sheet is being read.
    watch: function () {
      const self = this;
      let quietSince = null;
      const tick = function () {
        const now = performance.now();
        const quiet = canvas.complete && !canvas.reading();
        quietSince = quiet ? (quietSince === null ? now : quietSince) : null;
        if (!self.ready && quietSince !== null && now - quietSince > 3000 &&
            now - page_.firstFrameMs > 15000) {
          self.fill();
        }
        if (!self.ready) {
          setTimeout(tick, 1000);
        }
      };
      this.check().then(tick);
      window.addEventListener("online", function () { self.check(); });
      window.addEventListener("offline", function () { self.check(); });
    },
    // Parts an offline start lacks, by name.
    lacking: function () {
      if (navigator.onLine || this.ready) {
        return [];
      }
      return ["pictures", "sounds", "pages"].filter(function (part) { return this.missing[part]; }, this);
    },
  };

  // What the game shows in the grown-ups' corner, as bits: saves not kept; pictures, sounds and
  // pages an offline start lacks.
  const NOTES = { savesNotKept: 1, pictures: 2, sounds: 4, pages: 8 };

  const page_ = {
    build: build,
    canvas: canvas,
    audio: audio,
    storage: keeper,
    offline: offline,
    onTestStore: onTestStore,
    manifest: null,
    pages: [],
    presented: false,
    firstFrameMs: null,
    upright: false,
    // Running sums of what frames cost, for measuring in the browser.
    cost: { frames: 0, stepMs: 0, renderMs: 0 },
    frameCost: function (stepMs, renderMs) {
      this.cost.frames += 1;
      this.cost.stepMs += stepMs;
      this.cost.renderMs += renderMs;
    },
    notes: function () {
      let bits = keeper.notKept() ? NOTES.savesNotKept : 0;
      for (const part of offline.lacking()) {
        bits |= NOTES[part];
      }
      return bits;
    },
    // The address a bundled page is served under ("data/about.html": its name with its hash).
    served: function (address) {
      const name = address.startsWith("data/") ? address.slice("data/".length) : null;
      return name !== null && Object.prototype.hasOwnProperty.call(build.pages, name) ? build.pages[name] : address;
    },
    // The program could not start: why, in its own words, and the kind the page words it by.
    startFailed: function (kind, detail) {
      fail(kind, detail);
    },
    sheetFailed: function () {
      if (!navigator.onLine) {
        offline.check();
      }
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
      canvas.firstFrameShown();
      offline.watch();
    },
  };
  canvas.page = page_;
  window.poppoPage = page_;

  // Upright, the ride waits behind the picture that asks to turn the phone.
  const portrait = window.matchMedia("(orientation: portrait)");
  page_.upright = portrait.matches;
  portrait.addEventListener("change", function () { page_.upright = portrait.matches; });

  if (onTestStore) {
    document.getElementById("test-store").textContent = WORDS.testStore;
    document.body.classList.add("test-store");
  }

  // --- Another tab has the game: its panel and words, drawn from the game's own sheets. ---
  function showBusy() {
    document.body.classList.add("busy");
    document.getElementById("busy-words").textContent = WORDS.busy;
    const notice = document.getElementById("notice");
    fetchOk(build.manifest).then(function (response) { return response.json(); }).then(function (manifest) {
      const pictures = ["popup_panel", "txt_busy_" + language].map(function (name) {
        const frame = manifest.sprites[name];
        if (!frame) {
          throw new Error("no picture " + name);
        }
        return fetchOk("assets/" + manifest.atlases[frame.atlas])
          .then(function (response) { return response.blob(); })
          .then(function (blob) { return createImageBitmap(blob); })
          .then(function (sheet) { return { frame: frame, sheet: sheet }; });
      });
      return Promise.all(pictures).then(function (loaded) {
        const draw = function () {
          const ratio = window.devicePixelRatio || 1;
          notice.width = Math.round(notice.clientWidth * ratio);
          notice.height = Math.round(notice.clientHeight * ratio);
          const c = notice.getContext("2d");
          c.fillStyle = "#bfe6ff";
          c.fillRect(0, 0, notice.width, notice.height);
          // The game's scale: its pictures hold 100 pixels a unit, ten units a screen high.
          const scale = notice.height / (manifest.pixels_per_unit * 10);
          for (const picture of loaded) {
            const f = picture.frame;
            const w = f.w * scale, h = f.h * scale;
            c.drawImage(picture.sheet, f.x, f.y, f.w, f.h, notice.width / 2 - f.pivot[0] * w,
                        notice.height / 2 - (1 - f.pivot[1]) * h, w, h);
          }
        };
        draw();
        window.addEventListener("resize", draw);
      });
    }).catch(function (error) {
      console.warn("poppo: the notice is shown in plain words (" + error.message + ")");
      document.body.classList.add("plain");
    });
  }

  // --- Before main(): the data folder read back, the manifest and settings in place. ---
  function boot() {
    // A measurement may ask for WebGL or the 2D canvas, or for drawing on the page, to see what
    // each costs.
    canvas.start(window.poppoDrawOnPage ? null : build.draw, window.poppoDrawWith);
    // Made now, locked until the first touch, so clips can be decoded before it.
    audio.make();
    // A start that hangs (a download that never ends) is a failed start too.
    const startWaitMs = window.poppoStartWaitMs || 60000;
    const watchdog = setTimeout(function () {
      if (!performance.getEntriesByName("poppo-main").length) {
        fail("slow", "no start after " + startWaitMs / 1000 + " s");
      }
    }, startWaitMs);
    // Read at once, alongside the downloads; a failed read where a save was kept before is not
    // taken for a first launch.
    const stored = keeper.read().catch(function (error) {
      keeper.off = true;
      if (keeper.hasSaved()) {
        throw Object.assign(error, { kind: "saves" });
      }
      console.warn("poppo: the browser keeps no saves here (" + error.message + "); the game plays without them");
      return [];
    });
    const files = Promise.all([
      fetchOk(build.manifest).then(function (r) { return r.text(); }),
      fetchOk(build.settings).then(function (r) { return r.text(); }),
    ]);

    function prepare() {
      performance.mark("poppo-prerun");
      const FS = Module.FS;
      FS.mkdir(keeper.folder);
      Module.addRunDependency("poppo-data");
      stored.then(function (entries) {
        keeper.populate(FS, entries);
        performance.mark("poppo-data-read");
        Module.removeRunDependency("poppo-data");
      }, function (error) {
        fail(error.kind || "saves", error.message);
      });
      FS.mkdirTree("/game/assets");
      FS.mkdirTree("/game/data");
      Module.addRunDependency("poppo-files");
      files.then(function (texts) {
        FS.writeFile("/game/assets/manifest.json", texts[0]);
        FS.writeFile("/game/data/settings.json", texts[1]);
        page_.manifest = JSON.parse(texts[0]);
        page_.pages = Object.keys(build.pages);
        // Stand-ins, so the address rule finds the bundled pages; they are served beside the game.
        page_.pages.forEach(function (name) { FS.writeFile("/game/data/" + name, ""); });
        performance.mark("poppo-files-read");
        Module.removeRunDependency("poppo-files");
      }, function (error) {
        fail("download", error.message);
      });
    }

    window.Module = {
      canvas: canvasElement,
      preRun: [prepare],
      locateFile: function (name) { return name === "poppo.wasm" ? build.wasm : name; },
      onAbort: function (what) {
        clearTimeout(watchdog);
        fail(/fetch|load|wasm/i.test(String(what)) ? "download" : "program", String(what));
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.error(text); },
    };
    const program = document.createElement("script");
    program.src = build.program;
    program.async = true;
    program.onerror = function () { fail("download", build.program + " did not load"); };
    document.body.appendChild(program);
  }

  // A newer build that has all its files waits for the page that holds the game: it takes over
  // before anything of this build loads, and the page starts again as the newer one.
  function takeOverIfWaiting() {
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) {
      return Promise.resolve(false);
    }
    return navigator.serviceWorker.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) {
        return false;
      }
      return new Promise(function (resolve) {
        const reload = function () { location.reload(); };
        navigator.serviceWorker.addEventListener("controllerchange", reload);
        registration.waiting.postMessage({ type: "take-over" });
        setTimeout(function () {
          navigator.serviceWorker.removeEventListener("controllerchange", reload);
          resolve(false);
        }, 5000);
      });
    }).catch(function () { return false; });
  }

  function play() {
    document.body.classList.remove("busy");
    takeOverIfWaiting().then(function (replaced) {
      if (!replaced) {
        boot();
      }
    });
  }

  // One tab plays: the lock goes with the tab however it ends, a crash included. A tab turned
  // away waits in line and starts when the one before it closes.
  const lock = onTestStore ? "poppo-play-test" : "poppo-play";
  const forever = function () { return new Promise(function () {}); };
  if (navigator.locks) {
    navigator.locks.request(lock, { ifAvailable: true }, function (held) {
      if (held) {
        play();
        return forever();
      }
      showBusy();
      navigator.locks.request(lock, function () {
        play();
        return forever();
      });
    });
  } else {
    // No locks in this browser: it plays, as the desktop does where no lock can be made.
    play();
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", function () {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("poppo: no offline start (" + error.message + ")");
      });
    });
  }
  page_.startedMs = started;
})();
