// scripts/serve-web for the browser tests and measurements: started on a free loopback port (or
// the one given, to serve another build at the same address), with every answer it sends
// counted: `server.requests` lists { path, status, bytes } as the server logged them.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");

export function startServer(root, port = 0) {
  return new Promise((resolve, reject) => {
    const args = ["--log-requests", root];
    if (port) {
      args.unshift("--port", String(port));
    }
    const server = spawn(path.join(repo, "scripts", "serve-web"), args, { stdio: ["ignore", "pipe", "inherit"] });
    server.requests = [];
    let pending = "";
    let started = false;
    server.on("error", reject);
    server.on("exit", (code) => {
      if (!started) {
        reject(new Error("serve-web ended with " + code));
      }
    });
    server.stdout.on("data", (chunk) => {
      pending += String(chunk);
      const lines = pending.split("\n");
      pending = lines.pop();
      for (const line of lines) {
        if (line.startsWith("{")) {
          server.requests.push(JSON.parse(line));
          continue;
        }
        const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (found && !started) {
          started = true;
          resolve({ server, base: found[0], port: Number(found[1]) });
        }
      }
    });
  });
}

// Stops a server and waits until its port is free again.
export function stopServer(server) {
  return new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) {
      resolve();
      return;
    }
    server.once("exit", () => resolve());
    server.kill();
  });
}

// Bytes the server sent for the answers logged from `from` on (an index into server.requests),
// up to the moment `until` (milliseconds since 1970) when given.
export function bytesSince(server, from = 0, until = Infinity) {
  return server.requests.slice(from).filter((answer) => answer.at <= until)
    .reduce((sum, answer) => sum + answer.bytes, 0);
}
