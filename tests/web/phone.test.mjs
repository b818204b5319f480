// The page as a phone's browser lives it: the loading screen before the first frame with the
// big files fetched from the start, compressed serving, the whole screen of a tall phone with no
// bars, the phone turned sideways, the tab coming back (or a page restored from the back-forward
// cache) to a paused level, a lost WebGL context restored, a second finger's tap, the textures
// of a level left behind, and what an install shows (the manifest and its icons).
// Run through tests/web/run.sh, which builds the page and serves it compressed.
import assert from "node:assert/strict";
import http from "node:http";
import path from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { describe, test } from "node:test";
import {
    hangMs,
    baseUrl, designToCss, openGame, pageUrl, phone, screenFit, screenPixels, shotDir, state, step, stepUntil, tap,
    useBrowser,
    waitForGame, waitOnPage,
} from "./browser.mjs";

const chromium = useBrowser();

async function inContext(body) {
    const context = await chromium.browser.createBrowserContext();
    try {
        return await body(context);
    } finally {
        await context.close();
    }
}

// Level 1 playing with its time running, stepped by hand.
async function playingLevel(context, seed = 7) {
    const game = await openGame(context, { seed, manual: true, level: 1 });
    await stepUntil(game.page, (s) => s.uiState === "Game" && s.isRunningTime, {
        limit: 900,
        what: "level 1 starting",
    });
    return game;
}

// How many different colours a grid over the screen finds: a flat or dead canvas has a few,
// the game's art has many.
function colourCount(pixels) {
    const seen = new Set();
    for (let y = 0; y < pixels.height; y += 23) {
        for (let x = 0; x < pixels.width; x += 17) {
            seen.add(pixels.pixel(x, y).slice(0, 3).join(","));
        }
    }
    return seen.size;
}

