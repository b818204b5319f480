// What the browser tests share: Debian's headless Chromium as a phone, the page opened with
// options, touches aimed at design pixels, screenshots decoded to pixels, the headless game
// run for comparison, and the waits.
//
// Waits count game frames, never seconds: a page in manual mode steps only when a test asks
// (step, stepUntil), and a page that runs by itself is waited on until its frame count has
// moved on (waitForFrames). A busy machine makes a test slower but never fails it. What has no
// frames to count (the page loading, a service worker installing, a server starting) waits on
// its condition; every wait on the clock stops only at hangMs, far above what an idle machine
// needs, so that a page that hangs still ends the run.
import { execFile, spawn } from "node:child_process";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";

export const baseUrl = process.env.REELBAY_WEB_URL ?? "http://127.0.0.1:8080/";
export const repoRoot = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
export const shotDir = path.join(repoRoot, "build/web-test");

// A phone in portrait: 390 x 844 CSS pixels at three device pixels each, touch only.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The game's screen on a page of this viewport, as the game fits it: 720 design pixels across
// and as tall as the shape from 16:9 to 21:9, on a canvas of at most two pixels per CSS pixel;
// `scale` is CSS pixels per design pixel, `left` and `top` the screen's corner in CSS pixels.
export function screenFit(viewport = phone) {
    const ratio = Math.min(viewport.deviceScaleFactor ?? 1, 2);
    const w = Math.round(viewport.width * ratio), h = Math.round(viewport.height * ratio);
    const height = Math.min(Math.max(Math.ceil((720 * h) / w - 0.01), 1280), 1680);
    const across = w / 720, down = h / height;
    const scale = (across - down) * height <= across ? across : down;
    return {
        width: 720, height, scale: scale / ratio, left: (w - 720 * scale) / 2 / ratio, top: (h - height * scale) / 2 / ratio,
    };
}
export const design = screenFit(phone);

// The last guard of every wall-clock wait, and of every call into the page.
export const hangMs = 300_000;

