// What a frame of the ride costs in headless Chromium at five screen sizes, drawn several ways in
// one run: the 2D canvas or WebGL, on the page's main thread or in a worker, with a drawing
// buffer at the full device ratio or limited to what the eye and the pictures can use, drawing
// or leaving out what opaque pictures hide. The first is how the page drew before; the last is
// how it draws.
// Software rendering: compare rows of one run, not figures of two machines.
//   node tests/web/frame_table.mjs [--build build/web] [--seconds 4] [--ways old,new]
//                                  [--sizes 932x430@3,1024x768@2]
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
const seconds = Number(option("--seconds", "4"));
const chromiumPath = process.env.POPPO_CHROMIUM || "/usr/bin/chromium";

const sizes = option("--sizes", "667x375@2,932x430@3,1024x768@2,800x360@3,1280x720@1").split(",")
  .map((size) => size.split(/[x@]/).map(Number));
const allWays = {
  "2d-full-page": { with: "2d", fullRatio: true, onPage: true, drawHidden: true,
                    label: "2D canvas on the main thread, full ratio (before)" },
  "2d-limited-page": { with: "2d", fullRatio: false, onPage: true,
                       label: "2D canvas on the main thread, limited buffer" },
  "webgl-limited-page": { with: "webgl", fullRatio: false, onPage: true,
                          label: "WebGL on the main thread, limited buffer" },
  "webgl-limited-worker": { with: "webgl", fullRatio: false, onPage: false,
                            label: "WebGL in a worker, limited buffer" },
  "2d-full-worker": { with: "2d", fullRatio: true, onPage: false,
                      label: "2D canvas in a worker, full ratio" },
  "page-choice-drawing-hidden": { with: undefined, fullRatio: false, onPage: false, drawHidden: true,
                                  label: "in a worker, limited buffer, drawing what opaque pictures hide" },
  "page-choice": { with: undefined, fullRatio: false, onPage: false,
                   label: "as the page draws by itself: in a worker, limited buffer, WebGL on a GPU " +
                          "and the 2D canvas on a software GL (after)" },
};
const picked = option("--ways", Object.keys(allWays).join(",")).split(",");

async function measure(browser, base, [width, height, ratio], way) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio,
                                             hasTouch: true, isMobile: true });
  await context.addInitScript((w) => {
    window.poppoDrawWith = w.with;
    window.poppoFullRatio = w.fullRatio;
    window.poppoDrawOnPage = w.onPage;
    window.poppoDrawHidden = !!w.drawHidden;
  }, way);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  // The ride itself, on the page's test store.
  await page.goto(base + "?scene=MainScene&seed=7&date=2027-01-01");
  await page.waitForFunction(() => window.poppoPage && window.poppoPage.firstFrameMs !== null, null,
                             { timeout: 60000 });
  await page.waitForTimeout(3000);
  const taskSeconds = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "TaskDuration").value;
  };
  await page.evaluate(() => { window.poppoPage.cost = { frames: 0, stepMs: 0, renderMs: 0 }; });
  const drawnBefore = await page.evaluate(() => window.poppoPage.canvas.stats.drawn);
  const busyBefore = await taskSeconds();
  const wallBefore = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const busyAfter = await taskSeconds();
  const wall = (Date.now() - wallBefore) / 1000;
  const result = await page.evaluate(() => ({
    cost: window.poppoPage.cost, w: window.poppoPage.canvas.width, h: window.poppoPage.canvas.height,
    drawn: window.poppoPage.canvas.stats.drawn,
    backend: window.poppoPage.canvas.stats.backend, batches: window.poppoPage.canvas.stats.batches,
  }));
  await context.close();
  return {
    screen: width + "×" + height + " at ratio " + ratio,
    canvas: result.w + "×" + result.h,
    // Frames that reached the canvas: a worker behind on its drawing skips some.
    fps: (result.drawn - drawnBefore) / wall,
    paintMs: result.cost.renderMs / Math.max(1, result.cost.frames),
    busy: (busyAfter - busyBefore) / wall,
    backend: result.backend,
    batches: result.batches,
  };
}

const { server, base } = await startServer(path.join(buildDir, "site"));
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true });
try {
  for (const name of picked) {
    const way = allWays[name];
    if (!way) {
      throw new Error("no way " + name + "; ways: " + Object.keys(allWays).join(","));
    }
    console.log("\n" + way.label + "\n");
    console.log("| screen | canvas | frames/s | paint per frame | main thread busy | drawn with |");
    console.log("|---|---|---|---|---|---|");
    for (const size of sizes) {
      const row = await measure(browser, base, size, way);
      console.log("| " + row.screen + " | " + row.canvas + " | " + row.fps.toFixed(1) + " | " +
                  row.paintMs.toFixed(1) + " ms | " + Math.round(row.busy * 100) + "% | " +
                  row.backend + (/webgl/.test(row.backend) ? ", " + row.batches + " batches" : "") + " |");
    }
  }
} finally {
  await browser.close();
  server.kill();
}
