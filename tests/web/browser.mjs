// The pieces under the page tests: the site served on 127.0.0.1, Debian's chromium driven by
// puppeteer-core, and the native headless editor.
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { SITE_DIR } from "./environment.mjs";
import { PageSession, watchProblems } from "./session.mjs";

export function scratchDir(label) {
  return mkdtempSync(path.join(tmpdir(), `tavix-web-${label}-`));
}

// The native editor's recovery copies and backups go to folders of the tests' own.
const nativeUser = scratchDir("native-user");
process.env.XDG_STATE_HOME = path.join(nativeUser, "state");
process.env.XDG_DATA_HOME = path.join(nativeUser, "data");

// Python's file server on a port the system picks; resolves with its address.
export function serve(siteDir) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", siteDir], { stdio: ["ignore", "pipe", "pipe"] });
  return new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
    });
    server.stderr.resume();
    server.on("exit", (code) => reject(new Error(`the file server ended (${code}): ${said}`)));
  });
}

// profileDir: the browser's profile (its storage), to be kept from one launch to the next.
export async function launchChromium(profileDir = scratchDir("profile")) {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profileDir}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox"); // root has no sandbox
  return puppeteer.launch({ executablePath, headless: false, args });
}

// The site served, chromium with one page (room for the screen at scale 2 and the controls
// under it), the page's problems watched and a session over it whose screenshots are in
// shotsDir; close() ends it all.
export async function openSitePage(shotsDir = null) {
  const server = await serve(SITE_DIR);
  const browser = await launchChromium();
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width: 1400, height: 1100 });
  const close = async () => {
    await browser.close();
    server.stop();
  };
  return { url: server.url, browser, page, problems, session: new PageSession(page, shotsDir), close };
}

// A new page of `browser` at the site's `url`, as a browser without the File System Access
// API has it, with the folder `folderDir` given through its file input; resolves, once the
// editor has settled, with the page, a session over it (screenshots in shotsDir) and the
// page's problems. The caller closes the page.
export async function openThroughFileInput(browser, url, folderDir, shotsDir) {
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width: 1400, height: 1100 });
  await page.goto(url + "index.html");
  await page.evaluate(() => { window.showDirectoryPicker = undefined; });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open-folder")]);
  await chooser.accept([folderDir]);
  const session = new PageSession(page, shotsDir);
  await session.settle();
  return { page, session, problems };
}

// The native editor run over `dataDir` with a headless script; screenshots land in `workDir`.
// With fileSizeLimit (bytes) no file may grow past it: a save of a larger file fails; env adds
// to the editor's environment.
export function runHeadless(editProgram, dataDir, workDir, script, { fileSizeLimit, env = {} } = {}) {
  const scriptFile = path.join(mkdtempSync(path.join(workDir, "script-")), "script.txt");
  writeFileSync(scriptFile, script);
  const command = [editProgram, "--dir", dataDir, "--headless", "--script", scriptFile];
  if (fileSizeLimit) command.unshift("prlimit", `--fsize=${fileSizeLimit}`);
  const run = spawnSync(command[0], command.slice(1),
                        { cwd: workDir, encoding: "utf8", env: { ...process.env, ...env } });
  if (run.status !== 0 && run.status !== 3)
    throw new Error(`the headless run ended with ${run.status}: ${run.stderr}`);
}

// The bytes of a file something else is writing (a download), once it is there.
export async function waitForFile(file) {
  for (let tries = 0; tries < 300 && !existsSync(file); tries++) await new Promise((r) => setTimeout(r, 50));
  if (!existsSync(file)) throw new Error(`${file} did not appear`);
  return readFileSync(file);
}
