// Figures of the browser build, by hand after tools/web.sh --build-only:
//   node tests/web/bench.mjs
// It serves build/web on a free port of 127.0.0.1 itself and prints: what a first visit
// downloads (raw, gzip and brotli, as a compressing server would send it), the time to the first
// frame on a first and on a second (offline-copy) visit, and the frame time of level 50 over 600
// frames (logic and WebGL submission, measured in the page).
import { readFile } from "node:fs/promises";
import path from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { launchBrowser, phone, repoRoot, serveFolder, waitForGame } from "./browser.mjs";

const served = path.join(repoRoot, "build/web");
const visits = 3;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const kB = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;

// One visit in a fresh profile context: the files the page asked for, and when the first frame
// was drawn (ms since the navigation started). `again` visits a second time in the same context.
async function visit(browser, url, { again = false, options = "" } = {}) {
    const context = await browser.createBrowserContext();
    try {
        let page = await context.newPage();
        await page.setViewport(phone);
        const files = new Set();
        page.on("response", (response) => {
            // blob: URLs (the pictures the page draws itself) share the origin but are no download.
            const { protocol, origin, pathname } = new URL(response.url());
            if (protocol === "http:" && origin === new URL(url).origin) {
                files.add(pathname === "/" ? "/index.html" : pathname);
            }
        });
        const firstFrame = async () => {
            await page.goto(url + options, { waitUntil: "load" });
            await waitForGame(page);
            return page.evaluate(() => performance.now());
        };
        const first = await firstFrame();
        if (!again) {
            return { files, ms: first };
        }
        // The offline copy is filled while the first visit plays; a new tab is the second visit.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.close();
        page = await context.newPage();
        await page.setViewport(phone);
        return { files, ms: await firstFrame() };
    } finally {
        await context.close();
    }
}

async function downloadSize(files) {
    let raw = 0;
    let gzip = 0;
    let brotli = 0;
    const rows = [];
    for (const file of [...files].sort()) {
        const bytes = await readFile(path.join(served, file));
        const zipped = gzipSync(bytes, { level: 9 }).length;
        const broken = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
        raw += bytes.length;
        gzip += zipped;
        brotli += broken;
        rows.push(`  ${file.padEnd(32)} ${kB(bytes.length).padStart(9)} ${kB(zipped).padStart(9)} ${kB(broken).padStart(9)}`);
    }
    return { raw, gzip, brotli, rows };
}

const server = await serveFolder(served);
const browser = await launchBrowser();
try {
    const firstVisits = [];
    let files;
    for (let i = 0; i < visits; ++i) {
        const result = await visit(browser, server.url);
        firstVisits.push(result.ms);
        files = result.files;
    }
    const secondVisits = [];
    for (let i = 0; i < visits; ++i) {
        secondVisits.push((await visit(browser, server.url, { again: true })).ms);
    }
    // The service worker fetches the rest of the build on the first visit too, and itself.
    const worker = await readFile(path.join(served, "sw.js"), "utf8");
    const cached = [...worker.matchAll(/"([^"]+)": "[0-9a-f]{64}"/g)].map((match) => match[1]);
    for (const file of ["sw.js", ...cached]) {
        files.add(`/${file}`);
    }
    const size = await downloadSize(files);

    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.goto(`${server.url}?manual=1`, { waitUntil: "load" });
    await waitForGame(page);
    const frames = await page.evaluate(() => window.reelbay.measureFrames(600, 50));
    await context.close();

    console.log("first visit downloads (file, raw, gzip -9, brotli 11):");
    console.log(size.rows.join("\n"));
    console.log(`  total ${kB(size.raw)} raw, ${kB(size.gzip)} gzip, ${kB(size.brotli)} brotli (goal: under 4096 kB)`);
    console.log(`time to the first frame, first visit: ${median(firstVisits).toFixed(0)} ms `
        + `(median of ${visits}: ${firstVisits.map((ms) => ms.toFixed(0)).join(", ")})`);
    console.log(`time to the first frame, second visit (offline copy): ${median(secondVisits).toFixed(0)} ms `
        + `(median of ${visits}: ${secondVisits.map((ms) => ms.toFixed(0)).join(", ")})`);
    console.log(`level 50, 600 frames: mean ${frames.meanMs.toFixed(2)} ms, p95 ${frames.p95Ms.toFixed(2)} ms, `
        + `max ${frames.maxMs.toFixed(2)} ms (headless Chromium, SwiftShader WebGL)`);
} finally {
    await browser.close();
    server.stop();
}
