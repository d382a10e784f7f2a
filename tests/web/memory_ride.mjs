// A long ride of random taps on the big phone, with the tab's private memory sampled as it
// goes: the anonymous resident memory of the renderer and GPU processes, as the browser's task
// manager counts a tab's own memory (the service worker's and the spare renderers are listed
// apart), and what the page holds of the picture sheets. Prints a
// table and says whether the memory stayed under the goal and no frame went without a picture.
//   node tests/web/memory_ride.mjs [--build build/web] [--minutes 10] [--every 60] [--seed 1] [--on-page]
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { startServer } from "./web_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "..", "..");
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const buildDir = path.resolve(option("--build", path.join(repo, "build", "web")));
const minutes = Number(option("--minutes", "10"));
const everySeconds = Number(option("--every", "60"));
let seed = Number(option("--seed", "1"));
const chromiumPath = process.env.POPPO_CHROMIUM || "/usr/bin/chromium";
const GOAL_MB = 200;

// The same taps for the same seed.
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
}

// The browser's processes by kind, found from the one Playwright started.
function processesOf(rootPid) {
  const children = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync("/proc/" + name + "/stat", "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch (error) { /* gone */ }
  }
  const found = [];
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      found.push(child);
      walk(child);
    }
  };
  walk(rootPid);
  return found.map((pid) => {
    let kind = "other";
    try {
      const line = readFileSync("/proc/" + pid + "/cmdline", "utf8");
      const type = /--type=([a-z-]+)/.exec(line);
      kind = type ? type[1] : kind;
    } catch (error) { /* gone */ }
    return { pid, kind };
  });
}

function anonymousMb(pid) {
  try {
    const status = readFileSync("/proc/" + pid + "/status", "utf8");
    return Number(/RssAnon:\s+(\d+) kB/.exec(status)[1]) / 1024;
  } catch (error) {
    return 0;
  }
}

// The tab's renderer is the largest: the others hold the service worker or wait spare.
function memory(rootPid) {
  let renderer = 0, others = 0, gpu = 0;
  for (const { pid, kind } of processesOf(rootPid)) {
    if (kind === "renderer") {
      const mb = anonymousMb(pid);
      others += Math.min(mb, renderer);
      renderer = Math.max(mb, renderer);
    }
    if (kind === "gpu-process") gpu += anonymousMb(pid);
  }
  return { renderer, others, gpu };
}

const { server, base } = await startServer(path.join(buildDir, "site"));
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true });
// The browser is a child of this process.
const rootPid = process.pid;
const context = await browser.newContext({ viewport: { width: 932, height: 430 }, deviceScaleFactor: 3,
                                           hasTouch: true, isMobile: true });
// --on-page draws on the page itself rather than in the drawing worker, to compare.
if (process.argv.includes("--on-page")) {
  await context.addInitScript(() => { window.poppoDrawOnPage = true; });
}
const page = await context.newPage();
await page.goto(base + "?scene=MainScene&date=2027-01-01&seed=" + seed);
await page.waitForFunction(() => window.poppoPage && window.poppoPage.firstFrameMs !== null, null, { timeout: 60000 });
const rows = [];
const sample = async (at) => {
  const page_ = await page.evaluate(() => {
    const s = window.poppoPage.canvas.stats;
    return { held: s.held, heldPixels: s.heldPixels, reads: s.reads, letGo: s.letGo, framesMissing: s.framesMissing,
             drawn: s.drawn, late: (s.late || []).slice(), wasmMb: Module.HEAP8.length / 1048576,
             jsMb: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : 0 };
  });
  const { renderer, others, gpu } = memory(rootPid);
  // Taps that get past the gate open pages of their own (another tab, not this one's memory).
  const opened = context.pages().filter((other) => other !== page).map((other) => other.url());
  const row = { minute: at / 60, renderer, others, gpu, total: renderer + gpu, ...page_ };
  rows.push(row);
  console.log("  " + row.minute.toFixed(1) + " min: " + row.total.toFixed(0) + " MB (renderer " + renderer.toFixed(0) +
              ", GPU " + gpu.toFixed(0) + "; other renderers " + others.toFixed(0) + "), " + row.held + " sheets held (" + (row.heldPixels / 1e6).toFixed(1) +
              " Mpx), " + row.reads + " reads, " + row.letGo + " let go, " + row.framesMissing + " frames missing a picture; wasm " + row.wasmMb.toFixed(0) + " MB, page script " + row.jsMb.toFixed(0) + " MB" +
              (opened.length ? "; tabs opened: " + opened.join(" ") : ""));
};
const start = Date.now();
await sample(0);
let nextSample = everySeconds;
const { width, height } = page.viewportSize();
try {
  while ((Date.now() - start) / 1000 < minutes * 60) {
    await page.touchscreen.tap(random() * width, random() * height);
    await page.waitForTimeout(150 + random() * 350);
    const elapsed = (Date.now() - start) / 1000;
    if (elapsed >= nextSample) {
      await sample(elapsed);
      nextSample += everySeconds;
    }
  }
  await sample((Date.now() - start) / 1000);
} finally {
  await browser.close();
  server.kill();
}
console.log("\n| minute | tab's renderer MB | GPU MB | tab MB | other renderers MB | sheets held | held Mpx | frames missing a picture |");
console.log("|---|---|---|---|---|---|---|---|");
for (const row of rows) {
  console.log("| " + row.minute.toFixed(1) + " | " + row.renderer.toFixed(0) + " | " + row.gpu.toFixed(0) + " | " +
              row.total.toFixed(0) + " | " + row.others.toFixed(0) + " | " + row.held + " | " + (row.heldPixels / 1e6).toFixed(1) +
              " | " + row.framesMissing + " |");
}
// Sheets a frame needed before anyone read them ahead (the first hundred), by how often.
const late = new Map();
for (const address of rows[rows.length - 1].late) {
  const name = address.replace(/^.*\//, "").replace(/\.[0-9a-f]{12}\./, ".");
  late.set(name, (late.get(name) || 0) + 1);
}
if (late.size) {
  console.log("\nneeded before read ahead: " + [...late].map(([name, times]) => name + (times > 1 ? " x" + times : "")).join(", "));
}
const most = Math.max(...rows.map((row) => row.total));
console.log("\nmost: " + most.toFixed(0) + " MB (goal under " + GOAL_MB + "); frames missing a picture: " +
            rows[rows.length - 1].framesMissing);
