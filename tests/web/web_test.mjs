// The browser build in Debian's Chromium, headless, served as a static host would serve it.
//  - On a phone and a tablet, by touch: the title's start button, sound on with the first
//    touch, the ride with its hearts, the lever, a pause while hidden and while upright, hearts
//    kept across a reload, the offline copy fetched once the ride has settled, an offline start,
//    a console without errors, and the bytes and frame rate that took.
//  - One tab plays: a second shows the "already open" notice and touches no save until the
//    first closes.
//  - Saves the browser refuses (no quota, no answer, no IndexedDB) are tried again and said.
//  - An update served between two launches is used whole from the launch after.
//  - A start that fails shows why with a button to try again.
//  - Test switches in the address keep off the child's save.
//  - After a short first visit, an offline start says what it lacks and draws what it has.
//  - The painter's sheets, in node first (sheets_test.mjs): what it holds and lets go.
//   node tests/web/web_test.mjs [--build build/web] [--shots DIR] [--only sheets,phone,tablet,tabs,...]
import { existsSync, mkdirSync, readFileSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { makeFlatBuild } from "./other_build.mjs";
import { checkSheets } from "./sheets_test.mjs";
import { bytesSince, startServer, stopServer } from "./web_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const buildDir = path.resolve(option("--build", path.join(repo, "build", "web")));
const siteDir = path.join(buildDir, "site");
const shotsDir = path.resolve(option("--shots", path.join(buildDir, "screenshots")));
const chromiumPath = process.env.POPPO_CHROMIUM || "/usr/bin/chromium";

// Budgets of a first visit, counted at the server.
const FIRST_FRAME_BYTES = 1000000;
const OFFLINE_COPY_BYTES = 6000000;
// Below this the ride is not a ride; software rendering on a busy machine stays well above it.
const LEAST_FRAMES_PER_SECOND = 20;
const BACKGROUND = [191, 230, 255];
const MAGENTA = [255, 0, 255];

const devices = [
  { name: "phone", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    locale: "en-GB", panel: "mascon_e" },
  { name: "tablet", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    locale: "ja-JP", panel: "mascon_j" },
];
const phone = devices[0];

let failures = 0;
function check(condition, what) {
  if (condition) {
    console.log("  ok   " + what);
  } else {
    console.log("  FAIL " + what);
    ++failures;
  }
  return condition;
}

// The build packages the site; one older than the program would test another build.
if (!existsSync(path.join(siteDir, "index.html")) ||
    statSync(path.join(siteDir, "index.html")).mtimeMs < statSync(path.join(buildDir, "poppo.wasm")).mtimeMs) {
  console.log("web test: " + siteDir + " is missing or older than the program; build with: cmake --build --preset web");
  process.exit(1);
}
const build = JSON.parse(/<script id="poppo-build" type="application\/json">(.*?)<\/script>/
  .exec(readFileSync(path.join(siteDir, "index.html"), "utf8"))[1]);
// Every file the offline copy holds, as the worker names them.
function everyFile() {
  return JSON.parse(/^const BUILD = (.*);$/m.exec(readFileSync(path.join(siteDir, "sw.js"), "utf8"))[1]).rest
    .concat(build.core);
}

// The game's dump; null until the program is there.
async function dump(page) {
  return JSON.parse(await page.evaluate(() => (typeof Module !== "undefined" && Module.ccall && window.poppoPage.firstFrameMs !== null
    ? Module.ccall("poppo_dump_json", "string", [], []) : "null")));
}

// Reads the page without handing it a user gesture (page.evaluate would).
async function quietly(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate",
    { expression, returnByValue: true, userGesture: false, awaitPromise: true });
  if (exceptionDetails) {
    throw new Error(expression + ": " + exceptionDetails.text);
  }
  return result.value;
}

function withComponent(state, name) {
  return state.objects.filter((o) => o.components && o.components[name]);
}

function component(state, name) {
  const found = withComponent(state, name);
  return found.length ? found[0].components[name] : null;
}

// Where a world position shows on the page, in CSS pixels from the top left.
async function toPage(page, world) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const perUnit = height / 10;
  return { x: width / 2 + world[0] * perUnit, y: height / 2 - world[1] * perUnit };
}

async function waitFor(page, what, test, seconds = 15) {
  const until = Date.now() + seconds * 1000;
  let state = null;
  while (Date.now() < until) {
    state = await dump(page);
    if (state && test(state)) {
      check(true, what);
      return state;
    }
    await page.waitForTimeout(100);
  }
  check(false, what + " (timed out)");
  if (process.env.POPPO_WEB_DEBUG) console.log(JSON.stringify({ save: state.save_store, prefs: state.preferences, log: state.log_tail.slice(-15) }, null, 1));
  return state;
}

// Polls `test` in the page (a promise it returns is awaited) until it holds.
async function waitInPage(page, what, test, argument, seconds = 15) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (await page.evaluate(test, argument).catch(() => false)) {
      return check(true, what);
    }
    await page.waitForTimeout(100);
  }
  return check(false, what + " (timed out)");
}

async function waitForFirstFrame(page, seconds = 30) {
  await page.waitForFunction(() => window.poppoPage && window.poppoPage.firstFrameMs !== null, null, { timeout: seconds * 1000 });
  return page.evaluate(() => window.poppoPage.firstFrameMs);
}

async function tapObject(page, object) {
  const at = await toPage(page, object.position);
  await page.touchscreen.tap(at.x, at.y);
}

// A finger put down, moved and lifted again, through the browser's own touch events.
async function drag(cdp, from, to, steps = 12) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 30));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// From the title to the ride: returns the first dump in MainScene with the hearts shown.
async function startRide(page, hearts) {
  const title = await waitFor(page, "the title shows", (s) => s.scene === "TitleScene" && s.objects.some((o) => o.name === "StartBtn"));
  const start = title.objects.find((o) => o.name === "StartBtn");
  await tapObject(page, start);
  return waitFor(page, "the ride shows " + hearts + " hearts", (s) => {
    const ledger = component(s, "heart_controller_Script");
    return s.scene === "MainScene" && ledger && ledger.heart === hearts &&
      s.objects.some((o) => o.components.TextLabel && o.components.TextLabel.text === String(hearts));
  });
}