export async function launchBrowser() {
    const profile = await mkdtemp(path.join(tmpdir(), "reelbay-chromium-"));
    const args = [
        "--enable-unsafe-swiftshader",
        "--use-angle=swiftshader",
        "--no-first-run",
        "--no-default-browser-check",
    ];
    if (process.getuid?.() === 0) {
        args.push("--no-sandbox");
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.REELBAY_CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        userDataDir: profile,
        protocolTimeout: hangMs,
        args,
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}

// The page's query string from an options object ({seed: 7, manual: true, input: "1 level 1"}).
export function pageUrl(options = {}, base = baseUrl) {
    const query = new URLSearchParams();
    for (const [name, value] of Object.entries(options)) {
        query.set(name, value === true ? "1" : value === false ? "0" : String(value));
    }
    const search = query.toString();
    return search ? `${base}?${search}` : base;
}

// A new tab of `context` (a browser or a browser context) as the phone, whose waits and
// page loads stop only at hangMs.
export async function newPage(context) {
    const page = await context.newPage();
    page.setDefaultTimeout(hangMs);
    page.setDefaultNavigationTimeout(hangMs);
    await page.setViewport(phone);
    return page;
}

// Opens the game in a new tab of `context` and waits until its store is loaded and the first
// frame is drawn. `problems` collects console errors and uncaught exceptions for the whole
// life of the tab.
export async function openGame(context, options = {}, base = baseUrl) {
    const page = await newPage(context);
    const problems = [];
    page.on("console", (message) => {
        if (message.type() === "error") {
            problems.push(`console error: ${message.text()}`);
        }
    });
    page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
    await page.goto(pageUrl(options, base), { waitUntil: "load" });
    await waitForGame(page);
    return { page, problems };
}

export async function waitForGame(page) {
    await waitOnPage(page, "the game to start on the page", () => window.reelbay !== undefined);
    await page.evaluate(() => window.reelbay.ready);
}

// Waits until `pageFunction(...args)` (which may be async) is truthy on the page, checking
// every 100 ms; returns its value. Fails naming `what` at hangMs.
export async function waitOnPage(page, what, pageFunction, ...args) {
    try {
        const handle = await page.waitForFunction(pageFunction, { polling: 100, timeout: hangMs }, ...args);
        return await handle.jsonValue();
    } catch (error) {
        if (error.name === "TimeoutError") {
            throw new Error(`waited ${hangMs / 1000} s for ${what}`);
        }
        throw error;
    }
}

// Waits until a page that runs by itself (not in manual mode) has played `frames` more frames.
export async function waitForFrames(page, frames, what = `${frames} frames`) {
    const first = (await state(page)).frame;
    return waitOnPage(page, `the page to play ${what} (from frame ${first})`,
        (until) => window.reelbay.state().frame >= until, first + frames);
}

// Polls `check()` in node every 100 ms until it resolves truthy; fails naming `what` at hangMs.
export async function pollUntil(what, check) {
    const deadline = Date.now() + hangMs;
    while (Date.now() < deadline) {
        if (await check()) {
            return;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`waited ${hangMs / 1000} s for ${what}`);
}

export function state(page) {
    return page.evaluate(() => window.reelbay.state());
}

// Steps the game `frames` fixed 1/60 s steps, drawing once every `chunk` steps.
export async function step(page, frames, chunk = 60) {
    for (let done = 0; done < frames; done += chunk) {
        const n = Math.min(chunk, frames - done);
        await page.evaluate((count) => window.reelbay.step(count), n);
    }
}

// Steps until `predicate(state)` holds, checking every `chunk` steps; fails after `limit` steps.
export async function stepUntil(page, predicate, { limit, chunk = 30, what }) {
    for (let done = 0; done <= limit; done += chunk) {
        const current = await state(page);
        if (predicate(current)) {
            return current;
        }
        await step(page, chunk, chunk);
    }
    const last = await state(page);
    throw new Error(`${what} did not happen within ${limit} steps (uiState ${last.uiState})`);
}

// Where a design pixel (origin top-left) is on the page, through the screen's fit.
export function designToCss([x, y], viewport = phone) {
    const { scale, left, top } = screenFit(viewport);
    return { x: left + x * scale, y: top + y * scale };
}

// A finger on the glass: pressed and released in two different steps, as a person does.
export async function tap(page, designPoint, viewport = phone) {
    const { x, y } = designToCss(designPoint, viewport);
    await page.touchscreen.touchStart(x, y);
    await step(page, 2, 1);
    await page.touchscreen.touchEnd();
    await step(page, 2, 1);
}

// A finger dragged from one design pixel to another over `frames` steps.
export async function drag(page, from, to, frames = 20) {
    const start = designToCss(from);
    const end = designToCss(to);
    await page.touchscreen.touchStart(start.x, start.y);
    await step(page, 1, 1);
    for (let i = 1; i <= frames; ++i) {
        const t = i / frames;
        await page.touchscreen.touchMove(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
        await step(page, 1, 1);
    }
    await page.touchscreen.touchEnd();
    await step(page, 1, 1);
}

// The page as the phone's screen shows it, at device pixels, decoded to RGBA by the browser
// itself (no image library needed): { width, height, pixel(x, y) -> [r, g, b, a] }.
export async function screenPixels(page, savePath) {
    const png = await page.screenshot({ type: "png", captureBeyondViewport: false });
    if (savePath) {
        await writeFile(savePath, png);
    }
    const decoder = await newPage(page.browser());
    try {
        const { width, height, data } = await decoder.evaluate(async (base64) => {
            const image = new Image();
            image.src = `data:image/png;base64,${base64}`;
            await image.decode();
            const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
            // Eleven million numbers travel far quicker as one base64 string than as JSON.
            let binary = "";
            for (let i = 0; i < pixels.length; i += 0x8000) {
                binary += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
            }
            return { width: canvas.width, height: canvas.height, data: btoa(binary) };
        }, Buffer.from(png).toString("base64"));
        const rgba = Buffer.from(data, "base64");
        return {
            width,
            height,
            pixel(x, y) {
                const i = (Math.round(y) * width + Math.round(x)) * 4;
                return [...rgba.subarray(i, i + 4)];
            },
        };
    } finally {
        await decoder.close();
    }
}

const run = promisify(execFile);

// The same game headless, on the phone's screen: state lines every `stateEvery` frames for
// `frames` frames, from a fresh data folder.
export async function headlessLines({ seed, input, frames, stateEvery, extra = [] }) {
    extra = ["--screen", `720x${design.height}`, ...extra];
    const binary = process.env.REELBAY_HEADLESS ?? path.join(repoRoot, "build/release/app/reelbay");
    const folder = await mkdtemp(path.join(tmpdir(), "reelbay-headless-"));
    try {
        const script = path.join(folder, "input.txt");
        await writeFile(script, input);
        const { stdout } = await run(
            binary,
            [
                "--headless", "--quiet", "--seed", String(seed), "--input", script, "--frames", String(frames),
                "--state-every", String(stateEvery), "--data-dir", path.join(folder, "data"), ...extra,
            ],
            { maxBuffer: 64 * 1024 * 1024, env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" } },
        );
        return stdout
            .split("\n")
            .filter((line) => line.startsWith("{"))
            .map((line) => JSON.parse(line));
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.once("error", reject);
        probe.listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// A static server of our own for `folder` on a free port of 127.0.0.1: { url, stop() }.
// `compressed` serves the build's brotli and gzip copies as a publishing server does (tools/webserve.py).
export async function serveFolder(folder, { compressed = false } = {}) {
    const port = await freePort();
    const args = compressed
        ? [path.join(repoRoot, "tools/webserve.py"), folder, String(port)]
        : ["-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, String(port)];
    const server = spawn("python3", args, { stdio: "ignore" });
    const url = `http://127.0.0.1:${port}/`;
    try {
        await pollUntil(`the static server on ${url} to answer`, () => fetch(url).then(() => true, () => false));
    } catch (error) {
        server.kill();
        throw error;
    }
    return { url, stop: () => server.kill() };
}

// One Chromium for a test file, launched before its tests and closed after them:
// `const chromium = useBrowser();` then `chromium.browser` inside the tests.
export function useBrowser() {
    const shared = { browser: undefined };
    before(async () => {
        await mkdir(shotDir, { recursive: true });
        shared.browser = await launchBrowser();
    });
    after(async () => {
        await shared.browser?.close();
    });
    return shared;
}
