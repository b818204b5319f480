// The game in headless Chromium as a phone (390 x 844 CSS px at 3 device pixels each, touch):
// start, the first frame at the device's pixels, touch on the map, a level won, progress kept
// over a reload, the second visit offline, a new build replacing the offline copy, and the same
// session as the headless runner.
// Run through tests/web/run.sh, which builds the page and serves it.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { after, before, describe, test } from "node:test";
import {
    baseUrl, designToCss, drag, headlessLines, launchBrowser, newPage, openGame, pageUrl, phone, pollUntil, repoRoot,
    screenPixels, serveFolder, shotDir, state, step, stepUntil, tap, waitForFrames, waitForGame, waitOnPage,
} from "./browser.mjs";

const seed = 7;
let browser;

before(async () => {
    await mkdir(shotDir, { recursive: true });
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
});

function assertNoProblems(problems) {
    assert.deepEqual(problems, [], "the page reported errors");
}

describe("the page on a phone", () => {
    test("starts with no console error and draws its first frame at two pixels per CSS pixel", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context);
            const fonts = await page.evaluate(() =>
                [...document.fonts].filter((face) => face.status === "loaded").map((face) => face.family));
            assert.ok(fonts.some((family) => family.includes("Comfortaa")), `the page's Comfortaa is loaded (${fonts})`);
            const canvas = await page.evaluate(() => {
                const screen = document.getElementById("screen");
                return { width: screen.width, height: screen.height, css: [screen.clientWidth, screen.clientHeight] };
            });
            assert.deepEqual(canvas.css, [phone.width, phone.height], "the canvas fills the window");
            // At most two pixels per CSS pixel, whatever the device's ratio (three here).
            assert.deepEqual([canvas.width, canvas.height], [phone.width * 2, phone.height * 2],
                "the canvas's backing store has two pixels per CSS pixel");

            // Without manual mode the page runs itself on animation frames.
            await waitForFrames(page, 10);

            const shot = await screenPixels(page, path.join(shotDir, "map.png"));
            assert.deepEqual([shot.width, shot.height], [phone.width * 3, phone.height * 3]);
            // The screen grows with the taller phone: the map's sea runs from the top edge to
            // the bottom one, no bars (seen in the corners, beside the buttons sliding in).
            for (const [x, y] of [[20, 1], [20, shot.height - 2], [shot.width - 20, shot.height - 2]]) {
                const [r, g, b] = shot.pixel(x, y);
                assert.ok(b > 150 && b > r + 60, `the map's sea at the edge, ${x},${y} (${[r, g, b]})`);
            }
            const row = [];
            for (let x = 0; x < shot.width; ++x) {
                row.push(shot.pixel(x, shot.height / 2));
            }
            const colours = new Set(row.map((p) => p.join()));
            assert.ok(colours.size > 20, `the map is drawn (${colours.size} colours across its middle)`);
            // Sharp: somewhere across the map a single device pixel steps by a large part of
            // the contrast; a screen drawn at CSS pixels and scaled up by three spreads every
            // edge over three pixels (two pixels per CSS pixel spread it over one and a half).
            const steepest = sharpestStep(shot, 0, shot.height);
            assert.ok(steepest >= 100, `edges step within two device pixels (steepest step ${steepest})`);
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("speaks the browser's language, and the page's lang option over it", async () => {
        const context = await browser.createBrowserContext();
        try {
            const speaks = async (options) => {
                const page = await newPage(context);
                // A phone set to Spanish.
                await page.evaluateOnNewDocument(() => {
                    Object.defineProperty(navigator, "language", { get: () => "es-ES" });
                });
                await page.goto(pageUrl({ seed, ...options }), { waitUntil: "load" });
                await waitForGame(page);
                await waitForFrames(page, 30);
                return page;
            };
            const spanish = await speaks({});
            assert.equal(await spanish.evaluate(() => window.reelbay.text("button.shop")), "Tienda");
            assert.equal(await spanish.evaluate(() => window.reelbay.text("settings.title")), "Ajustes");
            await screenPixels(spanish, path.join(shotDir, "map-es.png"));
            await spanish.close();
            const french = await speaks({ lang: "fr" });
            assert.equal(await french.evaluate(() => window.reelbay.text("button.shop")), "Boutique");
            await french.close();
        } finally {
            await context.close();
        }
    });

    test("a bad page option is refused with one line naming it, and nothing starts", async () => {
        const context = await browser.createBrowserContext();
        try {
            const cases = [
                [{ seed: "seven" }, 'page option seed="seven" is not a whole number'],
                [{ level: "-1" }, 'page option level="-1" is not a whole number'],
                [{ manual: "yes" }, 'page option manual="yes" is not 1 or 0'],
                [{ botSkill: "" }, 'page option botSkill="" is not a number'],
                [{ speed: "2" }, 'unknown page option "speed"'],
            ];
            for (const [options, line] of cases) {
                const page = await newPage(context);
                const errors = [];
                page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
                await page.goto(pageUrl(options), { waitUntil: "load" });
                await waitOnPage(page, `the message for ${JSON.stringify(options)}`,
                    () => !document.getElementById("message").hidden);
                assert.equal(await page.$eval("#message", (box) => box.textContent), line);
                assert.deepEqual(errors, [line]);
                assert.equal(await page.evaluate(() => window.reelbay), undefined, "the game did not start");
                await page.close();
            }
        } finally {
            await context.close();
        }
    });

    test("a drag scrolls the map", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { seed, manual: true });
            await step(page, 60);
            const before = (await state(page)).taps;
            // The rightmost star on screen stays on it while the map follows the finger left;
            // let go, the map glides on.
            const stars = (taps) => Object.keys(taps).filter((name) => name.startsWith("star"));
            const firstStar = (taps) => Math.min(...stars(taps).map((name) => Number(name.slice(4))));
            assert.ok(stars(before).length > 0, `stars are on the map (${Object.keys(before)})`);
            const star = stars(before).reduce((a, b) => (before[a][0] >= before[b][0] ? a : b));
            await drag(page, [620, 640], [160, 640]);
            const released = (await state(page)).taps;
            assert.ok(released[star], `${star} is still on the map when the finger lifts`);
            const moved = before[star][0] - released[star][0];
            assert.ok(moved > 300, `${star} followed the finger to the left (moved ${moved} design px)`);
            await step(page, 120);
            const glided = (await state(page)).taps;
            assert.ok(firstStar(glided) > firstStar(released),
                `the map glides on after the finger lifts (first star on screen ${firstStar(released)}, then ${firstStar(glided)})`);
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("a star chest on the map is drawn with the stars it needs, and stays shut before them", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { seed, manual: true });
            await step(page, 60);
            const before = await state(page);
            const at = before.taps.chest1;
            assert.ok(at, `the first chest takes taps (${Object.keys(before.taps)})`);
            const shot = await screenPixels(page, path.join(shotDir, "map-chest.png"));
            // Its wood and gold bands around the middle of the chest.
            const from = designToCss([at[0] - 30, at[1] - 20]), to = designToCss([at[0] + 30, at[1] + 20]);
            let wood = 0, all = 0;
            for (let y = from.y * 3; y < to.y * 3; y += 2) {
                for (let x = from.x * 3; x < to.x * 3; x += 2) {
                    const [r, g, b] = shot.pixel(x, y);
                    wood += r > 128 && r > g + 38 && g > b + 25 && b < 90 ? 1 : 0;
                    all += 1;
                }
            }
            assert.ok(wood > all * 0.4, `the chest is drawn where it takes taps (${wood} of ${all})`);
            await tap(page, at);
            await step(page, 60);
            const after = await state(page);
            assert.equal(after.coins, before.coins, "a chest short of its stars pays nothing");
            assert.ok(after.taps.chest1, "and stays shut, still taking taps");
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("a tap on the map bear starts level 1, and the back button pauses it on the page", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { seed, manual: true });
            await step(page, 60);
            const { taps, uiState } = await state(page);
            assert.ok(taps.mapBear, `the map bear takes taps on the ${uiState} screen`);
            await tap(page, taps.mapBear);
            const playing = await stepUntil(page, (s) => s.uiState === "Game" && s.isRunningTime, {
                limit: 600,
                what: "level 1 starting after the tap on the map bear",
            });
            assert.equal(playing.currentLevel, 1);
            await step(page, 180);
            await screenPixels(page, path.join(shotDir, "level1.png"));

            const url = page.url();
            await page.goBack();
            await step(page, 30);
            assert.equal(page.url(), url, "the back button keeps the page");
            assert.equal((await state(page)).uiState, "Pause", "the back button pauses the level");
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("the map shows no exit button: a page cannot close itself", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { seed, manual: true });
            await step(page, 60);
            const { taps } = await state(page);
            assert.ok(taps.ShopButtonFace && taps.SoundButtonFace, `the map's menu is up (${Object.keys(taps)})`);
            assert.equal(taps.ExitButtonFace, undefined, "no exit button takes taps");
            // Where the desktop's red X sits, top left, nothing red is drawn.
            const shot = await screenPixels(page, path.join(shotDir, "map-no-exit.png"));
            const from = designToCss([28, 28]), to = designToCss([140, 140]);
            let red = 0;
            for (let y = from.y * 3; y < to.y * 3; y += 2) {
                for (let x = from.x * 3; x < to.x * 3; x += 2) {
                    const [r, g, b] = shot.pixel(x, y);
                    red += r > 180 && g < 120 && b < 100 ? 1 : 0;
                }
            }
            assert.equal(red, 0, "no exit button is drawn in the corner");
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("a won level's catches fill the album, opened from the book button with its dot", async () => {
        const context = await browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { seed, level: 1, autoplay: true, manual: true });
            await stepUntil(page, (s) => s.taps.WinMenuButtonFace, { limit: 9000, what: "the win panel of level 1" });
            await tap(page, (await state(page)).taps.WinMenuButtonFace);
            const map = await stepUntil(page, (s) => s.uiState === "SelectLevel" && s.taps.AlbumButtonFace, {
                limit: 600,
                what: "the map after the win",
            });
            // The dot: red at the top right of the book button.
            const reds = (shot, [x0, y0], [x1, y1]) => {
                const from = designToCss([x0, y0]), to = designToCss([x1, y1]);
                let count = 0;
                for (let y = from.y * 3; y < to.y * 3; y += 2) {
                    for (let x = from.x * 3; x < to.x * 3; x += 2) {
                        const [r, g, b] = shot.pixel(x, y);
                        // The dot's red (#E4572E), not the orange face or its darker rim.
                        count += r > 210 && g < 110 && b > 30 && b < 80 ? 1 : 0;
                    }
                }
                return count;
            };
            const [bx, by] = map.taps.AlbumButtonFace;
            const dotArea = [[bx + 10, by - 60], [bx + 60, by - 10]];
            const before = await screenPixels(page, path.join(shotDir, "map-album-dot.png"));
            assert.ok(reds(before, ...dotArea) > 50, "the book button carries a dot after a first catch");

            await tap(page, map.taps.AlbumButtonFace);
            await stepUntil(page, (s) => s.uiState === "Album" && s.taps.AlbumBackButtonFace, {
                limit: 120,
                what: "the album opening",
            });
            await step(page, 60); // its parts have slid in
            const album = await state(page);
            const shot = await screenPixels(page, path.join(shotDir, "album.png"));
            // Cards of caught kinds are cream, unseen ones deep blue: both are on the page.
            let cream = 0, deep = 0;
            const from = designToCss([24, 140]), to = designToCss([696, 1140]);
            for (let y = from.y * 3; y < to.y * 3; y += 6) {
                for (let x = from.x * 3; x < to.x * 3; x += 6) {
                    const [r, g, b] = shot.pixel(x, y);
                    cream += r > 240 && g > 230 && b > 200 && b < 235 ? 1 : 0;
                    deep += r < 20 && g > 45 && g < 70 && b > 95 && b < 125 ? 1 : 0;
                }
            }
            assert.ok(cream > 500, `caught kinds are drawn on cream cards (${cream})`);
            assert.ok(deep > 500, `unseen kinds stay dark (${deep})`);

            await tap(page, album.taps.AlbumBackButtonFace);
            await stepUntil(page, (s) => s.uiState === "SelectLevel", { limit: 120, what: "back on the map" });
            await step(page, 60);
            const after = await screenPixels(page, path.join(shotDir, "map-album-seen.png"));
            assert.equal(reds(after, ...dotArea), 0, "seen: the dot is gone");
            assertNoProblems(problems);
        } finally {
            await context.close();
        }
    });

    test("the coin window's daily gift pays once a day by the page's today=, and a reload keeps it", async () => {
        const context = await browser.createBrowserContext();
        try {
            // Opens the coin window from the map, taps the gift twice, and says what was paid.
            const collect = async (today, shot) => {
                const { page, problems } = await openGame(context, { seed, manual: true, today });
                await step(page, 60);
                const before = await state(page);
                await tap(page, before.taps.MoneyBarDonateFace);
                await step(page, 60);
                const { taps } = await state(page);
                assert.ok(taps.DailyGiftButtonFace, `the coin window is open (${Object.keys(taps)})`);
                await tap(page, taps.DailyGiftButtonFace);
                await step(page, 30);
                await tap(page, taps.DailyGiftButtonFace);
                await step(page, 30);
                if (shot) await screenPixels(page, path.join(shotDir, shot));
                const after = await state(page);
                await page.evaluate(() => window.reelbay.flush());
                assertNoProblems(problems);
                await page.close();
                return after.coins - before.coins;
            };
            assert.equal(await collect("2026-03-04", "daily-gift.png"), 20, "the first day's gift, once");
            assert.equal(await collect("2026-03-04"), 0, "nothing more the same day after a reload");
            assert.equal(await collect("2026-03-05"), 30, "the next day's step");
            assert.equal(await collect("2026-03-01"), 0, "a clock set back pays nothing");
        } finally {
            await context.close();
        }
    });

    test("the same input script and seed play the same session as headless", async () => {
        const stateEvery = 60;
        // Taps only, from the map on; and the bot, which aims at the fish and so turns any
        // drift of their paths into other taps, on an early and on the last level.
        const sessions = [
            { seed, input: await tapScript(), frames: 3600 },
            { seed: 11, input: "1 level 25\n", autoplay: true, frames: 3600 },
            { seed: 3, input: "1 level 50\n", autoplay: true, frames: 3600 },
        ];
        const reports = [];
        for (const { seed: sessionSeed, input, autoplay = false, frames } of sessions) {
            const headless = await headlessLines({
                seed: sessionSeed, input, frames, stateEvery, extra: autoplay ? ["--autoplay"] : [],
            });
            const context = await browser.createBrowserContext();
            try {
                const { page, problems } = await openGame(context, { seed: sessionSeed, manual: true, autoplay, input, stateEvery });
                await step(page, frames, 600);
                const web = await page.evaluate(() => window.reelbay.lines);
                const report = compareSessions(headless, web, `seed ${sessionSeed}, ${autoplay ? "the bot, " : ""}${input.split("\n").length - 1} input lines`);
                reports.push(report);
                assert.ok(report.compared >= frames / stateEvery - 1, `compared ${report.compared} seconds`);
                assertNoProblems(problems);
            } finally {
                await context.close();
            }
        }
        const text = reports.map((report) => report.text).join("");
        await writeFile(path.join(shotDir, "session-drift.txt"), text);
        console.log(text);
        assert.deepEqual(reports.flatMap((report) => report.differences), [], "screens and fish counts second by second");
    });

    test("a new build replaces the offline copy once all of it is there and the player taps its update", async () => {
        // A copy of the build on a server of its own, so it can be rebuilt under the page.
        const folder = await mkdtemp(path.join(tmpdir(), "reelbay-build-"));
        const next = await mkdtemp(path.join(tmpdir(), "reelbay-next-build-"));
        const files = await buildFiles();
        for (const file of [...files, "sw.js"]) {
            await cp(path.join(repoRoot, "build/web", file), path.join(folder, file));
        }
        const server = await serveFolder(folder);
        const context = await browser.createBrowserContext();
        try {
            const cacheNames = (page) => page.evaluate(() => caches.keys());
            const visit = async (page) => {
                await page.goto(pageUrl({ manual: true }, server.url), { waitUntil: "load" });
                await waitForGame(page);
                // The browser looks for a new sw.js on a visit, in its own time: here at once, and
                // whatever install that starts has finished before the test looks.
                await page.evaluate(async () => {
                    await (await navigator.serviceWorker.getRegistration()).update();
                });
                await waitOnPage(page, "the service worker's install to finish",
                    async () => !(await navigator.serviceWorker.getRegistration()).installing);
            };
            const { page } = await openGame(context, { manual: true }, server.url);
            await page.evaluate(() => navigator.serviceWorker.ready);
            const [first] = await cacheNames(page);
            assert.ok(first?.startsWith("reelbay-"), `the offline copy is cached (${first})`);

            // The next build, published as an upload does it: sw.js first, index.html later.
            for (const file of files) {
                await cp(path.join(folder, file), path.join(next, file));
            }
            const index = "index.html";
            const html = await readFile(path.join(next, index), "utf8");
            await writeFile(path.join(next, index), html.replace("<title>Reel Bay</title>", "<title>Reel Bay, the next build</title>"));
            await writeServiceWorker(next, files);
            await cp(path.join(next, "sw.js"), path.join(folder, "sw.js"));
            await visit(page);
            assert.deepEqual(await cacheNames(page), [first], "a build not yet all there is not cached");
            assert.equal(await page.title(), "Reel Bay");

            // Complete, the new build waits while this page runs the old one, and the map
            // offers it; the tap reloads into it.
            await cp(path.join(next, index), path.join(folder, index));
            await visit(page);
            await step(page, 60);
            await waitOnPage(page, "the update prompt", () => !document.getElementById("update").hidden);
            assert.equal(await page.$eval("#update", (e) => e.textContent), "Update ready - tap to reload");
            assert.equal(await page.title(), "Reel Bay", "the old build plays on until the player says so");
            await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.tap("#update")]);
            await waitOnPage(page, "the new build to replace the offline copy", async (old) => {
                const names = await caches.keys();
                return names.length === 1 && names[0] !== old;
            }, first);
            await waitForGame(page);
            assert.equal(await page.title(), "Reel Bay, the next build", "the visit after the new build shows the new build");
        } finally {
            await context.close();
            server.stop();
            await rm(folder, { recursive: true, force: true });
            await rm(next, { recursive: true, force: true });
        }
    });

    describe("progress and the offline copy (one browser profile)", () => {
        let context;
        before(async () => {
            context = await browser.createBrowserContext();
        });
        after(async () => {
            await context?.close();
        });

        test("a scripted level is won and a reload keeps the coins and the highest level", async () => {
            const input = "1 level 1\n";
            const { page, problems } = await openGame(context, { seed, manual: true, autoplay: true, input, stateEvery: 60 });
            const start = await state(page);
            await stepUntil(page, (s) => s.uiState === "Win", {
                limit: 240 * 60,
                chunk: 120,
                what: "the bot winning level 1",
            });
            // The bot aims at fish, so its win is a fine measure of drift; it is reported, not
            // asserted, as the taps-only session above is the one that must match.
            const winSecond = (lines) => lines.find((line) => line.uiState === "Win")?.frame;
            const headless = await headlessLines({ seed, input, frames: 240 * 60, stateEvery: 60, extra: ["--autoplay"] });
            const webWin = winSecond(await page.evaluate(() => window.reelbay.lines));
            const report = `the bot wins level 1 (seed ${seed}) at frame ${winSecond(headless)} headless, ${webWin} in the browser\n`;
            await writeFile(path.join(shotDir, "bot-drift.txt"), report);
            console.log(report);
            const paid = await stepUntil(page, (s) => s.coins > start.coins, {
                limit: 600,
                what: "the win's reward",
            });
            assert.ok(paid.maxLevel >= 2, `level 2 opened (maxLevel ${paid.maxLevel})`);
            // On the win panel the back button is its home button. The reward is stored as the
            // goal is reached, so wait for the panel itself, after the bear's celebration.
            await stepUntil(page, (s) => "WinMenuButtonFace" in (s.taps ?? {}), {
                limit: 600,
                what: "the win panel",
            });
            await page.goBack();
            const home = await stepUntil(page, (s) => s.uiState === "SelectLevel", {
                limit: 120,
                what: "the back button on the win panel going home",
            });
            assert.equal(home.coins, paid.coins, "going home keeps the reward");
            await page.evaluate(() => window.reelbay.flush());

            await page.goto(pageUrl({ manual: true }), { waitUntil: "load" });
            await waitForGame(page);
            const reloaded = await state(page);
            assert.equal(reloaded.coins, paid.coins, "coins after the reload");
            assert.equal(reloaded.maxLevel, paid.maxLevel, "highest level after the reload");
            assertNoProblems(problems);
            await page.close(); // the next visit is a new tab, which owns the save only then
        });

        test("the second load works with the server stopped", async () => {
            const { page, problems } = await openGame(context, { manual: true });
            const online = await state(page);
            await waitOnPage(page, "the service worker to be installed and active",
                () => navigator.serviceWorker.ready.then(() => true));
            await stopServer();
            await page.goto(pageUrl({ manual: true }), { waitUntil: "load" });
            await waitForGame(page);
            await step(page, 60);
            const offline = await state(page);
            assert.equal(offline.maxLevel, online.maxLevel);
            assert.equal(offline.coins, online.coins);
            const shot = await screenPixels(page);
            const middle = shot.pixel(shot.width / 2, shot.height / 2);
            assert.notDeepEqual(middle, shot.pixel(shot.width / 2, 10), "the map is drawn offline");
            assertNoProblems(problems);
        });
    });
});

