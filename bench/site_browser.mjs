// The web benchmarks' set-up: the built site served on loopback and a headless Chromium with a
// profile of its own, shut down and removed by close().
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import path from 'node:path';

export const root = new URL('../', import.meta.url).pathname;
// The site folder named on the command line, or the web build's.
export const site = process.argv[2] || path.join(root, 'build-web/site');

export async function openSite() {
  const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'],
                       {cwd: site, stdio: ['ignore', 'pipe', 'ignore']});
  const origin = await new Promise((resolve) => server.stdout.on('data', (text) => {
    const port = /port (\d+)/.exec(String(text));
    if (port) resolve(`http://127.0.0.1:${port[1]}`);
  }));
  const profile = mkdtempSync(path.join(tmpdir(), 'gallows-bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`
    ],
  });
  const close = async () => {
    await browser.close();
    server.kill();
    rmSync(profile, {recursive: true, force: true});
  };
  return {origin, browser, close};
}
