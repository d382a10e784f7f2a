// A second build of the site for the update test: the same program, page and sounds, but every
// picture sheet replaced by a sheet of the same size in one flat colour, so that a screenshot
// tells at a glance which build each picture came from.
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

// Width and height of a PNG or WebP file.
export function pictureSize(bytes) {
  if (bytes.readUInt32BE(0) === 0x89504e47) {
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  }
  const chunk = bytes.toString("ascii", 12, 16);
  if (chunk === "VP8L") {
    const bits = bytes.readUInt32LE(21);
    return [(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1];
  }
  if (chunk === "VP8X") {
    return [bytes.readUIntLE(24, 3) + 1, bytes.readUIntLE(27, 3) + 1];
  }
  if (chunk === "VP8 ") {
    return [bytes.readUInt16LE(26) & 0x3fff, bytes.readUInt16LE(28) & 0x3fff];
  }
  throw new Error("not a PNG or WebP");
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) {
    c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) {
    c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

// An opaque PNG of one colour.
export function flatPng(width, height, [r, g, b]) {
  const row = Buffer.alloc(1 + width * 3);
  for (let x = 0; x < width; ++x) {
    row.set([r, g, b], 1 + x * 3);
  }
  const raw = Buffer.concat(Array.from({ length: height }, () => row));
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, truecolour, no interlace
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                        chunk("IHDR", header), chunk("IDAT", deflateSync(raw)), chunk("IEND", Buffer.alloc(0))]);
}

// Packages build/web's files again into `out`, with every sheet flat `colour`; returns the
// new build's id.
export function makeFlatBuild(buildDir, work, out, colour) {
  const raw = path.join(work, "raw");
  rmSync(work, { recursive: true, force: true });
  mkdirSync(path.join(raw, "assets"), { recursive: true });
  for (const name of ["index.html", "poppo-page.js", "poppo-draw.js", "sw.js", "manifest.webmanifest",
                      "turn.svg", "icon.svg", "poppo.js", "poppo.wasm"]) {
    cpSync(path.join(buildDir, name), path.join(raw, name));
  }
  cpSync(path.join(buildDir, "data"), path.join(raw, "data"), { recursive: true });
  cpSync(path.join(buildDir, "assets", "sounds"), path.join(raw, "assets", "sounds"), { recursive: true });
  const manifest = JSON.parse(readFileSync(path.join(buildDir, "assets", "manifest.json"), "utf8"));
  manifest.atlases = manifest.atlases.map((name) => {
    const [width, height] = pictureSize(readFileSync(path.join(buildDir, "assets", name)));
    const flat = name.replace(/\.[a-z]+$/, ".png");
    writeFileSync(path.join(raw, "assets", flat), flatPng(width, height, colour));
    return flat;
  });
  writeFileSync(path.join(raw, "assets", "manifest.json"), JSON.stringify(manifest));
  const said = execFileSync(path.join(repo, "scripts", "package-web"), ["--out", out, raw]).toString();
  return /build ([0-9a-f]+)/.exec(said)[1];
}