// The largest difference between two horizontal neighbours (largest channel) over rows of the
// screen between `top` and `bottom`.
function sharpestStep(shot, top, bottom) {
    let steepest = 0;
    for (let y = top + 20; y < bottom - 20; y += 37) {
        for (let x = 1; x < shot.width; ++x) {
            const a = shot.pixel(x - 1, y);
            const b = shot.pixel(x, y);
            steepest = Math.max(steepest, ...[0, 1, 2].map((c) => Math.abs(a[c] - b[c])));
        }
    }
    return steepest;
}

// A session driven only by scripted touches: the map bear tapped where the headless game says
// it is, then throws into the water every few seconds.
async function tapScript() {
    const [map] = await headlessLines({ seed, input: "", frames: 30, stateEvery: 30 });
    const [x, y] = map.taps.mapBear;
    const lines = [`60 press ${x} ${y}`, `61 release ${x} ${y}`];
    const throws = [[360, 900], [180, 1050], [560, 760], [300, 1150], [470, 980], [240, 820]];
    for (let i = 0; i < 14; ++i) {
        const [tx, ty] = throws[i % throws.length];
        const frame = 400 + i * 230;
        lines.push(`${frame} press ${tx} ${ty}`, `${frame + 1} release ${tx} ${ty}`);
    }
    return lines.join("\n") + "\n";
}