// From the title through the gear, the menu's settings entry and the gate to the parents'
// page: returns the notes it shows.
async function parentsNotes(page) {
  const find = (s, name) => s.objects.find((o) => o.name === name);
  const tapName = async (name, what) => {
    const s = await waitFor(page, what, (d) => find(d, name) !== undefined);
    await page.waitForTimeout(600);  // popups grow in before they take taps
    await tapObject(page, find(await dump(page), name));
    return s;
  };
  const title = await dump(page);
  await tapObject(page, title.objects.find((o) => o.tags.includes("gear_btn")));
  await tapName("setting_btn", "the support menu opens");
  const gate = await waitFor(page, "the gate asks a grown-up", (s) => component(s, "MIRABO_Gate_Script") !== null);
  await page.waitForTimeout(600);
  for (const digit of String(component(gate, "MIRABO_Gate_Script").right_answer)) {
    await tapObject(page, find(await dump(page), "key_" + digit));
    await page.waitForTimeout(150);
  }
  const ok = find(await dump(page), "key_ok");
  if (ok) {
    await tapObject(page, ok);
  }
  const opened = await waitFor(page, "the parents' page opens", (s) => component(s, "Parents_notes_Script") !== null);
  return component(opened, "Parents_notes_Script").notes;
}

// The title's sign that saves are not kept, as the dump shows it.
function savesSign(state) {
  const sign = component(state, "Saves_sign_Script");
  return sign ? sign.shown : null;
}

async function soundState(page) {
  return page.evaluate(() => (window.poppoPage.audio.context ? window.poppoPage.audio.context.state : "none"));
}

// Headless Chromium never hides a page by itself: the document says it is hidden, and tells.
async function setHidden(page, hidden) {
  await page.evaluate((on) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => on });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (on ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function persisted(page, seconds = 10) {
  await page.waitForFunction(() => {
    const s = window.poppoPage.storage;
    return s.asked > 0 && s.done >= s.asked && !s.busy;
  }, null, { timeout: seconds * 1000 });
}

// The save file of the store `database` as the page's IndexedDB holds it; null when it has none.
async function storedSave(page, database) {
  return page.evaluate((name) => new Promise((resolve) => {
    const request = indexedDB.open(name);
    request.onerror = () => resolve(null);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) {
        db.close();
        resolve(null);
        return;
      }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/save.json");
      get.onsuccess = () => {
        db.close();
        resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
      };
      get.onerror = () => resolve(null);
    };
  }), database);
}

// The rows the pictures can fill: the camera's ten units at the pixels a unit of the sheets as
// held, which is as the smallest served (the others are shrunk to it).
const sheetRows = (() => {
  const manifest = JSON.parse(readFileSync(path.join(buildDir, "assets", "manifest.json"), "utf8"));
  const down = Math.min(1, ...(manifest.atlas_scales || []).map((scale) => scale[1]));
  return manifest.pixels_per_unit * 10 * down;
})();

// The buffer the page draws into: the device's pixels, at most two a CSS pixel and at most the
// rows the pictures hold (never fewer than the CSS pixels).
function expectedCanvas(cssW, cssH, ratio) {
  const used = Math.min(ratio, 2, Math.max(1, sheetRows / cssH));
  return { w: Math.round(cssW * used), h: Math.round(cssH * used) };
}

// Counts pixels of a screenshot by a rule run in the browser: `rule` gets [r, g, b] and says
// what the pixel is ("background", or any other name).
async function sortPixels(browser, shot, rule) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ([png, source]) => {
      const sort = new Function("return " + source)();
      const image = await createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const c = canvas.getContext("2d");
      c.drawImage(image, 0, 0);
      const data = c.getImageData(0, 0, image.width, image.height).data;
      const counts = {};
      for (let i = 0; i < data.length; i += 4) {
        const kind = sort([data[i], data[i + 1], data[i + 2]]);
        counts[kind] = (counts[kind] || 0) + 1;
      }
      counts.total = data.length / 4;
      return counts;
    }, [shot.toString("base64"), rule.toString()]);
  } finally {
    await page.close();
  }
}

// The flat build's sheets are magenta: its pictures show magenta, or at their edges and fades
// magenta mixed with the background (however dimmed or tinted, green stays nought). Anything
// else is a picture of a real build.
function flatOrNot([r, g, b]) {
  const near = (a, z) => Math.abs(a - z) <= 6;
  if (near(r, 191) && near(g, 230) && near(b, 255)) return "background";
  if (g <= 6 && b >= 200) return "magenta";
  const cover = 1 - g / 230;  // the share of magenta in a mix with the background
  if (cover > 0.02 && r >= 191 * (1 - cover) - 8 && b >= 255 * (1 - cover) - 8 &&
      r <= 191 * (1 - cover) + 255 * cover + 8 && b <= 255 * (1 - cover) + 255 * cover + 8) return "mix";
  return "picture";
}

