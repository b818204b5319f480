// The player's save in the browser: one tab of a profile owns it (a second one waits or takes it
// over, and the tab that loses it writes no more), a full storage and storage cleared under the
// page are caught and shown, and the browser is asked to keep the storage after the first win.
// Run through tests/web/run.sh, which builds the page and serves it.
import assert from "node:assert/strict";
import path from "node:path";
import { describe, test } from "node:test";
import {
    baseUrl, hangMs, openGame, pageUrl, phone, shotDir, state, stepUntil, useBrowser, waitForGame, waitOnPage,
} from "./browser.mjs";

const seed = 1; // the bot wins level 1 within half a minute
const chromium = useBrowser();

// A tab of `context` on the page, not waiting for the game: a second tab may not start it.
// Counts how often the page asks the browser to keep its storage.
async function openTab(context, options) {
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => {
        window.keepStorageAsked = 0;
        const persist = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => {
            window.keepStorageAsked += 1;
            return persist();
        };
    });
    await page.goto(pageUrl(options), { waitUntil: "load" });
    return page;
}

// The "another tab" cover, once it shows: its text, or null when it is hidden.
const coverText = (page) => page.$eval("#otherTab", (cover) => (cover.hidden ? null : cover.innerText.split("\n")[0]));
const waitForCover = (page) => page.waitForSelector("#otherTab:not([hidden])", { timeout: hangMs });
const saveNotice = (page) => page.$eval("#saveNotice", (notice) => (notice.hidden ? null : notice.textContent));

// The store as the browser's storage holds it (IDBFS's database of the player's folder), read
// in `page` beside whatever it runs. (A new tab would hide the others, and a hidden game saves.)
function storedStore(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open("/save");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const db = open.result;
            const read = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get("/save/store.json");
            read.onerror = () => reject(read.error);
            read.onsuccess = () => {
                db.close();
                resolve(JSON.parse(new TextDecoder().decode(read.result.contents)));
            };
        };
    }));
}

// A flush that has not finished in this long never will: it fails the test instead of hanging it.
// The page gives up a sync the browser leaves unanswered after a few seconds by itself, so the
// cases of a browser that misbehaves wait far less than hangMs.
const pageGivesUpMs = 60_000;
function flush(page, limit = hangMs, { storeFirst = true } = {}) {
    return page.evaluate((limit, storeFirst) => Promise.race([
        storeFirst ? window.reelbay.flush() : window.reelbay.module.reelbaySync(),
        new Promise((resolve) => setTimeout(() => resolve("still busy"), limit)),
    ]), limit, storeFirst);
}
const refused = "Progress can't be saved: the browser's storage refused it";

describe("one tab of a profile owns the save", () => {
    test("a second tab waits, takes the save over, and the first tab never writes again", async () => {
        const context = await chromium.browser.createBrowserContext();
        try {
            // The first tab plays on animation frames, on the map, at level 1.
            const { page: first, problems } = await openGame(context, { seed });
            const { maxLevel: firstLevel } = await state(first);
            assert.equal(firstLevel, 1);

            const second = await openTab(context, { seed, manual: true, autoplay: true, input: "1 level 1\n" });
            await waitForCover(second);
            assert.equal(await coverText(second), "Reel Bay is open in another tab");
            assert.equal(await second.evaluate(() => window.reelbay), undefined, "the second tab's game waits");
            assert.equal(await coverText(first), null, "the first tab plays on");

            await second.tap("#otherTab button");
            await waitForGame(second);
            assert.equal(await coverText(second), null);
            await waitForCover(first);
            assert.equal(await coverText(first), "Reel Bay is open in another tab");
            const stoppedAt = (await state(first)).frame;
            await first.screenshot({ path: path.join(shotDir, "other-tab.png") });

            // The second tab wins level 1 and saves it.
            await stepUntil(second, (s) => s.uiState === "Win", { limit: 240 * 60, chunk: 120, what: "the bot winning level 1" });
            const won = await stepUntil(second, (s) => s.coins > 0, { limit: 600, what: "the win's reward" });
            assert.equal(won.maxLevel, 2);
            assert.equal(await flush(second), true);
            assert.equal((await storedStore(second)).GameDataMaxLevel, 2);
            assert.equal(await second.evaluate(() => window.keepStorageAsked), 1, "the first win asks to keep the storage");

            // The first tab has stood still all along; leaving it (a real pagehide) saves nothing.
            assert.equal((await state(first)).frame, stoppedAt, "the tab that lost the save stopped its game");
            await assert.rejects(first.evaluate(() => window.reelbay.step(1)), /another tab took the save over/);
            const lostFlush = await first.evaluate(() => window.reelbay.flush());
            await first.goto("about:blank");
            assert.deepEqual(problems, []);
            const stored = await storedStore(second);
            assert.equal(stored.GameDataMaxLevel, 2, "the highest level stored stays");
            assert.equal(stored.PlayerCoins, won.coins, "the coins stored stay");

            // A third tab waits while the second has the save, and starts by itself, with the
            // second's progress, once that one closes.
            const third = await openTab(context, { manual: true });
            await waitForCover(third);
            await second.close();
            await waitForGame(third);
            const reloaded = await state(third);
            assert.equal(await coverText(third), null);
            assert.equal(reloaded.maxLevel, won.maxLevel, "the highest level stored by the second tab");
            assert.equal(reloaded.coins, won.coins, "the coins stored by the second tab");
            assert.equal(lostFlush, false, "the flush of the tab that lost the save says it saved nothing");
            assert.equal(await third.evaluate(() => window.keepStorageAsked), 0, "no win, no question");
        } finally {
            await context.close();
        }
    });

    test("the tab that lost the save takes it back, and starts again from what the other one stored", async () => {
        const context = await chromium.browser.createBrowserContext();
        try {
            const { page: first } = await openGame(context, { manual: true });
            const second = await openTab(context, { manual: true, input: "1 level 1\n200 call AddCurrentLevelGold\n" });
            await waitForCover(second);
            await second.tap("#otherTab button");
            await waitForGame(second);
            const paid = await stepUntil(second, (s) => s.coins > 0, { limit: 600, what: "the level's gold" });
            assert.equal(await flush(second), true);

            await waitForCover(first);
            await first.bringToFront(); // the player looks at the tab they tap in
            const reloaded = first.waitForNavigation({ waitUntil: "load" });
            await first.tap("#otherTab button");
            await reloaded;
            await waitForGame(first);
            assert.equal((await state(first)).coins, paid.coins, "the first tab reads the coins the second one saved");
            await waitForCover(second);
            assert.equal(await second.evaluate(() => window.reelbay.flush()), false, "the second tab writes no more");
        } finally {
            await context.close();
        }
    });
});

