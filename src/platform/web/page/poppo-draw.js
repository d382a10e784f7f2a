// The page's painter: the picture sheets, read when first needed (or ahead of need) and let go
// once not drawn for a while, and each frame's sprites drawn with WebGL in one textured batch
// for each run of one sheet, or on a 2D canvas where WebGL is missing. Where the browser lets a
// worker draw on the page's canvas, this same file runs in one and draws there: the main thread
// then only steps the game and hands over each frame's sprites, and never waits for the pixels.
"use strict";

(function () {
  const inWorker = typeof WorkerGlobalScope !== "undefined" && self instanceof WorkerGlobalScope;
  // Decoded sheets kept at once, in pixels (four bytes each): what a tap brings up in place,
  // held all visit, two background sets and all that moves in front, as a change of set shows
  // both, within a tab of 200 MB (tests/web/memory_ride.mjs).
  const BUDGET_PIXELS = 13e6;
  // A sheet not drawn for this long is let go even within the budget: a set left behind.
  const IDLE_MS = 20000;
  // A small one stays longer: cars and characters come back every minute or so.
  const SMALL_PIXELS = 0.5e6;
  const SMALL_IDLE_MS = 180000;
  // Nor is one drawn this recently, even over the budget: it is on screen.
  const IN_USE_MS = 1500;
  // A sheet read ahead waits this long for its first frame before it may be let go.
  const AHEAD_MS = 30000;
  // Sheets read at once; the rest wait their turn, those a frame needs first. Read all together,
  // a start's fifty would hold their downloads and whole decodes at the same moment; those read
  // for later take fewer turns, so their leftovers are collected as they go.
  const MAX_READS = 4;
  const MAX_READS_FOR_LATER = 2;
  const RETRY_MS = 2000;
  const RETRY_LIMIT_MS = 60000;
  const BACKGROUND = [191 / 255, 230 / 255, 255 / 255];

  function fetchOk(address) {
    return fetch(address).then(function (response) {
      if (!response.ok) {
        throw new Error(address + ": " + response.status);
      }
      return response;
    });
  }

  // --- WebGL: one program, one vertex buffer refilled each frame, a texture per sheet. ---
  const VERTEX = [
    "attribute vec2 a_at; attribute vec2 a_uv; attribute vec4 a_tint;",
    "uniform vec2 u_screen; varying vec2 v_uv; varying vec4 v_tint;",
    "void main() {",
    "  v_uv = a_uv; v_tint = a_tint;",
    "  gl_Position = vec4(a_at.x / u_screen.x * 2.0 - 1.0, 1.0 - a_at.y / u_screen.y * 2.0, 0.0, 1.0);",
    "}"].join("\n");
  // Sheets are premultiplied; the tint multiplies the colour, the alpha everything.
  const FRAGMENT = [
    "precision mediump float; uniform sampler2D u_sheet; varying vec2 v_uv; varying vec4 v_tint;",
    "void main() {",
    "  vec4 t = texture2D(u_sheet, v_uv);",
    "  gl_FragColor = vec4(t.rgb * v_tint.rgb, t.a) * v_tint.a;",
    "}"].join("\n");
  const FLOATS = 8;  // x, y, u, v, r, g, b, alpha for each corner
  const MAX_SPRITES = 16383;  // four corners each within 16-bit indices

  function GlPainter(gl) {
    this.gl = gl;
    this.vertices = new Float32Array(1024 * 4 * FLOATS);
    this.setUp();
  }
  GlPainter.prototype.setUp = function () {
    const gl = this.gl;
    const shader = function (type, source) {
      const made = gl.createShader(type);
      gl.shaderSource(made, source);
      gl.compileShader(made);
      if (!gl.getShaderParameter(made, gl.COMPILE_STATUS) && !gl.isContextLost()) {
        throw new Error("shader: " + gl.getShaderInfoLog(made));
      }
      return made;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER, VERTEX));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, FRAGMENT));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS) && !gl.isContextLost()) {
      throw new Error("program: " + gl.getProgramInfoLog(program));
    }
    gl.useProgram(program);
    this.screen = gl.getUniformLocation(program, "u_screen");
    gl.uniform1i(gl.getUniformLocation(program, "u_sheet"), 0);
    this.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    const stride = FLOATS * 4;
    [["a_at", 2, 0], ["a_uv", 2, 8], ["a_tint", 4, 16]].forEach(function (attribute) {
      const at = gl.getAttribLocation(program, attribute[0]);
      gl.enableVertexAttribArray(at);
      gl.vertexAttribPointer(at, attribute[1], gl.FLOAT, false, stride, attribute[2]);
    });
    const indices = new Uint16Array(MAX_SPRITES * 6);
    for (let i = 0, corner = 0; i < indices.length; i += 6, corner += 4) {
      indices.set([corner, corner + 1, corner + 2, corner, corner + 2, corner + 3], i);
    }
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.disable(gl.DEPTH_TEST);
    gl.activeTexture(gl.TEXTURE0);
  };
  GlPainter.prototype.upload = function (bitmap) {
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    return texture;
  };
  GlPainter.prototype.release = function (texture) {
    this.gl.deleteTexture(texture);
  };
  // `sheetOf(index)` gives a ready sheet or null; returns how many sprites had none.
  GlPainter.prototype.draw = function (canvas, values, count, slots, sheetOf) {
    // Always cleared: on a GPU that costs nothing and lets it start afresh.
    const gl = this.gl;
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.clearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.uniform2f(this.screen, canvas.width, canvas.height);
    count = Math.min(count, MAX_SPRITES);
    if (this.vertices.length < count * 4 * FLOATS) {
      this.vertices = new Float32Array(count * 4 * FLOATS * 2);
    }
    const out = this.vertices;
    const runs = [];  // [texture, first sprite, sprites]
    let missing = 0;
    let placed = 0;
    let run = null;
    for (let i = 0; i < count; ++i) {
      const v = i * slots;
      const sheet = sheetOf(values[v]);
      if (!sheet) {
        ++missing;
        continue;
      }
      if (!run || run[0] !== sheet.texture) {
        run = [sheet.texture, placed, 0];
        runs.push(run);
      }
      ++run[2];
      // Rectangles count the sprites' own pixels; the sheet may hold fewer.
      const across = sheet.scaleX / sheet.width, down = sheet.scaleY / sheet.height;
      const u0 = values[v + 1] * across, v0 = values[v + 2] * down;
      const u1 = (values[v + 1] + values[v + 3]) * across;
      const v1 = (values[v + 2] + values[v + 4]) * down;
      const cos = Math.cos(values[v + 11]), sin = Math.sin(values[v + 11]);
      const fx = values[v + 12] ? -1 : 1, fy = values[v + 13] ? -1 : 1;
      const a = cos * fx, b = sin * fx, c = -sin * fy, d = cos * fy;
      const e = values[v + 5], f = values[v + 6];
      const left = -values[v + 9], top = -values[v + 10];
      const right = left + values[v + 7], bottom = top + values[v + 8];
      const alpha = values[v + 14], r = values[v + 15], g = values[v + 16], bl = values[v + 17];
      let o = placed * 4 * FLOATS;
      const corner = function (x, y, u, w) {
        out[o] = a * x + c * y + e;
        out[o + 1] = b * x + d * y + f;
        out[o + 2] = u;
        out[o + 3] = w;
        out[o + 4] = r;
        out[o + 5] = g;
        out[o + 6] = bl;
        out[o + 7] = alpha;
        o += FLOATS;
      };
      corner(left, top, u0, v0);
      corner(right, top, u1, v0);
      corner(right, bottom, u1, v1);
      corner(left, bottom, u0, v1);
      ++placed;
    }
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, out.subarray(0, placed * 4 * FLOATS), gl.STREAM_DRAW);
    for (const each of runs) {
      gl.bindTexture(gl.TEXTURE_2D, each[0]);
      gl.drawElements(gl.TRIANGLES, each[2] * 6, gl.UNSIGNED_SHORT, each[1] * 12);
    }
    this.batches = runs.length;
    return missing;
  };

  // --- The 2D canvas, where WebGL is missing. ---
  function CanvasPainter(context) {
    this.context = context;
  }
  CanvasPainter.prototype.upload = function (bitmap) {
    return bitmap;
  };
  CanvasPainter.prototype.release = function (bitmap) {
    bitmap.close();
  };
  // Multiplies a sprite by a colour once, then keeps the result with its sheet.
  CanvasPainter.prototype.tint = function (sheet, sx, sy, sw, sh, r, g, b) {
    const key = sx + ":" + sy + ":" + sw + ":" + sh + ":" + r + ":" + g + ":" + b;
    let made = sheet.tinted.get(key);
    if (!made) {
      const w = Math.max(1, Math.round(sw)), h = Math.max(1, Math.round(sh));
      made = new OffscreenCanvas(w, h);
      const c = made.getContext("2d");
      c.drawImage(sheet.texture, sx, sy, sw, sh, 0, 0, w, h);
      c.globalCompositeOperation = "multiply";
      c.fillStyle = "rgb(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + ")";
      c.fillRect(0, 0, w, h);
      c.globalCompositeOperation = "destination-in";
      c.drawImage(sheet.texture, sx, sy, sw, sh, 0, 0, w, h);
      sheet.tinted.set(key, made);
    }
    return made;
  };
  // `clear` is false when opaque sprites cover the whole screen.
  CanvasPainter.prototype.draw = function (canvas, values, count, slots, sheetOf, clear) {
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    if (clear) {
      c.fillStyle = "rgb(191,230,255)";
      c.fillRect(0, 0, canvas.width, canvas.height);
    }
    let missing = 0;
    let sheets = 0;
    let last = null;
    for (let i = 0; i < count; ++i) {
      const v = i * slots;
      const sheet = sheetOf(values[v]);
      if (!sheet) {
        ++missing;
        continue;
      }
      if (sheet !== last) {
        ++sheets;
        last = sheet;
      }
      let image = sheet.texture;
      // Rectangles count the sprites' own pixels; the sheet may hold fewer.
      let sx = values[v + 1] * sheet.scaleX, sy = values[v + 2] * sheet.scaleY;
      let sw = values[v + 3] * sheet.scaleX, sh = values[v + 4] * sheet.scaleY;
      const r = values[v + 15], g = values[v + 16], b = values[v + 17];
      if (r < 1 || g < 1 || b < 1) {
        image = this.tint(sheet, sx, sy, sw, sh, r, g, b);
        sw = image.width;
        sh = image.height;
        sx = 0;
        sy = 0;
      }
      const cos = Math.cos(values[v + 11]), sin = Math.sin(values[v + 11]);
      const fx = values[v + 12] ? -1 : 1, fy = values[v + 13] ? -1 : 1;
      c.globalAlpha = values[v + 14];
      c.setTransform(cos * fx, sin * fx, -sin * fy, cos * fy, values[v + 5], values[v + 6]);
      c.drawImage(image, sx, sy, sw, sh, -values[v + 9], -values[v + 10], values[v + 7], values[v + 8]);
    }
    this.batches = sheets;
    return missing;
  };

  // A GL that runs on the processor draws these layers slower than the 2D canvas's own
  // software path does (measured in tests/web/frame_table.mjs), so it is left for the 2D canvas.
  function hardwareGl() {
    const probe = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(1, 1) : null;
    const gl = probe && probe.getContext("webgl");
    if (!gl) {
      return false;
    }
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose) {
      lose.loseContext();
    }
    return !/swiftshader|llvmpipe|softpipe|software/i.test(renderer);
  }

  // WebGL on a GPU, else the 2D canvas; `choice` ("webgl" or "2d") is a measurement's.
  function makePainter(canvas, choice) {
    if (choice === "webgl" || (choice !== "2d" && hardwareGl())) {
      const options = { alpha: false, antialias: false, depth: false, stencil: false,
                        premultipliedAlpha: true, preserveDrawingBuffer: false };
      const gl = canvas.getContext("webgl", options);
      if (gl) {
        return new GlPainter(gl);
      }
    }
    return new CanvasPainter(canvas.getContext("2d", { alpha: false }));
  }

  // --- The sheets and their budget. ---
  // `page` is told what becomes of the frames: firstFrameShown() says the first is on screen,
  // and the page's sheetFailed(address) hears of a sheet that could not be read.
  function Sheets(canvas, page, choice) {
    this.canvas = canvas;
    this.page = page;
    this.choice = choice;
    this.painter = null;
    this.list = [];
    this.queue = [];  // sheets waiting to be read, by index
    this.readsNow = 0;
    this.missing = 0;
    this.complete = false;  // the last frame drew something, and every picture of it
    this.heldPixels = 0;
    this.tallestPx = 0;
    this.lastSweep = 0;
    this.stats = { reads: 0, letGo: 0, framesMissing: 0, backend: "none", batches: 0, drawn: 0,
                   held: 0, heldPixels: 0 };
    // Sheets a frame needed before anyone read them ahead (the first hundred), told to the page
    // once each: the report of every frame stays a handful of numbers.
    this.late = [];
    this.shownWhole = false;  // a whole frame has been on screen: frames missing pictures count
    const self = this;
    canvas.addEventListener("webglcontextlost", function (event) {
      event.preventDefault();
      self.lost();
    });
    canvas.addEventListener("webglcontextrestored", function () {
      self.painter.setUp();
    });
  }

  // The program's sheets, each one's scale across and down as served (`scales` holds them in
  // turn), the scale they are held at (one served larger is shrunk as it is decoded) and the
  // most rows of pixels its pictures can fill.
  Sheets.prototype.setPages = function (addresses, scales, held, tallestPx) {
    performance.mark("poppo-main");
    this.tallestPx = tallestPx;
    this.heldScale = held || 1;
    this.queue = [];
    this.list = addresses.map(function (address, index) {
      const servedX = scales[index * 2] || 1, servedY = scales[index * 2 + 1] || 1;
      return { address: address, state: "none", texture: null, width: 0, height: 0,
               servedX: servedX, servedY: servedY, scaleX: servedX, scaleY: servedY,
               lastDrawn: 0, aheadUntil: 0, kept: false, failures: 0, tinted: new Map() };
    });
  };

  // Read ahead of need, or because a frame needs it now; a `kept` one is held for the visit, and
  // one wanted `later` waits behind the others.
  Sheets.prototype.fetchPage = function (index, kept, later) {
    const sheet = this.list[index];
    if (!sheet) {
      return;
    }
    sheet.kept = sheet.kept || !!kept;
    sheet.aheadUntil = Math.max(sheet.aheadUntil, performance.now() + AHEAD_MS);
    if (sheet.state === "queued" && !later) {
      sheet.later = false;
      this.queue.splice(this.queue.indexOf(index), 1);
      this.queue.unshift(index);
    }
    if (sheet.state !== "none") {
      return;
    }
    sheet.state = "queued";
    sheet.later = !!later;
    if (later) {
      this.queue.push(index);
    } else {
      this.queue.unshift(index);
    }
    this.readNext();
  };

  Sheets.prototype.readNext = function () {
    while (this.queue.length) {
      const sheet = this.list[this.queue[0]];
      if (this.readsNow >= (sheet.later ? MAX_READS_FOR_LATER : MAX_READS)) {
        return;
      }
      const index = this.queue.shift();
      if (sheet.state === "queued") {
        this.read(index);
      }
    }
  };

  Sheets.prototype.read = function (index) {
    const sheet = this.list[index];
    sheet.state = "reading";
    ++this.stats.reads;
    ++this.readsNow;
    const self = this;
    const gl = this.ensurePainter() instanceof GlPainter;
    fetchOk(sheet.address)
      .then(function (response) { return response.blob(); })
      .then(function (blob) {
        // Decoded off the main thread; WebGL takes the colours already multiplied by alpha.
        return createImageBitmap(blob, { premultiplyAlpha: gl ? "premultiply" : "default" });
      })
      .then(function (bitmap) {
        const shrink = self.heldScale / sheet.servedY;
        sheet.scaleX = sheet.servedX;
        sheet.scaleY = sheet.servedY;
        if (shrink > 0.99 || sheet.state !== "reading") {
          return bitmap;
        }
        const width = Math.max(1, Math.round(bitmap.width * shrink));
        const height = Math.max(1, Math.round(bitmap.height * shrink));
        sheet.scaleX *= width / bitmap.width;
        sheet.scaleY *= height / bitmap.height;
        return createImageBitmap(bitmap, { resizeWidth: width, resizeHeight: height, resizeQuality: "high",
                                           premultiplyAlpha: gl ? "premultiply" : "default" })
          .finally(function () { bitmap.close(); });
      })
      .then(function (bitmap) {
        if (sheet.state !== "reading") {
          bitmap.close();
          return;
        }
        sheet.width = bitmap.width;
        sheet.height = bitmap.height;
        sheet.texture = self.painter.upload(bitmap);
        if (gl) {
          bitmap.close();  // the texture holds it now
        }
        sheet.state = "ready";
        sheet.failures = 0;
        sheet.lastDrawn = performance.now();
        self.heldPixels += sheet.width * sheet.height;
        self.sweep(performance.now(), true);
      })
      .catch(function (error) {
        if (!sheet.failures) {
          console.warn("poppo: cannot load " + sheet.address + " (" + error.message + ")");
        }
        sheet.state = "failed";
        self.page.sheetFailed(sheet.address);
        // Offline, a sheet the copy lacks stays missing for a while; it is asked for less often.
        setTimeout(function () {
          if (sheet.state === "failed") {
            sheet.state = "none";
          }
        }, Math.min(RETRY_LIMIT_MS, RETRY_MS * Math.pow(2, sheet.failures++)));
      })
      .then(function () {
        --self.readsNow;
        self.readNext();
      });
  };

  Sheets.prototype.letGo = function (sheet) {
    if (sheet.state === "ready") {
      this.painter.release(sheet.texture);
      this.heldPixels -= sheet.width * sheet.height;
      ++this.stats.letGo;
    }
    sheet.tinted.forEach(function (made) { made.width = 0; });
    sheet.tinted.clear();
    sheet.texture = null;
    sheet.state = "none";
  };

  // Lets go of sheets idle too long, and of the least recently drawn while over the budget.
  Sheets.prototype.sweep = function (now, overBudgetOnly) {
    const candidates = [];
    for (const sheet of this.list) {
      if (sheet.state !== "ready" || sheet.kept || now - sheet.lastDrawn < IN_USE_MS ||
          now < sheet.aheadUntil) {
        continue;
      }
      const idle = sheet.width * sheet.height < SMALL_PIXELS ? SMALL_IDLE_MS : IDLE_MS;
      if (!overBudgetOnly && now - sheet.lastDrawn > idle) {
        this.letGo(sheet);
      } else {
        candidates.push(sheet);
      }
    }
    if (this.heldPixels > BUDGET_PIXELS) {
      candidates.sort(function (x, y) { return x.lastDrawn - y.lastDrawn; });
      for (const sheet of candidates) {
        if (this.heldPixels <= BUDGET_PIXELS) {
          break;
        }
        this.letGo(sheet);
      }
    }
  };

  Sheets.prototype.lost = function () {
    for (const sheet of this.list) {
      if (sheet.state === "ready") {
        this.heldPixels -= sheet.width * sheet.height;
      }
      sheet.texture = null;
      sheet.state = "none";
    }
  };

  Sheets.prototype.ensurePainter = function () {
    if (!this.painter) {
      this.painter = makePainter(this.canvas, this.choice);
      this.stats.backend = this.painter instanceof GlPainter ? "webgl" : "2d";
    }
    return this.painter;
  };

  Sheets.prototype.draw = function (values, count, slots, clear) {
    const painter = this.ensurePainter();
    const now = performance.now();
    const self = this;
    let waiting = 0;  // sprites whose sheet is still to come; one that could not be read is left out
    const sheetOf = function (index) {
      const sheet = self.list[index];
      if (!sheet) {
        return null;
      }
      if (sheet.state !== "ready") {
        if (sheet.state === "none" && self.late.length < 100) {
          self.late.push(sheet.address);
          if (self.page.sheetLate) {
            self.page.sheetLate(sheet.address);
          }
        }
        self.fetchPage(index);
        waiting += sheet.state === "failed" ? 0 : 1;
        return null;
      }
      sheet.lastDrawn = now;
      sheet.aheadUntil = 0;  // it has had its first frame; being drawn keeps it now
      return sheet;
    };
    // Pictures hidden behind others were left out: a hiding picture whose sheet is not here
    // leaves a hole, which the clearing fills with the background rather than the last frame.
    let whole = true;
    for (let i = 0; i < count && whole; ++i) {
      const sheet = this.list[values[i * slots]];
      whole = !!sheet && sheet.state === "ready";
    }
    const missing = painter.draw(this.canvas, values, count, slots, sheetOf, clear || !whole);
    this.stats.batches = painter.batches;
    this.stats.drawn += 1;
    this.missing = missing;
    // As whole as it will get: offline, a sheet the copy lacks does not hold up the start.
    this.complete = count > 0 && waiting === 0;
    if (missing > 0 && this.shownWhole) {
      ++this.stats.framesMissing;
    }
    if (now - this.lastSweep > 1000) {
      this.lastSweep = now;
      this.sweep(now, false);
    }
  };

  Sheets.prototype.resize = function (width, height) {
    this.canvas.width = width;
    this.canvas.height = height;
  };

  Sheets.prototype.report = function () {
    this.stats.held = this.held();
    this.stats.heldPixels = this.heldPixels;
    return { missing: this.missing, complete: this.complete, reading: this.reading(),
             stats: this.stats };
  };

  Sheets.prototype.reading = function () {
    return this.list.some(function (sheet) { return sheet.state === "reading" || sheet.state === "queued"; });
  };

  Sheets.prototype.held = function () {
    return this.list.filter(function (sheet) { return sheet.state === "ready"; }).length;
  };

  // --- In the drawing worker: the page's messages, one frame at a time. ---
  if (inWorker) {
    let sheets = null;
    self.onmessage = function (event) {
      const message = event.data;
      if (message.type === "start") {
        sheets = new Sheets(message.canvas, {
          sheetFailed: function (address) { self.postMessage({ type: "failed", address: address }); },
          sheetLate: function (address) { self.postMessage({ type: "late", address: address }); },
        }, message.choice);
        sheets.ensurePainter();
      } else if (message.type === "pages") {
        sheets.setPages(message.addresses, message.scales, message.held, message.tallestPx);
      } else if (message.type === "fetch") {
        sheets.fetchPage(message.index, message.kept, message.later);
      } else if (message.type === "size") {
        sheets.resize(message.width, message.height);
      } else if (message.type === "shown") {
        sheets.shownWhole = true;
      } else if (message.type === "draw") {
        sheets.draw(message.values, message.count, message.slots, message.clear);
        self.postMessage(Object.assign({ type: "drawn" }, sheets.report()));
      }
    };
    return;
  }

  // --- On the page: the painter the program talks to, drawing in a worker where it can. ---
  // `page` hears firstFrameDrawn() once a whole frame is on screen after presented is set, and
  // sheetFailed(address).
  function Painter(canvas, page) {
    this.page = page;
    this.canvas = canvas;
    this.tallestPx = 0;
    this.width = canvas.width;
    this.height = canvas.height;
    this.afterFirstFrame = [];
    this.complete = false;
    this.missing = 0;
    this.readingNow = false;
    this.stats = { backend: "none", late: [] };
    this.late = [];
    this.worker = null;
    this.local = null;
    this.waiting = false;  // a frame is with the worker
    this.next = null;      // the latest frame asked for meanwhile
  }

  // Hands the canvas to a drawing worker at `script`, else keeps drawing here; `choice` is a
  // measurement's ("webgl" or "2d").
  Painter.prototype.start = function (script, choice) {
    const self = this;
    if (script && window.Worker && window.OffscreenCanvas && this.canvas.transferControlToOffscreen) {
      try {
        const worker = new Worker(script);
        const offscreen = this.canvas.transferControlToOffscreen();
        worker.postMessage({ type: "start", canvas: offscreen, choice: choice }, [offscreen]);
        worker.onmessage = function (event) { self.heard(event.data); };
        worker.onerror = function (event) {
          console.warn("poppo: the drawing worker failed (" + event.message + ")");
        };
        this.worker = worker;
        this.stats.backend = "worker";
        return;
      } catch (error) {
        console.warn("poppo: drawing on the page (" + error.message + ")");
      }
    }
    this.local = new Sheets(this.canvas, this.page, choice);
  };

  Painter.prototype.heard = function (message) {
    if (message.type === "failed") {
      this.page.sheetFailed(message.address);
      return;
    }
    if (message.type === "late") {
      this.late.push(message.address);
      return;
    }
    this.complete = message.complete;
    this.missing = message.missing;
    this.readingNow = message.reading;
    this.stats = message.stats;
    this.stats.backend = "worker " + message.stats.backend;
    this.stats.late = this.late;
    this.waiting = false;
    this.shown();
    if (this.next) {
      const frame = this.next;
      this.next = null;
      this.send(frame);
    }
  };

  Painter.prototype.tell = function (message) {
    if (this.worker) {
      this.worker.postMessage(message);
    }
  };

  Painter.prototype.setPages = function (addresses, scales, held, tallestPx) {
    performance.mark("poppo-main");
    this.tallestPx = tallestPx;
    if (this.local) {
      this.local.setPages(addresses, scales, held, tallestPx);
    }
    this.tell({ type: "pages", addresses: addresses, scales: scales, held: held, tallestPx: tallestPx });
  };

  Painter.prototype.fetchPage = function (index, kept, later) {
    if (this.local) {
      this.local.fetchPage(index, kept, later);
    }
    this.tell({ type: "fetch", index: index, kept: !!kept, later: !!later });
  };

  Painter.prototype.fetchAfterFirstFrame = function (index, kept) {
    if (this.page.firstFrameMs !== null) {
      this.fetchPage(index, kept, true);
    } else {
      this.afterFirstFrame.push([index, kept]);
    }
  };

  Painter.prototype.firstFrameShown = function () {
    const self = this;
    this.afterFirstFrame.forEach(function (each) { self.fetchPage(each[0], each[1], true); });
    this.afterFirstFrame = [];
    if (this.local) {
      this.local.shownWhole = true;
    }
    this.tell({ type: "shown" });
  };

  // The drawing buffer's size in pixels; the canvas keeps filling its box.
  Painter.prototype.resize = function (width, height) {
    this.width = width;
    this.height = height;
    if (this.local) {
      this.local.resize(width, height);
    }
    this.tell({ type: "size", width: width, height: height });
  };

  Painter.prototype.send = function (frame) {
    this.waiting = true;
    this.worker.postMessage(frame, [frame.values.buffer]);
  };

  // `values` is a view of the program's memory: copied, as it changes by the next frame.
  Painter.prototype.draw = function (values, count, slots, clear) {
    if (this.local) {
      this.local.draw(values, count, slots, clear);
      this.complete = this.local.complete;
      this.missing = this.local.missing;
      this.stats = this.local.report().stats;
      this.stats.late = this.local.late;
      this.shown();
      return;
    }
    const frame = { type: "draw", values: values.slice(0, count * slots), count: count, slots: slots,
                    clear: clear };
    // One frame with the worker at a time: a slow draw skips frames rather than queueing them.
    if (this.waiting) {
      this.next = frame;
    } else {
      this.send(frame);
    }
  };

  Painter.prototype.shown = function () {
    if (this.complete && this.page.firstFrameMs === null && this.page.presented) {
      this.page.firstFrameDrawn();
    }
  };

  Painter.prototype.reading = function () {
    return this.local ? this.local.reading() : this.readingNow;
  };

  window.poppoDraw = { Painter: Painter };
})();