describe("a first visit", () => {
    test("shows the page's loading screen with a filling bar, and fetches the wasm and data from the start", async () => {
        await inContext(async (context) => {
            const page = await context.newPage();
            await page.setViewport(phone);
            const client = await page.createCDPSession();
            await client.send("Network.enable");
            // A slow line, so the loading screen is there long enough to look at.
            await client.send("Network.emulateNetworkConditions", {
                offline: false, latency: 40, downloadThroughput: 600 * 1024, uploadThroughput: 200 * 1024,
            });
            const encodings = new Map();
            page.on("response", (response) => {
                encodings.set(new URL(response.url()).pathname, response.headers()["content-encoding"] ?? "none");
            });
            await page.goto(pageUrl({ manual: true }), { waitUntil: "domcontentloaded" });
            const seen = await page.waitForFunction(() => {
                const loading = document.getElementById("loading");
                const percent = Number(loading.getAttribute("aria-valuenow"));
                return !loading.hidden && percent > 0 && percent < 100 && window.reelbay === undefined && percent;
            }, { timeout: hangMs, polling: 20 });
            assert.ok(await seen.jsonValue() > 0, "the bar fills while the files come in");
            const shot = await screenPixels(page, path.join(shotDir, "phone-loading.png"));
            assert.ok(colourCount(shot) > 8, "the loading screen draws the boat and the bar, not one flat colour");

            await client.send("Network.emulateNetworkConditions", {
                offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
            });
            await waitForGame(page);
            assert.equal(await page.$eval("#loading", (e) => e.hidden), true, "the game's first frame replaces it");

            const starts = await page.evaluate(() => {
                const entry = (name) => performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
                return {
                    wasm: entry("/reelbay.wasm")?.startTime,
                    data: entry("/reelbay.data")?.startTime,
                    scriptDone: entry("/reelbay.js")?.responseEnd,
                };
            });
            assert.ok(starts.wasm < starts.scriptDone, `the wasm is asked for before the script is in (${JSON.stringify(starts)})`);
            assert.ok(starts.data < starts.scriptDone, `the data is asked for before the script is in (${JSON.stringify(starts)})`);
            // Chromium offers brotli to 127.0.0.1 as to any HTTPS site (not to plain http elsewhere).
            for (const file of ["/reelbay.wasm", "/reelbay.data", "/reelbay.js", "/fonts/Comfortaa-Bold.ttf"]) {
                assert.equal(encodings.get(file), "br", `${file} travels brotli-packed`);
            }
        });
    });

    test("the offline copy's install asks whether the files the page loaded are current, and downloads none again", async () => {
        await inContext(async (context) => {
            const page = await context.newPage();
            await page.setViewport(phone);
            await page.goto(pageUrl({ manual: true }), { waitUntil: "load" });
            await waitForGame(page);
            await waitOnPage(page, "the service worker to be installed and active",
                () => navigator.serviceWorker.ready.then(() => true));
            const target = await context.waitForTarget((t) => t.type() === "service_worker", { timeout: hangMs });
            const worker = await target.worker();
            const fetched = await worker.evaluate(() => performance.getEntriesByType("resource")
                .map(({ name, transferSize, encodedBodySize }) => ({ name, transferSize, encodedBodySize })));
            for (const file of ["/reelbay.wasm", "/reelbay.data", "/reelbay.js", "/fonts/Comfortaa-Bold.ttf"]) {
                const entry = fetched.find((e) => new URL(e.name).pathname === file);
                assert.ok(entry, `the install fetched ${file}`);
                // A 304 carries headers only; a second download carries the whole packed file.
                assert.ok(entry.transferSize < Math.min(2048, entry.encodedBodySize),
                    `${file} revalidated, not downloaded again (${JSON.stringify(entry)})`);
            }
        });
    });

    test("the server sends the best copy a request accepts, and says the answer depends on it", async () => {
        const cases = [
            { accept: "gzip, deflate, br, zstd", coding: "br" },
            { accept: "gzip, deflate", coding: "gzip" },
            { accept: "br;q=0, gzip", coding: "gzip" },
            { accept: "identity", coding: undefined },
            { accept: undefined, coding: undefined },
        ];
        const plain = await rawGet("/reelbay.wasm", {});
        for (const { accept, coding } of cases) {
            const response = await rawGet("/reelbay.wasm", accept === undefined ? {} : { "Accept-Encoding": accept });
            const what = `Accept-Encoding ${JSON.stringify(accept)}`;
            assert.equal(response.headers["content-encoding"], coding, what);
            assert.equal(response.headers.vary, "Accept-Encoding", what);
            assert.deepEqual(decode(response.body, coding), plain.body, `${what}: the copy unpacks to the file`);
        }
    });
});

// One GET of the test server's `file` with these headers, nothing unpacked: { headers, body }.
function rawGet(file, headers) {
    return new Promise((resolve, reject) => {
        http.get(new URL(file, baseUrl), { headers }, (response) => {
            const chunks = [];
            response.on("data", (chunk) => chunks.push(chunk));
            response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
            response.on("error", reject);
        }).on("error", reject);
    });
}

function decode(body, coding) {
    return coding === "br" ? brotliDecompressSync(body) : coding === "gzip" ? gunzipSync(body) : body;
}

// Two phones of today, portrait, at three device pixels per CSS pixel, touch only.
const phones = [
    { name: "390x844", viewport: phone },
    { name: "412x915", viewport: { ...phone, width: 412, height: 915 } },
];
const sideways = (viewport) => ({ ...viewport, width: viewport.height, height: viewport.width });

const sky = ([r, g, b]) => b > 200 && g > 150 && b > r + 40;
const sand = ([r, g, b]) => r > 200 && g > 150 && r > b + 60;

