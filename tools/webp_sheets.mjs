// Turns the generator's PNG picture sheets into WebP for the browser build, each sheet of
// pictures scaled by SCALE (sheets of texts keep every pixel: their edges are what a reader
// sees, and their flat colours pack smaller unscaled), choosing for each the smallest encoding
// whose difference from the scaled sheet cannot be seen: near-lossless where its error stays
// within the limits below, else lossless. Writes OUT/<name>.webp for every IN/<name>.png,
// OUT/manifest.json with each sheet's scale beside its name (the sprites keep the generator's
// pixels; a painter scales them to the sheet), and a table of the choices to REPORT.
//   node tools/webp_sheets.mjs IN OUT REPORT [--scale S] [--jobs N]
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
const scaleAt = process.argv.indexOf("--scale");
const scale = scaleAt > 0 ? Number(process.argv[scaleAt + 1]) : 1;
if (!input || !output || !report || !(scale > 0 && scale <= 1)) {
  console.error("usage: node tools/webp_sheets.mjs IN OUT REPORT [--scale S, 0 < S <= 1] [--jobs N]");
  process.exit(2);
}

// Strongest first. Near-lossless keeps the lossless coder and only rounds what it may.
const CANDIDATES = [
  { name: "near-lossless 20", args: ["-lossless", "-near_lossless", "20", "-z", "9"] },
  { name: "near-lossless 40", args: ["-lossless", "-near_lossless", "40", "-z", "9"] },
  { name: "near-lossless 60", args: ["-lossless", "-near_lossless", "60", "-z", "9"] },
];
// -exact keeps the colour of pixels no one sees; scaled, it would keep them unmultiplied by
// their alpha too, which darkens every soft edge, so a scaled sheet goes without it.
const LOSSLESS = { name: "lossless", args: ["-lossless", "-exact", "-z", "9"] };
const LOSSLESS_SCALED = { name: "lossless", args: ["-lossless", "-z", "9"] };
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

const manifest = JSON.parse(readFileSync(path.join(input, "manifest.json"), "utf8"));
const groupOf = new Map(manifest.atlases.map((atlas, i) => [atlas, (manifest.atlas_groups || [])[i] || ""]));

function scaleOf(name) {
  return (groupOf.get(name) || "").startsWith("txt_") ? 1 : scale;
}

// `size` is the sheet's once scaled, or null to keep it.
async function encode(png, webp, candidate, size) {
  const resize = size ? ["-resize", String(size[0]), String(size[1])] : [];
  await run("cwebp", ["-quiet", ...candidate.args, ...resize, png, "-o", webp]);
  const { stdout } = await run("dwebp", ["-quiet", webp, "-pam", "-o", "-"], {
    encoding: "buffer", maxBuffer: 1 << 28 });
  return readPam(stdout);
}

async function pick(name) {
  const png = path.join(input, name);
  const webp = path.join(output, name.replace(/\.png$/, ".webp"));
  const sheet = readPng(readFileSync(png));
  const by = scaleOf(name);
  const size = by < 1 ? [Math.max(1, Math.round(sheet.width * by)), Math.max(1, Math.round(sheet.height * by))]
                      : null;
  const lossless = size ? LOSSLESS_SCALED : LOSSLESS;
  // Scaled, the sheet lossless is what the others are measured against.
  const original = size ? await encode(png, webp, lossless, size) : sheet.rgba;
  const shown = size || [sheet.width, sheet.height];
  const scaled = { size: shown, scaleX: shown[0] / sheet.width, scaleY: shown[1] / sheet.height };
  for (const candidate of CANDIDATES) {
    const decoded = await encode(png, webp, candidate, size);
    const seen = difference(original, decoded);
    if (seen.worst <= WORST && seen.rare <= RARE) {
      return { name, chosen: candidate.name, ...seen, ...scaled };
    }
  }
  await encode(png, webp, lossless, size);
  return { name, chosen: lossless.name, worst: 0, rare: 0, ...scaled };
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
const lines = ["sheet\tPNG bytes\tWebP bytes\tsize\tencoding\tworst error\terror of 1 in 1000"];
const chosen = {};
for (const result of results) {
  const before = readFileSync(path.join(input, result.name)).length;
  const after = readFileSync(path.join(output, result.name.replace(/\.png$/, ".webp"))).length;
  pngBytes += before;
  webpBytes += after;
  chosen[result.chosen] = (chosen[result.chosen] || 0) + 1;
  lines.push([result.name, before, after, result.size.join("×"), result.chosen, result.worst,
              result.rare].join("\t"));
}
const byName = new Map(results.map((result) => [result.name, result]));
manifest.atlas_scales = manifest.atlases.map((atlas) => {
  const result = byName.get(atlas);
  if (!result) {
    throw new Error("the manifest names " + atlas + ", which is not in " + input);
  }
  return [result.scaleX, result.scaleY];
});
writeFileSync(path.join(output, "manifest.json"), JSON.stringify(manifest));
const summary = names.length + " sheets, pictures at scale " + scale + ": " + pngBytes + " bytes as PNG, " + webpBytes + " as WebP (" +
                Object.entries(chosen).map(([how, count]) => count + " " + how).join(", ") + ")";
lines.push(summary);
writeFileSync(report, lines.join("\n") + "\n");
console.log("webp_sheets: " + summary);