// Compares two runs line by line on the frames both recorded: the screen and the fish counts
// must agree; positions may drift by floating point, and the report says by how much.
function compareSessions(headless, web, session) {
    const byFrame = new Map(web.map((line) => [line.frame, line]));
    const differences = [];
    const drift = { bearPosition: 0, hookPosition: 0, angle: 0 };
    let compared = 0;
    for (const expected of headless) {
        const actual = byFrame.get(expected.frame);
        if (!actual) {
            continue;
        }
        ++compared;
        for (const field of ["uiState", "currentLevel", "fishesCurrent", "activeFishes", "bearState", "rodState"]) {
            if (JSON.stringify(expected[field]) !== JSON.stringify(actual[field])) {
                differences.push(`frame ${expected.frame}: ${field} ${JSON.stringify(expected[field])} headless, `
                    + `${JSON.stringify(actual[field])} in the browser`);
            }
        }
        for (const field of Object.keys(drift)) {
            drift[field] = Math.max(drift[field], distance(expected[field], actual[field]));
        }
    }
    const text = [
        `${session}: ${compared} state lines compared`,
        `largest drift: bearPosition ${drift.bearPosition}, hookPosition ${drift.hookPosition}, angle ${drift.angle}`,
        ...differences,
        "",
    ].join("\n");
    return { compared, differences, text };
}