describe("the whole screen of a phone", () => {
    for (const { name, viewport } of phones) {
        test(`${name}: sky to the top edge, floor to the bottom one, and the pause button works where it is drawn`, async () => {
            await inContext(async (context) => {
                const page = await context.newPage();
                await page.setViewport(viewport);
                await page.goto(pageUrl({ seed: 7, manual: true }), { waitUntil: "load" });
                await waitForGame(page);
                await step(page, 60, 30);
                await screenPixels(page, path.join(shotDir, `whole-${name}-map.png`));
                await tap(page, (await state(page)).taps.ShopButtonFace, viewport);
                await stepUntil(page, (s) => s.uiState === "Shop", { limit: 120, what: "the shop" });
                await step(page, 60, 30);
                await screenPixels(page, path.join(shotDir, `whole-${name}-shop.png`));

                await page.evaluate(() => window.reelbay.back());
                await stepUntil(page, (s) => s.uiState === "SelectLevel", { limit: 120, what: "the map again" });
                await tap(page, (await state(page)).taps.star1, viewport);
                const playing = await stepUntil(page, (s) => s.uiState === "Game" && s.isRunningTime && s.taps.PauseButtonFace,
                    { limit: 900, what: "level 1 playing" });
                await step(page, 30, 30);
                const shot = await screenPixels(page, path.join(shotDir, `whole-${name}-level1.png`));
                const fit = screenFit(viewport);
                assert.ok(fit.top <= 0 && fit.left === 0, `the screen covers the phone (${JSON.stringify(fit)})`);
                // No bars: the edge rows are the level's sky and sand, not the page behind.
                for (const x of [0.1, 0.5, 0.9].map((f) => Math.round(shot.width * f))) {
                    assert.ok(sky(shot.pixel(x, 1)), `sky at the top edge, x ${x} (${shot.pixel(x, 1)})`);
                    assert.ok(sand(shot.pixel(x, shot.height - 2)), `sand at the bottom edge, x ${x} (${shot.pixel(x, shot.height - 2)})`);
                }
                // The pause button hangs from the top edge, is drawn there and takes the tap there.
                const [px, py] = playing.taps.PauseButtonFace;
                const css = designToCss([px, py], viewport);
                assert.ok(css.y < 60, `the pause button is at the top edge (${css.y} CSS px down)`);
                const [r, g, b] = shot.pixel(css.x * 3, css.y * 3);
                assert.ok(!sky([r, g, b]), `the pause button is drawn where it takes taps (${[r, g, b]})`);
                await tap(page, [px, py], viewport);
                await stepUntil(page, (s) => s.uiState === "Pause", { limit: 30, chunk: 5, what: "the pause panel" });
            });
        });

        test(`${name}: a result panel fills the screen`, async () => {
            await inContext(async (context) => {
                const page = await context.newPage();
                await page.setViewport(viewport);
                await page.goto(pageUrl({ seed: 7, manual: true, autoplay: true, level: 1 }), { waitUntil: "load" });
                await waitForGame(page);
                await stepUntil(page, (s) => s.taps && s.taps.WinMenuButtonFace, { limit: 9000, chunk: 300, what: "the win panel" });
                await step(page, 60, 30);
                const shot = await screenPixels(page, path.join(shotDir, `whole-${name}-win.png`));
                const { taps } = await state(page);
                const button = designToCss(taps.WinMenuButtonFace, viewport);
                assert.ok(button.y > viewport.height * 0.45, `the panel's buttons sit low on the card (${button.y})`);
                assert.ok(sand(shot.pixel(shot.width / 2, shot.height - 2)) || shot.pixel(shot.width / 2, shot.height - 2)[0] > 120,
                    "the floor reaches the bottom edge under the panel");
            });
        });
    }

    test("the HUD keeps out of a notch: a top inset moves the pause button down by as much, and its tap follows", async () => {
        await inContext(async (context) => {
            const { page, problems } = await playingLevel(context);
            await step(page, 30, 30);
            const before = (await state(page)).taps.PauseButtonFace;
            // What env(safe-area-inset-top) says on a phone with a notch.
            await page.evaluate(() => {
                document.documentElement.style.setProperty("--safe-top", "47px");
                window.dispatchEvent(new Event("resize"));
            });
            await step(page, 30, 5);
            const after = (await state(page)).taps.PauseButtonFace;
            const moved = (after[1] - before[1]) * screenFit(phone).scale;
            assert.ok(Math.abs(moved - 47) < 3, `the pause button moved ${moved} CSS px down (${before} to ${after})`);
            await tap(page, after, phone);
            await stepUntil(page, (s) => s.uiState === "Pause", { limit: 30, chunk: 5, what: "the pause panel" });
            // The panel's dim covers the whole screen, the strip under the notch too.
            await step(page, 30, 10);
            const paused = await screenPixels(page, path.join(shotDir, "phone-notch-paused.png"));
            const underNotch = paused.pixel(paused.width / 2, 30);
            assert.ok(!sky(underNotch), `the dim reaches under the notch (${underNotch})`);
            assert.deepEqual(problems, []);
        });
    });

    test("a phone turned sideways shows the card over the paused level, and upright again the pause panel", async () => {
        await inContext(async (context) => {
            const { page, problems } = await playingLevel(context);
            await page.setViewport(sideways(phone));
            await page.waitForFunction(() => !document.getElementById("turn").hidden);
            assert.match(await page.$eval("#turn", (e) => e.textContent), /Turn your phone/);
            // The pause button presses itself, as Escape does.
            const turned = await stepUntil(page, (s) => s.uiState === "Pause", {
                limit: 60, chunk: 5, what: "the level pausing as the card came up",
            });
            assert.equal(turned.isRunningTime, false);
            await screenPixels(page, path.join(shotDir, "phone-turned.png"));

            await page.setViewport(phone);
            await page.waitForFunction(() => document.getElementById("turn").hidden);
            await step(page, 30, 5);
            assert.equal((await state(page)).uiState, "Pause", "upright again, the player finds the pause panel");
            assert.deepEqual(problems, []);
        });
    });

    test("the art stays on screen in the first frames after the phone turns", async () => {
        await inContext(async (context) => {
            const { page } = await playingLevel(context);
            await step(page, 30);
            const before = colourCount(await screenPixels(page));
            // Each turn draws at once, without waiting for the browser to draw pictures anew.
            for (const viewport of [sideways(phone), phone]) {
                await page.setViewport(viewport);
                await page.evaluate(() => window.reelbay.module._reelbay_draw());
            }
            const shot = await screenPixels(page, path.join(shotDir, "phone-turned-back.png"));
            assert.ok(sky(shot.pixel(shot.width / 2, 300)), `the sky is drawn (${shot.pixel(shot.width / 2, 300)})`);
            assert.ok(colourCount(shot) > before / 2, `the art is drawn (${colourCount(shot)} colours, ${before} before the turn)`);
        });
    });

    test("a desktop window wider than tall plays portrait with the sea on both sides, no card", async () => {
        await inContext(async (context) => {
            const page = await context.newPage();
            const desktop = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
            await page.setViewport(desktop);
            await page.goto(pageUrl({ seed: 7, manual: true }), { waitUntil: "load" });
            await waitForGame(page);
            await step(page, 30, 30);
            assert.equal(await page.$eval("#turn", (e) => e.hidden), true, "a desktop needs no turning");
            const shot = await screenPixels(page, path.join(shotDir, "desktop-wide.png"));
            const fit = screenFit(desktop);
            for (const x of [2, Math.floor(fit.left) - 4, shot.width - 3]) {
                for (const y of [2, 360, 717]) {
                    const [r, g, b] = shot.pixel(x, y);
                    assert.ok(b > 180 && b > r + 100 && g > 100, `the sea's blue beside the screen at ${x},${y} (${[r, g, b]})`);
                }
            }
            assert.ok(colourCount(shot) > 100, "the map is drawn in the middle");
        });
    });
});

