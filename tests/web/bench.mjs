// Figures of the browser build, by hand after tools/web.sh --build-only:
//   node tests/web/bench.mjs
// It serves build/web compressed on a free port of 127.0.0.1 itself and prints: what a first
// visit downloads (raw, gzip, brotli, and as served: the copy of the coding the server chose),
// the time to the first frame on a first and on a second (offline-copy) visit, at full speed
// and with the CPU slowed 4x, on DevTools' slow 4G line, and the frame time of level 50 over
// 600 frames with its art drawn (logic and WebGL submission, measured in the page;
// SwiftShader's figures, no GPU here) at 1x, 4x and 6x CPU slowdown.
import { readFile, stat } from "node:fs/promises";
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

// One visit in a fresh profile context: the files the page asked for (each with the coding it
// came in), when the first frame was drawn by the page's own mark (`drawn`) and when the page
// answered after it (`ms`; work the page does right after its first frame delays that), both in
// ms since the navigation started. `again` visits a second time in the same context.
// `slow` sets { cpu: the slowdown, network: DevTools' conditions } for the first page.
async function visit(browser, url, { again = false, options = "", slow = {} } = {}) {
    const context = await browser.createBrowserContext();
    try {
        let page = await context.newPage();
        await page.setViewport(phone);
        await slowDown(page, slow);
        const files = new Map();
        page.on("response", (response) => {
            // blob: URLs (the pictures the page draws itself) share the origin but are no download.
            const { protocol, origin, pathname } = new URL(response.url());
            if (protocol === "http:" && origin === new URL(url).origin) {
                files.set(pathname === "/" ? "/index.html" : pathname, response.headers()["content-encoding"] ?? "identity");
            }
        });
        const firstFrame = async () => {
            await page.goto(url + options, { waitUntil: "load" });
            await waitForGame(page);
            return page.evaluate(() => ({ ms: performance.now(), drawn: window.reelbay.timings.firstFrame }));
        };
        const first = await firstFrame();
        if (!again) {
            return { files, ...first };
        }
        // The offline copy is filled while the first visit plays; a new tab is the second visit.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.close();
        page = await context.newPage();
        await page.setViewport(phone);
        return { files, ...(await firstFrame()) };
    } finally {
        await context.close();
    }
}

// Lighthouse's slow 4G as DevTools applies it: 562.5 ms round trips, 1.47 Mbit/s down.
const slow4G = { offline: false, latency: 562.5, downloadThroughput: (1474.56 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 };

async function slowDown(page, { cpu, network }) {
    const client = await page.createCDPSession();
    if (cpu) {
        await client.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    }
    if (network) {
        await client.send("Network.enable");
        await client.send("Network.emulateNetworkConditions", network);
    }
}

// "drawn D ms, answered A ms (medians of n: D1/A1, ...)".
function figures(results) {
    const each = results.map((r) => `${r.drawn.toFixed(0)}/${r.ms.toFixed(0)}`).join(", ");
    return `drawn ${median(results.map((r) => r.drawn)).toFixed(0)} ms, answered `
        + `${median(results.map((r) => r.ms)).toFixed(0)} ms (medians of ${results.length}: ${each})`;
}

async function firstVisitMs(browser, url, slow) {
    const results = [];
    for (let i = 0; i < visits; ++i) {
        results.push(await visit(browser, url, { slow }));
    }
    return figures(results);
}

const copies = { br: ".br", gzip: ".gz", identity: "" };

const sizeOf = (file) => stat(file).then((info) => info.size, () => undefined);

// What went over the line for a file that came in `coding`: the server's copy of that coding.
// A file only the service worker fetched (null) came as the best copy there is, as for the page.
async function servedSize(file, coding) {
    for (const name of coding ? [coding] : ["br", "gzip", "identity"]) {
        const size = await sizeOf(path.join(served, file + copies[name]));
        if (size !== undefined) {
            return { name, size };
        }
    }
    throw new Error(`${file} came as ${coding}, and build/web has no such copy`);
}

async function downloadSize(files) {
    const total = { raw: 0, gzip: 0, brotli: 0, served: 0 };
    const rows = [];
    for (const [file, coding] of [...files].sort()) {
        const bytes = await readFile(path.join(served, file));
        const zipped = gzipSync(bytes, { level: 9 }).length;
        const broken = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
        const sent = await servedSize(file, coding);
        total.raw += bytes.length;
        total.gzip += zipped;
        total.brotli += broken;
        total.served += sent.size;
        rows.push(`  ${file.padEnd(32)} ${kB(bytes.length).padStart(9)} ${kB(zipped).padStart(9)} ${kB(broken).padStart(9)}`
            + ` ${kB(sent.size).padStart(9)} ${sent.name}`);
    }
    return { ...total, rows };
}

const server = await serveFolder(served, { compressed: true });
const browser = await launchBrowser();
try {
    const firstVisits = [];
    let files;
    for (let i = 0; i < visits; ++i) {
        const result = await visit(browser, server.url);
        firstVisits.push(result);
        files = result.files;
    }
    const secondVisits = [];
    for (let i = 0; i < visits; ++i) {
        secondVisits.push(await visit(browser, server.url, { again: true }));
    }
    // The service worker fetches the rest of the build on the first visit too, and itself.
    const worker = await readFile(path.join(served, "sw.js"), "utf8");
    const cached = [...worker.matchAll(/"([^"]+)": "[0-9a-f]{64}"/g)].map((match) => match[1]);
    for (const file of ["sw.js", ...cached]) {
        if (!files.has(`/${file}`)) {
            files.set(`/${file}`, null);
        }
    }
    const size = await downloadSize(files);

    const slowFirst = {
        "4x CPU": await firstVisitMs(browser, server.url, { cpu: 4 }),
        "slow 4G": await firstVisitMs(browser, server.url, { network: slow4G }),
        "slow 4G and 4x CPU": await firstVisitMs(browser, server.url, { cpu: 4, network: slow4G }),
    };

    const frames = {};
    for (const cpu of [1, 4, 6]) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(phone);
        await page.goto(`${server.url}?manual=1`, { waitUntil: "load" });
        await waitForGame(page);
        await slowDown(page, { cpu });
        frames[cpu] = await page.evaluate(() => window.reelbay.measureFrames(600, 50));
        await context.close();
    }

    console.log("first visit downloads (file, raw, gzip -9, brotli 11, as served):");
    console.log(size.rows.join("\n"));
    console.log(`  total ${kB(size.raw)} raw, ${kB(size.gzip)} gzip, ${kB(size.brotli)} brotli, `
        + `${kB(size.served)} as served (goal: under 4096 kB)`);
    console.log(`time to the first frame, first visit: ${figures(firstVisits)}`);
    console.log(`time to the first frame, second visit (offline copy): ${figures(secondVisits)}`);
    for (const [how, figure] of Object.entries(slowFirst)) {
        console.log(`time to the first frame, first visit, ${how}: ${figure}`);
    }
    for (const [cpu, f] of Object.entries(frames)) {
        console.log(`level 50 with its art, 600 frames, ${cpu}x CPU: mean ${f.meanMs.toFixed(2)} ms, `
            + `p95 ${f.p95Ms.toFixed(2)} ms, max ${f.maxMs.toFixed(2)} ms (headless Chromium, SwiftShader WebGL)`);
    }
} finally {
    await browser.close();
    server.stop();
}