function distance(a, b) {
    if (typeof a === "number" && typeof b === "number") {
        return Math.abs(a - b);
    }
    if (Array.isArray(a) && Array.isArray(b)) {
        return Math.hypot(...a.map((value, i) => value - b[i]));
    }
    return a === b ? 0 : Infinity;
}

// The server is the runner's; the test stops it to see the page come from the offline copy.
async function stopServer() {
    const pid = Number(process.env.REELBAY_WEB_SERVER_PID);
    assert.ok(pid > 0, "REELBAY_WEB_SERVER_PID names the static server (run through tests/web/run.sh)");
    process.kill(pid, "SIGTERM");
    await pollUntil("the static server to stop answering", () => fetch(baseUrl).then(() => false, () => true));
}

// The files sw.js of the build in build/web keeps, as the build listed them.
async function buildFiles() {
    const worker = await readFile(path.join(repoRoot, "build/web/sw.js"), "utf8");
    return [...worker.matchAll(/"([^"]+)": "[0-9a-f]{64}"/g)].map((match) => match[1]);
}

// sw.js written for the files in `folder` as the build writes it.
async function writeServiceWorker(folder, files) {
    const page = path.join(repoRoot, "platform/web/page");
    await promisify(execFile)("cmake", [
        `-DOUT=${folder}`, `-DTEMPLATE=${path.join(page, "sw.js")}`, `-DFILES=${files.join(";")}`,
        "-P", path.join(page, "WriteServiceWorker.cmake"),
    ]);
}