async function runDevice(browser, server, base, device) {
  console.log(device.name + " " + device.viewport.width + "x" + device.viewport.height + " @" + device.deviceScaleFactor);
  const { name, panel, ...shape } = device;
  const context = await browser.newContext(shape);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);

  const figures = { device: name };
  // The language comes from the browser's own. Until the first touch the page is read without
  // a gesture, which would unlock sound by itself.
  const visitFrom = server.requests.length;
  await page.goto(base + "?dump&date=2027-01-01");
  const until = Date.now() + 30000;
  while (Date.now() < until && await quietly(cdp, "!window.poppoPage || window.poppoPage.firstFrameMs === null")) {
    await new Promise((r) => setTimeout(r, 50));
  }
  figures.firstFrameMs = Math.round(await quietly(cdp, "window.poppoPage.firstFrameMs"));
  const firstFrameAt = await quietly(cdp, "performance.timeOrigin + window.poppoPage.firstFrameMs");
  figures.bytesBeforeFirstFrame = bytesSince(server, visitFrom, firstFrameAt);
  check(figures.bytesBeforeFirstFrame <= FIRST_FRAME_BYTES,
        "the first frame needs at most " + FIRST_FRAME_BYTES + " bytes at the server (" + figures.bytesBeforeFirstFrame + ")");
  // Browsers keep sound off until a touch: made at the start, it waits, locked, for the start
  // button's tap.
  const soundBefore = await quietly(cdp, "[poppoPage.audio.context && poppoPage.audio.context.state, poppoPage.audio.started]");
  const canvas = await page.evaluate(() => ({ w: window.poppoPage.canvas.width, h: window.poppoPage.canvas.height,
                                              cssW: innerWidth, cssH: innerHeight, ratio: devicePixelRatio }));
  const wanted = expectedCanvas(canvas.cssW, canvas.cssH, canvas.ratio);
  check(canvas.w === wanted.w && canvas.h === wanted.h,
        "the drawing buffer is as sharp as the eye and the pictures can use (" + canvas.w + "x" + canvas.h + ")");

  let ride = await startRide(page, 8);
  const rideShownAt = await page.evaluate(() => performance.now());
  const soundAfter = await soundState(page);
  check(soundBefore[0] === "suspended" && soundBefore[1] === 0 && soundAfter === "running",
        "sound is on after the first touch, not before (" + soundBefore[0] + ", " + soundBefore[1] + " played -> " + soundAfter + ")");
  // However many loud sounds meet, the page's chain holds the mix under -1 dBFS (its first
  // tenth of a second apart, while the compressor takes hold).
  const mixPeak = await page.evaluate(async () => {
    const offline = new OfflineAudioContext(1, 44100, 44100);
    const into = window.poppoPage.audio.limit(offline);
    for (let i = 0; i < 12; ++i) {
      const tone = offline.createOscillator();
      tone.frequency.value = 200 + 37 * i;
      tone.connect(into);
      tone.start();
    }
    const samples = (await offline.startRendering()).getChannelData(0);
    let peak = 0;
    for (let i = 4410; i < samples.length; ++i) {
      peak = Math.max(peak, Math.abs(samples[i]));
    }
    return peak;
  });
  check(mixPeak > 0.5 && mixPeak <= 0.891,
        "twelve loud sounds together stay under -1 dBFS (peak " + mixPeak.toFixed(3) + ")");
  // A sound under the ceiling comes through as on the desktop: 3 dB down, nothing more.
  const quietPeak = await page.evaluate(async () => {
    const offline = new OfflineAudioContext(1, 44100, 44100);
    const tone = offline.createOscillator();
    const level = offline.createGain();
    level.gain.value = 0.5;
    tone.connect(level);
    level.connect(window.poppoPage.audio.limit(offline));
    tone.start();
    const samples = (await offline.startRendering()).getChannelData(0);
    let peak = 0;
    for (let i = 4410; i < samples.length; ++i) {
      peak = Math.max(peak, Math.abs(samples[i]));
    }
    return peak;
  });
  check(Math.abs(quietPeak - 0.354) < 0.02,
        "a sound under the ceiling is only 3 dB down (peak " + quietPeak.toFixed(3) + ")");
  // Decoded clips not played for a while are let go when the next sound starts, but not one
  // still playing; a clip let go is read again when next played.
  const idle = await page.evaluate(async () => {
    const audio = window.poppoPage.audio;
    const held = () => [...audio.clips.keys()].filter((address) => audio.clips.get(address).buffer);
    // Three clips of the build, played almost silent, so some are held and not playing.
    const sounds = Object.values(window.poppoPage.manifest.sounds).slice(0, 3).map((name) => "assets/" + name);
    sounds.forEach((address, i) => audio.play(-10 - i, address, false, 0.001));
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const before = held();
    const [trigger, idleOne] = sounds.filter((address) => before.includes(address));
    if (!idleOne) {
      return { before: before.length };
    }
    // Made idle in moments; the game's own next sound may sweep first, or the one played here.
    const wasIdle = audio.idleMs;
    audio.idleMs = 200;
    audio.lastSweep = 0;
    await new Promise((resolve) => setTimeout(resolve, 400));
    const playing = [...audio.voices.values()].filter((voice) => !voice.ended).map((voice) => voice.address)
      .filter((address) => address !== idleOne && before.includes(address));
    audio.play(-1, trigger, false, 0.001);
    const after = held();
    audio.idleMs = wasIdle;
    audio.play(-2, idleOne, false, 0.001);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return { before: before.length, after: after.length, idleOneKept: after.includes(idleOne),
             playing: playing.length, playingKept: playing.every((address) => after.includes(address)),
             readAgain: !!(audio.clips.get(idleOne) && audio.clips.get(idleOne).buffer) };
  });
  check(idle.before > 2 && idle.after < idle.before && !idle.idleOneKept && idle.playingKept && idle.readAgain,
        "idle sounds are let go and read again when played (" + idle.before + " clips held, " + idle.after +
        " after a sweep; the " + idle.playing + " playing kept: " + idle.playingKept + ", read again: " +
        idle.readAgain + ")");
  check(ride.save_store.heartCount === 8, "8 hearts on the first launch, saved");
  check(ride.objects.some((o) => (o.template || "").endsWith(panel)), "the driving panel speaks " + device.locale);
  ride = await waitFor(page, "the ride runs", (s) => component(s, "GameControllerScript").speed_densha > 2);
  const layer = (s) => s.objects.find((o) => o.tags.includes("bg00_1"));
  const before = layer(ride).position[0];
  await page.waitForTimeout(500);
  const later = await dump(page);
  check(layer(later).position[0] !== before, "the scenery slides past");
  // The page tells the game its canvas pixels a CSS pixel, and the "+" button (a unit across at
  // its own size) grows to at least 48 CSS pixels.
  const plus = later.objects.find((o) => o.name === "Heart_plus_Btn");
  const plusCss = plus.components.ScreenAnchor.grow * canvas.cssH / 10;
  check(Math.abs(later.pixel_ratio - canvas.h / canvas.cssH) < 0.01 && plusCss >= 47.9,
        "the game knows the page's pixel ratio (" + later.pixel_ratio.toFixed(2) + ") and the + button is " +
        plusCss.toFixed(1) + " CSS pixels across");
  mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, name + "-ride.png") });

  // The day's hearts popup takes every tap while it is open; its × closes it.
  const closer = withComponent(later, "PopUp_close_Script")[0];
  if (check(closer !== undefined, "the hearts popup has its close button")) {
    await tapObject(page, closer);
    await waitFor(page, "the popup closes", (s) => withComponent(s, "PopUp_close_Script").length === 0);
  }

  // The lever: the mode button, then a finger dragged down on the right-hand side.
  const modeButton = withComponent(later, "MasconBtnScript")[0];
  await tapObject(page, modeButton);
  await waitFor(page, "master-controller mode stops the train", (s) => {
    const c = component(s, "GameControllerScript");
    return c.mascon_mode === 1 && c.speed_densha === 0;
  });
  const lever = (s) => s.objects.find((o) => o.components.TapScript);
  const raised = lever(await dump(page)).position[1];
  const { width, height } = device.viewport;
  await drag(cdp, { x: width * 0.9, y: height * 0.35 }, { x: width * 0.9, y: height * 0.75 });
  const driven = await waitFor(page, "the lever powers the train", (s) => component(s, "GameControllerScript").speed_densha > 0);
  check(lever(driven).position[1] < raised, "the lever went down with the finger (" + raised.toFixed(2) + " -> " + lever(driven).position[1].toFixed(2) + ")");
  await page.screenshot({ path: path.join(shotsDir, name + "-lever.png") });

  // A page put in the background stops the ride and its sound, and goes on when shown again.
  await setHidden(page, true);
  const paused = layer(await dump(page)).position[0];
  await page.waitForTimeout(500);
  const stillPaused = layer(await dump(page)).position[0];
  check(stillPaused === paused && (await soundState(page)) === "suspended",
        "hidden, the ride and its sound pause");
  await setHidden(page, false);
  await page.waitForTimeout(500);
  check(layer(await dump(page)).position[0] !== stillPaused && (await soundState(page)) === "running",
        "shown again, the ride and its sound go on");

  // What a frame of the ride costs, averaged over two seconds, and how many reach the screen.
  await page.evaluate(() => { window.poppoPage.cost = { frames: 0, stepMs: 0, renderMs: 0 }; });
  const drawnBefore = await page.evaluate(() => window.poppoPage.canvas.stats.drawn);
  await page.waitForTimeout(2000);
  const cost = await page.evaluate(() => window.poppoPage.cost);
  const drawn = (await page.evaluate(() => window.poppoPage.canvas.stats.drawn)) - drawnBefore;
  figures.framesPerSecond = drawn / 2;
  figures.stepMs = +(cost.stepMs / cost.frames).toFixed(3);
  figures.renderMs = +(cost.renderMs / cost.frames).toFixed(3);
  figures.drawnWith = await page.evaluate(() => window.poppoPage.canvas.stats.backend);
  check(figures.framesPerSecond >= LEAST_FRAMES_PER_SECOND,
        "the ride draws at least " + LEAST_FRAMES_PER_SECOND + " frames a second (" + figures.framesPerSecond + ")");

  // Every landscape shape from 4:3 to 20:9 fills the page.
  for (const [w, h] of [[800, 600], [960, 540], [844, 390], [900, 405]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(150);
    const fit = await page.evaluate(() => ({ w: window.poppoPage.canvas.width, h: window.poppoPage.canvas.height, ratio: devicePixelRatio,
                                             turn: getComputedStyle(document.getElementById("turn")).display }));
    const want = expectedCanvas(w, h, fit.ratio);
    check(fit.w === want.w && fit.h === want.h && fit.turn === "none",
          "a " + (w / h).toFixed(2) + ":1 page is filled (" + fit.w + "x" + fit.h + ")");
  }
  // Upright, a picture asks to turn the phone, and the ride and its sound wait behind it.
  await page.setViewportSize({ width: device.viewport.height, height: device.viewport.width });
  await page.waitForTimeout(300);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display) === "flex",
        "upright, the page asks to be turned");
  const uprightAt = layer(await dump(page)).position[0];
  await page.waitForTimeout(500);
  check(layer(await dump(page)).position[0] === uprightAt && (await soundState(page)) === "suspended",
        "upright, the ride and its sound pause");
  await page.screenshot({ path: path.join(shotsDir, name + "-upright.png") });
  await page.setViewportSize(device.viewport);
  await page.waitForTimeout(500);
  check(layer(await dump(page)).position[0] !== uprightAt && (await soundState(page)) === "running",
        "turned back, the ride and its sound go on");

  // The rest of the offline copy comes once the ride has settled, each file once.
  const copied = await waitInPage(page, "the offline copy is said to be complete",
                                  () => window.poppoPage.offline.ready, null, 90);
  if (copied) {
    const held = await page.evaluate(() => caches.open("poppo-" + window.poppoPage.build.id)
      .then((cache) => cache.keys()).then((keys) => keys.length));
    check(held === everyFile().length, "and is: the cache holds every file of the build (" + held + " of " + everyFile().length + ")");
    const filledFrom = await page.evaluate(() => window.poppoPage.offline.filledFrom);
    check(filledFrom - rideShownAt >= 10000,
          "it was fetched once the ride had settled (" + Math.round((filledFrom - rideShownAt) / 1000) + " s into the ride)");
    figures.offlineCopyBytes = bytesSince(server, visitFrom);
    check(figures.offlineCopyBytes <= OFFLINE_COPY_BYTES,
          "the whole first visit with its offline copy is at most " + OFFLINE_COPY_BYTES + " bytes at the server (" + figures.offlineCopyBytes + ")");
    const sent = new Map();
    for (const answer of server.requests.slice(visitFrom)) {
      if (answer.status === 200) {
        sent.set(answer.path, (sent.get(answer.path) || 0) + 1);
      }
    }
    const twice = [...sent].filter(([, times]) => times > 1).map(([file]) => file);
    check(twice.length === 0, "nothing of the first visit is sent twice" + (twice.length ? ": " + twice.join(", ") : ""));
  }

  // The next day's launch adds 5 to the count kept in IndexedDB (8, or more when a tap on the
  // way won a heart); a lost save would start again from 8.
  await persisted(page);
  const kept = (await dump(page)).save_store.heartCount;
  check(kept >= 8, "the first day's hearts are saved (" + kept + ")");
  const reloadFrom = server.requests.length;
  await page.goto(base + "?dump&date=2027-01-02");
  await waitForFirstFrame(page);
  await startRide(page, kept + 5);
  await waitFor(page, "the hearts were kept across the reload (" + (kept + 5) + " the next day, saved)",
                (s) => s.save_store.heartCount === kept + 5);
  figures.bytesOfSecondLaunch = bytesSince(server, reloadFrom);

  // The network goes away and the game still starts, and says of nothing missing.
  await context.setOffline(true);
  await page.reload();
  await waitForFirstFrame(page);
  const offline = await waitFor(page, "the title shows offline", (s) => s.scene === "TitleScene");
  check(offline.scene === "TitleScene" && (await page.evaluate(() => window.poppoPage.notes())) === 0,
        "it starts without a network, and lacks nothing");
  await context.setOffline(false);

  check(errors.length === 0, "no error in the console" + (errors.length ? ": " + errors.join(" | ") : ""));
  console.log("  figures " + JSON.stringify(figures));
  await context.close();
  return figures;
}