describe("the page's life on a phone", () => {
    // The ways a player leaves a level and comes back to it.
    const returns = [
        {
            name: "the tab is hidden and shown again",
            leave: () => {
                Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
                Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
                document.dispatchEvent(new Event("visibilitychange"));
            },
            back: () => {
                delete document.hidden;
                delete document.visibilityState;
                document.dispatchEvent(new Event("visibilitychange"));
            },
        },
        {
            name: "the page is restored from the back-forward cache",
            leave: () => window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true })),
            back: () => window.dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true })),
        },
    ];
    for (const { name, leave, back } of returns) {
        test(`${name}: the level waits paused under the pause panel`, async () => {
            await inContext(async (context) => {
                const { page, problems } = await playingLevel(context);
                await page.evaluate(leave);
                await step(page, 5, 1);
                await page.evaluate(back);
                await step(page, 30, 1);
                const after = await state(page);
                assert.equal(after.uiState, "Pause", "the player comes back to the pause panel");
                assert.equal(after.isRunningTime, false);
                assert.deepEqual(problems, []);
            });
        });
    }

    test("a lost WebGL context shows Restoring... and comes back with its art, the level paused", async () => {
        await inContext(async (context) => {
            const { page } = await playingLevel(context);
            await step(page, 30);
            const before = colourCount(await screenPixels(page));
            await page.evaluate(() => {
                window.loseContext = document.getElementById("screen").getContext("webgl2").getExtension("WEBGL_lose_context");
                window.loseContext.loseContext();
            });
            await page.waitForFunction(() => !document.getElementById("restoring").hidden);
            assert.equal(await page.$eval("#restoring", (e) => e.textContent), "Restoring...");
            await step(page, 10, 5); // the game stands still and draws nothing, without failing

            await page.evaluate(() => window.loseContext.restoreContext());
            await page.waitForFunction(() => document.getElementById("restoring").hidden);
            await step(page, 60, 30);
            const shot = await screenPixels(page, path.join(shotDir, "phone-restored.png"));
            assert.equal((await state(page)).uiState, "Pause", "the level waits for the player");
            // Dimmed under the pause panel, the art still has hundreds of colours; a dead canvas a few.
            assert.ok(colourCount(shot) > 200, `the art is drawn again (${colourCount(shot)} colours, ${before} before)`);
        });
    });

    test("a second finger's tap throws while the first one rests, once per tap", async () => {
        await inContext(async (context) => {
            const { page } = await playingLevel(context);
            const client = await page.createCDPSession();
            const sea = (x, y, id) => ({ ...designToCss([x, y]), id, radiusX: 4, radiusY: 4, force: 1 });
            const first = sea(240, 900, 0);
            const second = sea(480, 900, 1);
            // A throw begins with the bear's throw in the step of the press; the hook then goes
            // down, and the next throw waits until it is back and the bear stands idle again.
            const ready = (s) => s.rodState === "Waiting" && (s.bearState === "Idle" || s.bearState === "Waiting");
            const throwsNow = async (what) => {
                await stepUntil(page, (s) => s.bearState === "ThrowHook", { limit: 2, chunk: 1, what });
                await stepUntil(page, (s) => s.rodState !== "Waiting", { limit: 300, chunk: 5, what: "the hook going down" });
            };
            const settle = async () => {
                await stepUntil(page, ready, { limit: 1200, chunk: 10, what: "the hook coming back" });
                await step(page, 30, 10);
            };
            await settle();

            await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [first] });
            await throwsNow("the first finger's throw");
            await settle();

            await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [first, second] });
            await throwsNow("the second finger's throw while the first one rests");
            await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
            await settle();
            const lifted = await state(page);
            assert.ok(ready(lifted), `lifting the fingers throws nothing more (${lifted.bearState}, ${lifted.rodState})`);
        });
    });
});