describe("saving that fails is caught and shown", () => {
    // The level's gold is credited at the frames given, each with its flush.
    const goldAt = (...frames) => ["1 level 1", ...frames.map((frame) => `${frame} call AddCurrentLevelGold`)].join("\n") + "\n";

    test("a full storage: every flush ends, the player is told, and saving resumes with room again", async () => {
        const context = await chromium.browser.createBrowserContext();
        try {
            // The storage is full from the first visit on: the browser keeps a space allowance
            // it has granted a site for half a minute, so a quota set later bites only then.
            const origin = new URL(baseUrl).origin;
            const devtools = await (await context.newPage()).createCDPSession();
            await devtools.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: 1 });
            const { page, problems } = await openGame(context, { manual: true, input: goldAt(200, 400) });
            const first = await stepUntil(page, (s) => s.coins > 0, { limit: 400, what: "the first gold" });
            assert.equal(await flush(page), false, "a flush into a full storage ends, and says it failed");
            assert.equal(await saveNotice(page), "Progress can't be saved: storage is full");
            assert.ok(problems.some((line) => line.includes("QuotaExceededError")), `the console says why (${problems})`);
            await page.screenshot({ path: path.join(shotDir, "storage-full.png") });

            await devtools.send("Storage.overrideQuotaForOrigin", { origin });
            const second = await stepUntil(page, (s) => s.coins > first.coins, { limit: 400, what: "the second gold" });
            assert.equal(await flush(page), true, "with room again the next flush saves");
            assert.equal(await saveNotice(page), null, "the notice goes once saving works");
            assert.equal(await storedCoins(page), second.coins, "both golds are stored");
        } finally {
            await context.close();
        }
    });

    // A game of its own browser context at level 1, its gold paid and flushed, for `body`.
    async function withPaidGame(body) {
        const context = await chromium.browser.createBrowserContext();
        try {
            const { page, problems } = await openGame(context, { manual: true, input: goldAt(200, 400) });
            const paid = await stepUntil(page, (s) => s.coins > 0, { limit: 400, what: "the first gold" });
            assert.equal(await flush(page), true);
            await body({ page, problems, paid, devtools: await page.createCDPSession(), origin: new URL(page.url()).origin });
        } finally {
            await context.close();
        }
    }

    // The coins the page reads from the storage when it starts again.
    async function storedCoins(page) {
        await page.reload({ waitUntil: "load" });
        await waitForGame(page);
        return (await state(page)).coins;
    }

    test("the site's storage cleared under the page: the next flush stores everything again", () => withPaidGame(async ({ page, problems, paid, devtools, origin }) => {
        // On a slow phone the browser's close of the connection reaches the page only after
        // the flush has begun to write on it.
        await devtools.send("Emulation.setCPUThrottlingRate", { rate: 20 });
        await devtools.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
        assert.equal(await flush(page, pageGivesUpMs), true, "the flush after the clearing saves");
        await devtools.send("Emulation.setCPUThrottlingRate", { rate: 1 });
        assert.equal(await saveNotice(page), null);
        assert.deepEqual(problems, [], "the first try on the closed database is retried, not reported");
        assert.equal(await storedCoins(page), paid.coins, "the coins are stored again");
    }));

    // The browser answers every write here, but a moment late: its close of the connection
    // arrives after the page has begun the next write on it.
    test("the storage cleared while a write begins: every flush ends, and the storage gets everything", () => withPaidGame(async ({ page, problems, paid, devtools, origin }) => {
        for (let round = 0; round < 5; ++round) {
            const [during] = await Promise.all([
                flush(page, pageGivesUpMs),
                devtools.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" }),
            ]);
            assert.notEqual(during, "still busy", `round ${round}: the flush under the clearing ends`);
            assert.equal(await flush(page, pageGivesUpMs), true, `round ${round}: the next flush saves`);
            assert.equal(await saveNotice(page), null);
        }
        // A write on the closed connection ends as soon as the browser says so, not when the
        // page gives up waiting for it, and is tried again on a new one.
        assert.deepEqual(problems, [], "no write failed");
        assert.equal(await storedCoins(page), paid.coins, "the coins are stored again");
    }));

    test("a write the browser never finishes: the sync fails in seconds, and the next one saves on a new connection", () => withPaidGame(async ({ page, problems, paid }) => {
        // The next write is kept busy with reads for as long as the page lets it live. Its
        // store stays locked meanwhile: a later write waits for it unless it is given up.
        await page.evaluate(() => {
            const transaction = IDBDatabase.prototype.transaction;
            IDBDatabase.prototype.transaction = function (...args) {
                IDBDatabase.prototype.transaction = transaction;
                const stuck = transaction.apply(this, args);
                const store = stuck.objectStore("FILE_DATA");
                const read = () => { store.get("/save/none").onsuccess = read; };
                read();
                stuck.addEventListener("abort", () => { window.stuckEnded = true; });
                return stuck;
            };
        });
        // A sync alone: a flush of the store would be followed by one more.
        assert.equal(await flush(page, pageGivesUpMs, { storeFirst: false }), false, "the sync ends, and says it saved nothing");
        assert.equal(await saveNotice(page), refused);
        assert.ok(problems.some((line) => line.includes("did not answer within")), `the console says why (${problems})`);
        await waitOnPage(page, "the write given up to end", () => window.stuckEnded === true);

        const second = await stepUntil(page, (s) => s.coins > paid.coins, { limit: 400, what: "the second gold" });
        assert.equal(await flush(page, pageGivesUpMs), true, "the next flush saves");
        assert.equal(await saveNotice(page), null);
        assert.equal(await storedCoins(page), second.coins, "both golds are stored");
    }));

    test("another page holds the database at an older version: the sync fails in seconds, a late connection changes nothing", () => withPaidGame(async ({ page, problems, paid, devtools, origin }) => {
        // The storage is cleared and a page makes the database anew at version 1 and keeps it
        // open, deaf to the game's upgrade. Every open of the game is counted as it answers.
        await devtools.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
        await page.evaluate(() => new Promise((resolve, reject) => {
            const open = IDBFactory.prototype.open;
            window.opensAsked = 0;
            window.opensAnswered = 0;
            IDBFactory.prototype.open = function (...args) {
                const request = open.apply(this, args);
                window.opensAsked += 1;
                request.addEventListener("success", () => { window.opensAnswered += 1; });
                return request;
            };
            const holder = open.call(indexedDB, "/save", 1);
            holder.onerror = () => reject(holder.error);
            holder.onsuccess = () => {
                window.holder = holder.result;
                resolve();
            };
        }));
        assert.equal(await flush(page, pageGivesUpMs, { storeFirst: false }), false, "the sync ends, and says it saved nothing");
        assert.equal(await saveNotice(page), refused);
        assert.ok(problems.some((line) => line.includes("holds its opening up")), `the console says why (${problems})`);

        // Let go, the game's open goes through late, for a sync long given up.
        await page.evaluate(() => window.holder.close());
        await waitOnPage(page, "the late open to answer", () => window.opensAsked > 0 && window.opensAnswered === window.opensAsked);
        assert.equal(await saveNotice(page), refused, "the given-up sync stays failed");
        assert.equal(await flush(page, pageGivesUpMs), true, "the next flush saves");
        assert.equal(await saveNotice(page), null);
        assert.equal(await storedCoins(page), paid.coins, "the coins are stored again");
    }));

    test("another page deletes the database: the game lets go of it, and the next flush stores everything again", () => withPaidGame(async ({ page, problems, paid }) => {
        const deleted = await page.evaluate((limit) => new Promise((resolve) => {
            const request = indexedDB.deleteDatabase("/save");
            request.onsuccess = () => resolve("deleted");
            request.onerror = () => resolve(`failed: ${request.error}`);
            setTimeout(() => resolve("still waiting"), limit);
        }), pageGivesUpMs);
        assert.equal(deleted, "deleted", "no connection of the game holds the deletion up");
        assert.equal(await flush(page), true);
        assert.equal(await saveNotice(page), null);
        assert.deepEqual(problems, []);
        assert.equal(await storedCoins(page), paid.coins, "the coins are stored again");
    }));
});