// One tab plays; a second waits with the notice, touching no save, and plays once the first
// is closed.
async function twoTabs(browser, base) {
  console.log("two tabs");
  const context = await browser.newContext(phone);
  const first = await context.newPage();
  await first.goto(base);
  await waitForFirstFrame(first);
  const second = await context.newPage();
  await second.goto(base);
  await waitInPage(second, "a second tab shows that the game is already open", () => document.body.classList.contains("busy"));
  await second.waitForTimeout(1500);
  const turnedAway = await second.evaluate(() => {
    const notice = document.getElementById("notice");
    const c = notice.getContext("2d");
    const middle = c.getImageData(notice.width / 2, notice.height / 2, 1, 1).data;
    return { db: window.poppoPage.storage.db, asked: window.poppoPage.storage.asked,
             program: typeof window.Module, middle: Array.from(middle).slice(0, 3) };
  });
  check(turnedAway.db === null && turnedAway.asked === 0 && turnedAway.program === "undefined",
        "the second tab opened no store and started no game");
  check(turnedAway.middle.join() !== BACKGROUND.join(), "the notice is drawn from the game's pictures (" + turnedAway.middle + ")");
  await second.screenshot({ path: path.join(shotsDir, "second-tab.png") });
  await first.close();
  await waitInPage(second, "closing the first tab lets the second play",
                   () => window.poppoPage.firstFrameMs !== null && !document.body.classList.contains("busy"), null, 30);
  await context.close();
}

