// The page's painter on its own, in node: which picture sheets it holds and lets go as a ride
// goes on, and how it reads a sheet made smaller than the sprites' own pixels. The browser is
// stood in for by a clock the test moves, sheets that arrive at once and a 2D context that
// writes down what it is asked to draw.
//   node tests/web/sheets_test.mjs    (web_test.mjs runs it too)
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const here = path.dirname(fileURLToPath(import.meta.url));
const script = readFileSync(path.join(here, "..", "..", "src", "platform", "web", "page", "poppo-draw.js"), "utf8");

const SLOTS = 18;

// A painter drawing on the page, with sheets of the sizes given (width, height) by address.
function makePainter(sizes) {
  const clock = { now: 0 };
  const drawn = [];
  const closed = new Set();
  const fetched = [];
  const context = {
    setTransform() {}, fillRect() {},
    drawImage(image, sx, sy, sw, sh) { drawn.push({ image, source: [sx, sy, sw, sh] }); },
  };
  const canvas = { width: 100, height: 100, addEventListener() {}, getContext: () => context };
  const sandbox = {
    performance: { now: () => clock.now, mark() {} },
    fetch: (address) => {
      fetched.push(address);
      return Promise.resolve({ ok: true, blob: () => Promise.resolve({ address }) });
    },
    createImageBitmap: (source, options) => Promise.resolve({
      address: source.address,
      width: options && options.resizeWidth || sizes[source.address][0],
      height: options && options.resizeHeight || sizes[source.address][1],
      close() { closed.add(this.address); } }),
    setTimeout, console, Math, Map, Array, Error, Promise,
  };
  sandbox.window = sandbox;
  vm.runInNewContext(script, sandbox);
  const page = { firstFrameMs: 0, presented: true, firstFrameDrawn() {}, sheetFailed() {} };
  const painter = new sandbox.poppoDraw.Painter(canvas, page);
  painter.start(null, "2d");
  return { painter, clock, drawn, closed, fetched };
}

// One frame drawing a 10 by 10 sprite at 0, 0 from each sheet listed.
function frame(sheets) {
  const values = new Float32Array(sheets.length * SLOTS);
  sheets.forEach((sheet, i) => {
    const v = values.subarray(i * SLOTS);
    v.set([sheet, 40, 20, 10, 10, 0, 0, 10, 10, 0, 0, 0, 0, 0, 1, 1, 1, 1]);
  });
  return values;
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

export async function checkSheets(check) {
  {
    // Small sheets: a popup's, kept, and a car's; and big ones, two background sets of which
    // are over the budget.
    const sizes = { popup: [500, 500], car: [400, 400], set1: [3000, 2500], set2: [3000, 2500],
                    set3: [3000, 2500] };
    const names = Object.keys(sizes);
    const { painter, clock, closed } = makePainter(sizes);
    painter.setPages(names, [], 1, 1000);
    const index = (name) => names.indexOf(name);
    painter.fetchAfterFirstFrame(index("popup"), true);
    const ride = async (seconds, sheets) => {
      for (let t = 0; t < seconds; t += 0.5) {
        clock.now += 500;
        painter.draw(frame(sheets.map(index)), sheets.length, SLOTS, true);
        await settle();
      }
    };
    await ride(5, ["car", "set1", "set2"]);
    check(painter.stats.framesMissing === 0 && painter.stats.held === 4,
          "the painter holds the sheets drawn and the one kept (" + painter.stats.held + " held)");
    // A third set comes in while the others are on screen: over the budget, but nothing drawn
    // in the last moments goes.
    await ride(1, ["car", "set1", "set2", "set3"]);
    check(!closed.has("set1") && !closed.has("set2") && painter.stats.held === 5,
          "over the budget, sheets on screen stay (" + painter.stats.held + " held)");
    // Then only the third set shows: the sets drawn longest ago go, down to the budget.
    await ride(5, ["car", "set3"]);
    check(closed.has("set1") && closed.has("set2") && !closed.has("set3") && !closed.has("car"),
          "the sets left behind are let go (" + [...closed].join(", ") + ")");
    // Ten minutes on, the car's sheet has gone for being idle; the popup's, never drawn, stays.
    await ride(600, ["set3"]);
    check(closed.has("car") && !closed.has("popup"),
          "what a tap brings up stays held all visit, an idle car's sheet goes (" + [...closed].join(", ") + ")");
    painter.draw(frame([index("popup")]), 1, SLOTS, true);
    check(painter.missing === 0, "and the popup's first frame has its picture");
  }
  {
    // The start asks for many sheets at once for later: two are read at a time, and one a frame
    // needs starts at once beside them.
    const sizes = {};
    for (let i = 0; i < 12; ++i) sizes["ahead" + i] = [10, 10];
    sizes.needed = [10, 10];
    const names = Object.keys(sizes);
    const { painter, fetched } = makePainter(sizes);
    painter.setPages(names, [], 1, 1000);
    for (let i = 0; i < 12; ++i) painter.fetchAfterFirstFrame(i, true);
    const atOnce = fetched.length;
    painter.fetchPage(names.indexOf("needed"));
    for (let i = 0; i < 10; ++i) await settle();
    check(atOnce === 2 && fetched[2] === "needed" && fetched.length === names.length,
          "sheets for later are read two at a time, one a frame needs at once (" + atOnce +
          " at once, the needed one number " + (fetched.indexOf("needed") + 1) + " of " + fetched.length + ")");
  }
  {
    // A sheet served at three quarters of the sprites' pixels is read from scaled rectangles;
    // one served whole is shrunk to the same as it is decoded.
    const { painter, clock, drawn } = makePainter({ small: [75, 30], whole: [100, 40] });
    painter.setPages(["small", "whole"], [0.75, 0.75, 1, 1], 0.75, 750);
    for (const sheet of [0, 1]) {
      painter.fetchPage(sheet);
      await settle();
      await settle();
      clock.now += 16;
      painter.draw(frame([sheet]), 1, SLOTS, true);
      const shown = drawn.length ? drawn[drawn.length - 1] : { source: [], image: {} };
      check(shown.source.join() === [30, 15, 7.5, 7.5].join() && shown.image.width === 75,
            "a sheet served " + (sheet ? "whole" : "scaled") + " is drawn from the scaled rectangle (" +
            shown.source.join(", ") + " of " + shown.image.width + " pixels across)");
    }
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  let failures = 0;
  await checkSheets((condition, what) => {
    console.log((condition ? "  ok   " : "  FAIL ") + what);
    failures += condition ? 0 : 1;
    return condition;
  });
  process.exit(failures ? 1 : 0);
}
