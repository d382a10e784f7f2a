// Turns the generator's PNG picture sheets into WebP for the browser build, choosing for each
// sheet the smallest encoding whose difference from the PNG cannot be seen: near-lossless where
// its error stays within the limits below, else lossless. Writes OUT/<name>.webp for every
// IN/<name>.png and a table of the choices to REPORT.
//   node tools/webp_sheets.mjs IN OUT REPORT [--jobs N]
import { execFile } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { inflateSync } from "node:zlib";

const run = promisify(execFile);
const [input, output, report] = process.argv.slice(2);
const jobsAt = process.argv.indexOf("--jobs");
const jobs = jobsAt > 0 ? Number(process.argv[jobsAt + 1]) : Math.max(1, Math.floor(cpus().length / 2));
if (!input || !output || !report) {
  console.error("usage: node tools/webp_sheets.mjs IN OUT REPORT [--jobs N]");
  process.exit(2);
}

// Strongest first. Near-lossless keeps the lossless coder and only rounds what it may.
const CANDIDATES = [
  { name: "near-lossless 20", args: ["-lossless", "-near_lossless", "20", "-z", "9"] },
  { name: "near-lossless 40", args: ["-lossless", "-near_lossless", "40", "-z", "9"] },
  { name: "near-lossless 60", args: ["-lossless", "-near_lossless", "60", "-z", "9"] },
];
const LOSSLESS = { name: "lossless", args: ["-lossless", "-exact", "-z", "9"] };
// Errors of colour already multiplied by its alpha, in levels of 255: a step of 4 (1.6%) is
// below what an eye sees between flat colours side by side; no pixel may be off by more than 6,
// nor one in a thousand by more than 4.
const WORST = 6;
const RARE = 4;

// The RGBA pixels of an 8-bit, non-interlaced PNG, as the generator writes them.
function readPng(bytes) {
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 };
  let at = 8;
  let width = 0, height = 0, type = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || body[12] !== 0 || !(type in channels)) {
        throw new Error("only 8-bit, non-interlaced PNGs without a palette");
      }
    } else if (kind === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const step = channels[type];
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * step;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= step ? rows[y * stride + x - step] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= step && y > 0 ? rows[(y - 1) * stride + x - step] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const s = i * step;
    const grey = step <= 2;
    rgba[i * 4] = rows[s];
    rgba[i * 4 + 1] = grey ? rows[s] : rows[s + 1];
    rgba[i * 4 + 2] = grey ? rows[s] : rows[s + 2];
    rgba[i * 4 + 3] = step === 4 ? rows[s + 3] : step === 2 ? rows[s + 1] : 255;
  }
  return { width, height, rgba };
}

// The RGBA pixels of a PAM file, as dwebp writes them.
function readPam(bytes) {
  const end = bytes.indexOf("ENDHDR\n");
  return bytes.subarray(end + "ENDHDR\n".length);
}

// The worst error and the error that one pixel in a thousand exceeds.
function difference(original, decoded) {
  const counts = new Uint32Array(256);
  let worst = 0;
  let compared = 0;
  for (let i = 0; i < original.length; i += 4) {
    const a = original[i + 3], b = decoded[i + 3];
    let pixel = Math.abs(a - b);
    for (let k = 0; k < 3; ++k) {
      pixel = Math.max(pixel, Math.abs(original[i + k] * a - decoded[i + k] * b) / 255);
    }
    const level = Math.min(255, Math.ceil(pixel - 1e-9));
    ++counts[level];
    worst = Math.max(worst, level);
    ++compared;
  }
  let seen = 0;
  let rare = 0;
  for (let level = 255; level >= 0; --level) {
    seen += counts[level];
    if (seen > compared / 1000) {
      rare = level;
      break;
    }
  }
  return { worst, rare };
}

async function encode(png, webp, candidate) {
  await run("cwebp", ["-quiet", ...candidate.args, png, "-o", webp]);
  const { stdout } = await run("dwebp", ["-quiet", webp, "-pam", "-o", "-"], {
    encoding: "buffer", maxBuffer: 1 << 28 });
  return readPam(stdout);
}

async function pick(name) {
  const png = path.join(input, name);
  const webp = path.join(output, name.replace(/\.png$/, ".webp"));
  const original = readPng(readFileSync(png)).rgba;
  for (const candidate of CANDIDATES) {
    const decoded = await encode(png, webp, candidate);
    const seen = difference(original, decoded);
    if (seen.worst <= WORST && seen.rare <= RARE) {
      return { name, chosen: candidate.name, ...seen };
    }
  }
  await encode(png, webp, LOSSLESS);
  return { name, chosen: LOSSLESS.name, worst: 0, rare: 0 };
}

mkdirSync(output, { recursive: true });
const names = readdirSync(input).filter((name) => name.endsWith(".png")).sort();
const results = [];
let next = 0;
async function worker() {
  while (next < names.length) {
    results.push(await pick(names[next++]));
  }
}
await Promise.all(Array.from({ length: jobs }, worker));
results.sort((x, y) => x.name.localeCompare(y.name, "en", { numeric: true }));
let pngBytes = 0, webpBytes = 0;
const lines = ["sheet\tPNG bytes\tWebP bytes\tencoding\tworst error\terror of 1 in 1000"];
const chosen = {};
for (const result of results) {
  const before = readFileSync(path.join(input, result.name)).length;
  const after = readFileSync(path.join(output, result.name.replace(/\.png$/, ".webp"))).length;
  pngBytes += before;
  webpBytes += after;
  chosen[result.chosen] = (chosen[result.chosen] || 0) + 1;
  lines.push([result.name, before, after, result.chosen, result.worst, result.rare].join("\t"));
}
const summary = names.length + " sheets: " + pngBytes + " bytes as PNG, " + webpBytes + " as WebP (" +
                Object.entries(chosen).map(([how, count]) => count + " " + how).join(", ") + ")";
lines.push(summary);
writeFileSync(report, lines.join("\n") + "\n");
console.log("webp_sheets: " + summary);