// A save the browser refuses, or never answers, is tried again and said; later saves go
// through once the browser takes them again; without IndexedDB the game plays and says so.
async function failingSaves(browser, base) {
  console.log("saves that fail");
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const origin = new URL(base).origin;
  // No room at all: nothing the title saves is kept, and it says so.
  await cdp.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: 1 });
  await page.goto(base + "?dump&date=2027-01-01");
  await waitForFirstFrame(page);
  await waitFor(page, "the title shows its sign while saves are refused", (s) => savesSign(s) === true);
  await page.screenshot({ path: path.join(shotsDir, "saves-refused-title.png") });
  const said = await parentsNotes(page);
  check(said.length === 1 && said[0] === "parents_note_saves", "the parents' page says saves are not kept (" + said + ")");
  await page.screenshot({ path: path.join(shotsDir, "saves-refused-parents.png") });
  // Nor the first launch's hearts.
  await page.goto(base + "?dump&date=2027-01-01");
  await waitForFirstFrame(page);
  await startRide(page, 8);
  await waitInPage(page, "a refused save is said, and not left waiting",
                   () => window.poppoPage.storage.failing && !window.poppoPage.storage.busy &&
                         (window.poppoPage.notes() & 1) === 1);
  await cdp.send("Storage.overrideQuotaForOrigin", { origin });
  await waitInPage(page, "once there is room again, the save is kept and the sign goes",
                   () => { const s = window.poppoPage.storage; return !s.failing && s.done >= s.asked && window.poppoPage.notes() === 0; },
                   null, 30);
  await page.goto(base + "?dump&date=2027-01-02");
  await waitForFirstFrame(page);
  check(savesSign(await waitFor(page, "the title shows", (s) => s.scene === "TitleScene")) === false,
        "and the title's sign is gone");
  await startRide(page, 13);

  // A save that never answers: given up after its time, and tried again.
  await persisted(page);
  await page.evaluate(() => {
    window.poppoPage.storage.WRITE_MS = 1500;
    const transaction = IDBDatabase.prototype.transaction;
    window.holdSaves = true;
    IDBDatabase.prototype.transaction = function (names, mode) {
      const made = transaction.apply(this, arguments);
      if (mode === "readwrite" && window.holdSaves) {
        // Requests one after another keep the transaction open for as long as the hold lasts.
        const store = made.objectStore(typeof names === "string" ? names : names[0]);
        const again = () => { if (window.holdSaves) store.count().onsuccess = again; };
        again();
      }
      return made;
    };
    const s = window.poppoPage.storage;
    s.persist(s.asked + 1);
  });
  await waitInPage(page, "a save with no answer is given up after its time", () => window.poppoPage.storage.failing);
  await page.evaluate(() => { const s = window.poppoPage.storage; s.persist(s.asked + 1); });
  await page.evaluate(() => { window.holdSaves = false; });
  await waitInPage(page, "the saves after it are kept once the browser answers again",
                   () => { const s = window.poppoPage.storage; return !s.failing && s.done >= s.asked; }, null, 30);
  await context.close();

  // A read that fails where a save was kept before is no first launch: the page says so and
  // offers to try again, and writes nothing.
  const earlier = await browser.newContext(phone);
  const child = await earlier.newPage();
  await child.goto(base);
  await waitForFirstFrame(child);
  await persisted(child);
  const before = await storedSave(child, "/data");
  await child.addInitScript(() => {
    IDBObjectStore.prototype.getAll = function () {
      throw new DOMException("The read failed.", "UnknownError");
    };
  });
  await child.reload();
  await waitInPage(child, "a kept save that cannot be read is no first launch: the page says so",
                   () => document.body.classList.contains("failed") && window.poppoPage.firstFrameMs === null &&
                         /saved game/.test(document.getElementById("failed-why").textContent));
  await child.waitForTimeout(1000);
  check(JSON.stringify(await storedSave(child, "/data")) === JSON.stringify(before), "and writes nothing over it");
  await earlier.close();

  // No IndexedDB at all: the game plays, saves nothing, says so once.
  const blocked = await browser.newContext(phone);
  await blocked.addInitScript(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException("The user denied permission to access the database.", "SecurityError");
    };
  });
  const plain = await blocked.newPage();
  const warnings = [];
  plain.on("console", (m) => { if (m.type() === "warning" && /save/i.test(m.text())) warnings.push(m.text()); });
  await plain.goto(base + "?dump&date=2027-01-01");
  await waitForFirstFrame(plain);
  await startRide(plain, 8);
  await plain.waitForTimeout(3000);
  check(await plain.evaluate(() => window.poppoPage.storage.off && (window.poppoPage.notes() & 1) === 1),
        "without IndexedDB the game plays and says that nothing is kept");
  check(warnings.length === 1, "and the console hears it once (" + warnings.length + ")");
  await plain.goto(base + "?dump&date=2027-01-01");
  await waitForFirstFrame(plain);
  await waitFor(plain, "the title shows", (s) => s.scene === "TitleScene");
  const notes = await parentsNotes(plain);
  check(notes.includes("parents_note_saves"), "the parents' page says so (" + notes + ")");
  await blocked.close();
}