describe("frames on a phone", () => {
    test("the pictures of a level left for the map are given back", async () => {
        await inContext(async (context) => {
            const input = "150 level 1\n700 call PauseGame\n720 call BackToSelectLevelFromGamePause\n";
            const { page, problems } = await openGame(context, { seed: 7, manual: true, input });
            const pictures = () => page.evaluate(() => window.reelbay.module.reelbayPictureCount());
            await step(page, 120, 20);
            const map = await pictures();
            await step(page, 560, 20);
            const level = await pictures();
            await stepUntil(page, (s) => s.uiState === "SelectLevel", { limit: 600, what: "the map coming back" });
            await step(page, 900, 2); // more draws than a picture is kept undrawn
            const mapAgain = await pictures();
            // Most of what the level added is released; the map itself may draw a few pictures
            // more on its way back (the pause panel's and the map's own buttons).
            assert.ok(mapAgain <= map + (level - map) / 4,
                `back on the map, the level's pictures are gone (${map} on the map, ${level} in the level, ${mapAgain} after)`);
            assert.deepEqual(problems, []);
        });
    });
});

describe("installing", () => {
    test("the manifest names the game and its icons, and the maskable icon keeps its art in the safe zone", async () => {
        await inContext(async (context) => {
            const page = await context.newPage();
            await page.goto(baseUrl + "manifest.webmanifest");
            const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
            assert.ok(manifest.id, "the app has an id");
            assert.ok(manifest.description.length > 20);
            assert.match(manifest.theme_color, /^#[0-9A-F]{6}$/i);
            const purposes = manifest.icons.map((icon) => icon.purpose);
            assert.ok(purposes.includes("any") && purposes.includes("maskable"), "separate any and maskable icons");
            assert.ok(purposes.every((p) => p === "any" || p === "maskable"), "no icon is both");
            assert.ok(manifest.screenshots.length > 0);

            const look = (url) => page.evaluate(async (address) => {
                const bitmap = await createImageBitmap(await (await fetch(address)).blob());
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const g = canvas.getContext("2d");
                g.drawImage(bitmap, 0, 0);
                const { data } = g.getImageData(0, 0, bitmap.width, bitmap.height);
                // The bear's fur and outline and the boat's red, outside and inside the safe
                // zone: the circle of 40 % of the side around the middle.
                const art = (r, gr, b) => (Math.abs(r - 0x8b) < 24 && Math.abs(gr - 0x5a) < 24 && Math.abs(b - 0x2b) < 24)
                    || (Math.abs(r - 0xe4) < 24 && Math.abs(gr - 0x57) < 24 && Math.abs(b - 0x2e) < 24);
                let outside = 0;
                let inside = 0;
                const c = bitmap.width / 2;
                for (let y = 0; y < bitmap.height; ++y) {
                    for (let x = 0; x < bitmap.width; ++x) {
                        const i = (y * bitmap.width + x) * 4;
                        if (!art(data[i], data[i + 1], data[i + 2])) continue;
                        if (Math.hypot(x + 0.5 - c, y + 0.5 - c) > 0.4 * bitmap.width) ++outside;
                        else ++inside;
                    }
                }
                return { width: bitmap.width, height: bitmap.height, inside, outside };
            }, url);
            for (const icon of manifest.icons.filter((i) => i.purpose === "maskable")) {
                const seen = await look(icon.src);
                assert.equal(`${seen.width}x${seen.height}`, icon.sizes);
                assert.ok(seen.inside > 0, `${icon.src} shows the bear and the boat`);
                assert.equal(seen.outside, 0, `${icon.src} keeps its art inside the safe zone`);
            }
            for (const shot of manifest.screenshots) {
                const seen = await look(shot.src);
                assert.equal(`${seen.width}x${seen.height}`, shot.sizes);
            }
            const touchIcon = await page.evaluate(async () => {
                const html = await (await fetch("./")).text();
                const link = new DOMParser().parseFromString(html, "text/html").querySelector('link[rel="apple-touch-icon"]');
                const bitmap = await createImageBitmap(await (await fetch(link.getAttribute("href"))).blob());
                return `${bitmap.width}x${bitmap.height}`;
            });
            assert.equal(touchIcon, "180x180");
        });
    });
});
