// The browser build in Debian's Chromium, headless, on a phone and on a tablet, both by touch:
// the title's start button, sound on with the first touch, the ride with its hearts, the lever, a
// pause while hidden, hearts kept across a reload, an offline start, and a console without errors. Prints the figures it measured.
//   node tests/web/web_test.mjs [--build build/web] [--shots DIR]
import { spawn } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const buildDir = path.resolve(option("--build", path.join(repo, "build", "web")));
const shotsDir = path.resolve(option("--shots", path.join(buildDir, "screenshots")));
const chromiumPath = process.env.POPPO_CHROMIUM || "/usr/bin/chromium";

const devices = [
  { name: "phone", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    locale: "en-GB", panel: "mascon_e" },
  { name: "tablet", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    locale: "ja-JP", panel: "mascon_j" },
];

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

// The server picks a free loopback port and says which.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(repo, "scripts", "serve-web"), [buildDir], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error("serve-web ended with " + code)));
    server.stdout.on("data", (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (found) {
        resolve({ server, base: found[0] });
      }
    });
  });
}

// Everything the game can fetch, as serve-web sends it (text, scripts and WebAssembly gzipped).
function totalBytes() {
  const served = ["index.html", "poppo-page.js", "poppo.js", "poppo.wasm", "sw.js", "manifest.webmanifest",
                  "turn.svg", "icon.svg"];
  for (const folder of ["assets", "assets/sounds", "data"]) {
    for (const name of readdirSync(path.join(buildDir, folder))) {
      if (statSync(path.join(buildDir, folder, name)).isFile()) {
        served.push(folder + "/" + name);
      }
    }
  }
  let bytes = 0;
  for (const name of served) {
    const body = readFileSync(path.join(buildDir, name));
    bytes += /\.(png|mp3)$/.test(name) ? body.length : gzipSync(body, { level: 9 }).length;
  }
  return bytes;
}

async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("poppo_dump_json", "string", [], [])));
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

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.poppoPage && window.poppoPage.firstFrameMs !== null, null, { timeout: 20000 });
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

async function persisted(page) {
  await page.waitForFunction(() => {
    const s = window.poppoPage.storage;
    return s.asked > 0 && s.done >= s.asked && !s.busy;
  }, null, { timeout: 10000 });
}

async function runDevice(browser, base, device) {
  console.log(device.name + " " + device.viewport.width + "x" + device.viewport.height + " @" + device.deviceScaleFactor);
  const { name, panel, ...shape } = device;
  const context = await browser.newContext(shape);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(e.message));

  // Bytes as the network delivered them (compressed), counted up to the first frame and after.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });

  const figures = { device: name };
  // The language comes from the browser's own.
  const address = base + "?dump&date=2027-01-01";
  await page.goto(address);
  figures.firstFrameMs = Math.round(await waitForFirstFrame(page));
  figures.bytesBeforeFirstFrame = bytes;
  const canvas = await page.evaluate(() => ({ w: canvas.width, h: canvas.height, cssW: innerWidth, cssH: innerHeight, ratio: devicePixelRatio }));
  check(canvas.w === Math.round(canvas.cssW * canvas.ratio) && canvas.h === Math.round(canvas.cssH * canvas.ratio),
        "the canvas fills the page at the pixel ratio (" + canvas.w + "x" + canvas.h + ")");

  // Browsers keep sound off until a touch; the start button's tap turns it on.
  const soundBefore = await soundState(page);
  let ride = await startRide(page, 8);
  const soundAfter = await soundState(page);
  check(soundBefore !== "running" && soundAfter === "running",
        "sound is on after the first touch (" + soundBefore + " -> " + soundAfter + ")");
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
  check(ride.save_store.heartCount === 8, "8 hearts on the first launch, saved");
  check(ride.objects.some((o) => (o.template || "").endsWith(panel)), "the driving panel speaks " + device.locale);
  ride = await waitFor(page, "the ride runs", (s) => component(s, "GameControllerScript").speed_densha > 2);
  const layer = (s) => s.objects.find((o) => o.tags.includes("bg00_1"));
  const before = layer(ride).position[0];
  await page.waitForTimeout(500);
  const later = await dump(page);
  check(layer(later).position[0] !== before, "the scenery slides past");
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

  // What a frame of the ride costs, averaged over two seconds.
  await page.evaluate(() => { window.poppoPage.cost = { frames: 0, stepMs: 0, renderMs: 0 }; });
  await page.waitForTimeout(2000);
  const cost = await page.evaluate(() => window.poppoPage.cost);
  figures.framesIn2s = cost.frames;
  figures.stepMs = +(cost.stepMs / cost.frames).toFixed(3);
  figures.renderMs = +(cost.renderMs / cost.frames).toFixed(3);

  // Every landscape shape from 4:3 to 20:9 fills the page; upright, a picture asks to turn it.
  for (const [w, h] of [[800, 600], [960, 540], [844, 390], [900, 405]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(150);
    const fit = await page.evaluate(() => ({ w: canvas.width, h: canvas.height, ratio: devicePixelRatio,
                                             turn: getComputedStyle(document.getElementById("turn")).display }));
    check(fit.w === Math.round(w * fit.ratio) && fit.h === Math.round(h * fit.ratio) && fit.turn === "none",
          "a " + (w / h).toFixed(2) + ":1 page is filled (" + fit.w + "x" + fit.h + ")");
  }
  await page.setViewportSize({ width: device.viewport.height, height: device.viewport.width });
  await page.waitForTimeout(150);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display) === "flex",
        "upright, the page asks to be turned");
  await page.screenshot({ path: path.join(shotsDir, name + "-upright.png") });
  await page.setViewportSize(device.viewport);

  // The next day's launch adds 5 to the count kept in IndexedDB (8, or more when a tap on the
  // way won a heart); a lost save would start again from 8.
  await persisted(page);
  const kept = (await dump(page)).save_store.heartCount;
  check(kept >= 8, "the first day's hearts are saved (" + kept + ")");
  await page.goto(base + "?dump&date=2027-01-02");
  await waitForFirstFrame(page);
  await startRide(page, kept + 5);
  await waitFor(page, "the hearts were kept across the reload (" + (kept + 5) + " the next day, saved)",
                (s) => s.save_store.heartCount === kept + 5);

  // Everything cached in the background by now; the network goes away and the game still starts.
  await page.waitForFunction(() => window.poppoPage.cached, null, { timeout: 30000 });
  await context.setOffline(true);
  await page.reload();
  await waitForFirstFrame(page);
  const offline = await waitFor(page, "the title shows offline", (s) => s.scene === "TitleScene");
  check(offline.scene === "TitleScene", "it starts without a network");
  await context.setOffline(false);

  check(errors.length === 0, "no error in the console" + (errors.length ? ": " + errors.join(" | ") : ""));
  console.log("  figures " + JSON.stringify(figures));
  await context.close();
  return figures;
}

console.log("all files, compressed as served: " + totalBytes() + " bytes");
const { server, base } = await startServer();
// The server goes with the test, however the test ends.
process.on("exit", () => server.kill());
// Phones let sound start only from a touch; so does this browser.
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true,
                                       args: ["--autoplay-policy=user-gesture-required"] });
try {
  for (const device of devices) {
    await runDevice(browser, base, device);
  }
} catch (error) {
  console.log("  FAIL " + (error.stack || error));
  ++failures;
} finally {
  await browser.close();
  server.kill();
}
console.log(failures ? "web test: " + failures + " failed" : "web test: all passed; screenshots in " + shotsDir);
process.exit(failures ? 1 : 0);