// An update served between two launches: the launch that finds it goes on with the build it
// started with, the next one is the new build whole, and the old copy is gone.
async function update(browser, server, base, port) {
  console.log("an update between two launches");
  const work = path.join(tmpdir(), "poppo-web-update");
  const newer = path.join(work, "site");
  const newerId = makeFlatBuild(buildDir, work, newer, MAGENTA);
  const context = await browser.newContext(phone);
  const first = await context.newPage();
  await first.goto(base);
  await waitForFirstFrame(first);
  await first.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await first.evaluate(() => window.poppoPage.offline.fill());
  await waitInPage(first, "the first launch keeps its offline copy", () => window.poppoPage.offline.ready, null, 60);
  await first.close();

  await stopServer(server);
  const served = await startServer(newer, port);
  const second = await context.newPage();
  await second.goto(base);
  await waitForFirstFrame(second);
  await waitInPage(second, "the new build is fetched whole while the old one plays",
                   () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)), null, 60);
  await second.waitForTimeout(1000);
  const during = await sortPixels(browser, await second.screenshot(), flatOrNot);
  check((during.magenta || 0) < during.total * 0.001 && during.picture > during.total * 0.2,
        "the launch that found it shows only the old build's pictures (" + (during.magenta || 0) + " pixels of the new)");
  // The next launch is a reload of the same tab: the old build still holds it as it begins.
  const third = second;
  const thirdFrom = served.server.requests.length;
  await third.reload();
  await waitForFirstFrame(third);
  await third.waitForTimeout(1000);
  const after = await sortPixels(browser, await third.screenshot({ path: path.join(shotsDir, "after-update.png") }), flatOrNot);
  const state = await third.evaluate(() => caches.keys().then((names) => navigator.serviceWorker.getRegistration().then((r) => ({
    id: window.poppoPage.build.id, names, waiting: !!(r && r.waiting), active: r && r.active && r.active.state }))));
  check(state.id === newerId && (after.picture || 0) < after.total * 0.002 && after.magenta > after.total * 0.2,
        "the next launch is the new build, every picture of it (" + (after.picture || 0) + " pixels of the old)");
  check(state.names.length === 1 && state.names[0] === "poppo-" + newerId, "and the old copy is dropped (" + state.names + ")");
  check(bytesSince(served.server, thirdFrom) < 50000,
        "it came from the copy fetched the launch before (" + bytesSince(served.server, thirdFrom) + " bytes)");
  await context.close();
  await stopServer(served.server);
  return startServer(siteDir, port);
}

// A start that fails shows a picture, one line of why in the device's language, and a button
// that tries again.
async function failedStarts(browser, base) {
  console.log("starts that fail");
  const cases = [["the manifest", build.manifest, "en-GB"], ["the program", build.program, "ja-JP"],
                 ["the settings", build.settings, "en-GB"], ["the WebAssembly", build.wasm, "en-GB"]];
  const words = { "en-GB": "The game could not be downloaded", "ja-JP": "ゲームを よみこめませんでした" };
  for (const [what, file, locale] of cases) {
    // No worker, so the server's answers reach the page as they are.
    const context = await browser.newContext({ ...phone, locale, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.route("**/" + file, (route) => route.fulfill({ status: 503, body: "busy" }));
    await page.goto(base);
    const shown = await waitInPage(page, "a 503 for " + what + " shows why, with a button to try again",
      (line) => document.body.classList.contains("failed") &&
                document.getElementById("failed-why").textContent.startsWith(line) &&
                getComputedStyle(document.getElementById("wait")).display === "none" &&
                document.getElementById("retry").offsetWidth > 0, words[locale]);
    if (shown && what === "the manifest") {
      await page.screenshot({ path: path.join(shotsDir, "start-failed.png") });
      await page.unroute("**/" + file);
      await page.click("#retry");
      await waitInPage(page, "trying again starts the game", () => window.poppoPage && window.poppoPage.firstFrameMs !== null, null, 30);
    }
    await context.close();
  }
  // The address asks for what the game does not have.
  for (const [what, query] of [["an unknown scene", "?scene=Nowhere"], ["a switch of no component", "?set=Nobody.nothing=1"]]) {
    const context = await browser.newContext({ ...phone, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(base + query);
    await waitInPage(page, what + " in the address shows why, with a button to try again",
      () => document.body.classList.contains("failed") &&
            /address/.test(document.getElementById("failed-why").textContent));
    await context.close();
  }
  // A download that never ends is a failed start too.
  const context = await browser.newContext({ ...phone, serviceWorkers: "block" });
  await context.addInitScript(() => { window.poppoStartWaitMs = 3000; });
  const page = await context.newPage();
  await page.route("**/" + build.wasm, () => { /* never answered */ });
  await page.goto(base);
  await waitInPage(page, "a start that hangs shows why after a while",
                   () => document.body.classList.contains("failed") &&
                         /too long/.test(document.getElementById("failed-why").textContent));
  await context.close();
}

// The browser asks to save data: nothing is fetched for the offline copy.
async function savingData(browser, server, base) {
  console.log("a browser that asks to save data");
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    Object.defineProperty(NetworkInformation.prototype, "saveData", { get: () => true });
  });
  const page = await context.newPage();
  const from = server.requests.length;
  await page.goto(base);
  await waitForFirstFrame(page);
  await page.waitForTimeout(22000);
  const sounds = server.requests.slice(from).filter((answer) => answer.path.includes("/sounds/")).length;
  check(await page.evaluate(() => window.poppoPage.offline.filledFrom === null) && sounds === 0,
        "no offline copy is fetched (" + bytesSince(server, from) + " bytes in all)");
  await context.close();
}

// Each parameter of the address is judged alone: a bad one, or one with a NUL in it, is left out
// and the others stand.
async function addressParameters(browser, base) {
  console.log("the address, a parameter at a time");
  const context = await browser.newContext({ ...devices[1] });
  const page = await context.newPage();
  const warnings = [];
  page.on("console", (m) => { if (m.type() === "warning" && /page address/.test(m.text())) warnings.push(m.text()); });
  await page.goto(base + "?dump&lang=en&mute=0&date=2027-03-04");
  await waitForFirstFrame(page);
  const title = await waitFor(page, "the title shows", (s) => s.scene === "TitleScene");
  check(component(title, "LocalizationController")._isJapanese === false, "a flag given a value keeps the language given beside it");
  await page.goto(base + "?dump&lang=e%00n&date=2027-03-04");
  await waitForFirstFrame(page);
  await startRide(page, 8);
  const ride = await dump(page);
  check(component(ride, "LocalizationController")._isJapanese === true && ride.save_store.todayNow === "2027-03-04",
        "a NUL in one value leaves that one out, and the date after it stands");
  check(warnings.length === 2, "each left out is said (" + warnings.join(" | ") + ")");
  await context.close();
}

// What the server says of each file: its validators, a 304 for a copy the browser has, and a
// year for the files named after their content.
async function serverHeaders(base) {
  console.log("the server's headers");
  const page = await fetch(base);
  const tag = page.headers.get("etag");
  check(tag && page.headers.get("last-modified") && page.headers.get("cache-control") === "no-cache",
        "the page has an ETag and Last-Modified, and is revalidated");
  const again = await fetch(base, { headers: { "If-None-Match": tag } });
  const since = await fetch(base, { headers: { "If-Modified-Since": page.headers.get("last-modified") } });
  check(again.status === 304 && since.status === 304, "a copy the browser has gets 304, by tag or by date");
  const changed = await fetch(base, { headers: { "If-None-Match": '"other"' } });
  check(changed.status === 200, "another copy gets the page");
  const sheet = await fetch(base + "assets/" + JSON.parse(await (await fetch(base + build.manifest)).text()).atlases[0]);
  check(/immutable/.test(sheet.headers.get("cache-control")) && /max-age=31536000/.test(sheet.headers.get("cache-control")) &&
        sheet.headers.get("content-type") === "image/webp",
        "a sheet named after its content is kept a year (" + sheet.headers.get("cache-control") + ")");
  const worker = await fetch(base + "sw.js");
  check(worker.headers.get("cache-control") === "no-cache", "the worker is revalidated");
  // The game opens its bundled pages by their plain names; the page knows what they are served as.
  for (const [name, served] of Object.entries(build.pages)) {
    const answer = await fetch(base + served);
    check(answer.status === 200 && /<html/i.test(await answer.text()), "the bundled page " + name + " is served as " + served);
  }
}

// Test switches in the address keep to a store of their own: the child's save is neither read
// nor written, the page says so, and the test's store keeps across a reload.
async function testSwitches(browser, base) {
  console.log("test switches and the child's save");
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  // The start button's place, from a dump on the test store.
  await page.goto(base + "?dump");
  const title = await waitFor(page, "the title shows on the test store", (s) => s.scene === "TitleScene" && s.objects.some((o) => o.name === "StartBtn"));
  const startAt = title.objects.find((o) => o.name === "StartBtn");
  check(await page.evaluate(() => getComputedStyle(document.getElementById("test-store")).display !== "none"),
        "the page says that test switches keep a store of their own");
  // The child plays: a real save.
  await page.goto(base);
  await waitForFirstFrame(page);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("test-store")).display === "none"),
        "without test switches the page says nothing of it");
  await page.waitForTimeout(500);
  await tapObject(page, startAt);
  const until = Date.now() + 20000;
  let childs = null;
  while (Date.now() < until && !(childs && childs.values.heartCount)) {
    await page.waitForTimeout(200);
    childs = await storedSave(page, "/data");
  }
  check(childs && childs.values.heartCount.int === 8, "the child's first ride keeps 8 hearts");
  // The link that used to wipe them plays on a store of its own.
  await page.goto(base + "?set=StartBtnScript.ForceTest1=1&dump");
  await waitForFirstFrame(page);
  await tapObject(page, startAt);
  await waitFor(page, "the switch plays the ride", (s) => s.scene === "MainScene");
  await waitInPage(page, "on the test store", () => { const s = window.poppoPage.storage; return s.database === "/data-test" && s.done >= s.asked && s.asked > 0; });
  check(await storedSave(page, "/data-test") !== null, "which keeps its own save");
  await page.reload();
  await waitForFirstFrame(page);
  check(JSON.stringify(await storedSave(page, "/data")) === JSON.stringify(childs), "the child's save is untouched, across a reload too");
  await page.goto(base);
  await waitForFirstFrame(page);
  check(JSON.stringify(await storedSave(page, "/data")) === JSON.stringify(childs), "and the child's next launch finds it as it was");
  await context.close();
}

// A first visit too short for the offline copy: offline, the game starts with what it has and
// says what it lacks.
async function shortVisitThenOffline(browser, base) {
  console.log("a short first visit, then offline");
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(base);
  await waitForFirstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await page.close();
  await context.setOffline(true);
  const offline = await context.newPage();
  await offline.goto(base);
  const started = await waitInPage(offline, "offline, the game starts with what it has",
                                   () => window.poppoPage && window.poppoPage.firstFrameMs !== null, null, 30);
  if (started) {
    await offline.waitForTimeout(1000);
    const said = await offline.evaluate(() => ({ notes: window.poppoPage.notes(), ready: window.poppoPage.offline.ready }));
    check(!said.ready && (said.notes & 2) !== 0, "and says that pictures are missing (" + said.notes + ")");
    // The words that say so must be there offline themselves.
    const notesKept = await offline.evaluate(async () => {
      const catalogue = window.poppoPage.manifest;
      const sheets = catalogue.atlases.filter((name, at) => catalogue.atlas_groups[at].startsWith("txt_notes_"));
      const kept = await Promise.all(sheets.map((name) => fetch("assets/" + name).then((r) => r.ok, () => false)));
      return { sheets: sheets.length, kept: kept.filter(Boolean).length };
    });
    check(notesKept.sheets > 0 && notesKept.kept === notesKept.sheets,
          "and the parents' notes were kept with the start (" + notesKept.kept + " of " + notesKept.sheets + " sheets)");
    const shown = await sortPixels(browser, await offline.screenshot({ path: path.join(shotsDir, "offline-short-visit.png") }), flatOrNot);
    check(shown.picture > shown.total * 0.05, "and draws the pictures it has");
    // The child's store holds no dump: the offline start on the test store says the same.
    await offline.goto(base + "?dump");
    await waitForFirstFrame(offline);
    await waitFor(offline, "the title shows", (s) => s.scene === "TitleScene");
    const notes = await parentsNotes(offline);
    check(notes.includes("parents_note_pictures") && notes.includes("parents_note_sounds"),
          "the parents' page says which parts are missing (" + notes + ")");
    await offline.screenshot({ path: path.join(shotsDir, "offline-parents.png") });
  }
  await context.close();
}

let { server, base, port } = await startServer(siteDir);
// The server goes with the test, however the test ends.
process.on("exit", () => server.kill());
// Phones let sound start only from a touch; so does this browser.
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true,
                                       args: ["--autoplay-policy=user-gesture-required"] });
// --only phone,update runs those parts alone.
const only = option("--only", "");
const wanted = (part) => !only || only.split(",").includes(part);
try {
  if (wanted("sheets")) {
    console.log("\nthe painter's sheets, in node");
    await checkSheets(check);
  }
  for (const device of devices) {
    if (wanted(device.name)) {
      await runDevice(browser, server, base, device);
    }
  }
  if (wanted("tabs")) await twoTabs(browser, base);
  if (wanted("saves")) await failingSaves(browser, base);
  if (wanted("starts")) await failedStarts(browser, base);
  if (wanted("switches")) await testSwitches(browser, base);
  if (wanted("offline")) await shortVisitThenOffline(browser, base);
  if (wanted("save-data")) await savingData(browser, server, base);
  if (wanted("headers")) await serverHeaders(base);
  if (wanted("address")) await addressParameters(browser, base);
  if (wanted("update")) ({ server } = await update(browser, server, base, port));
} catch (error) {
  console.log("  FAIL " + (error.stack || error));
  ++failures;
} finally {
  await browser.close();
  server.kill();
}
console.log(failures ? "web test: " + failures + " failed" : "web test: all passed; screenshots in " + shotsDir);
process.exit(failures ? 1 : 0);
