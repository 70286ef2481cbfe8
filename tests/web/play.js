// Plays the web build in headless Chromium: the page loads and shows its first frame in
// time, a hand is dealt, a touch on a hand card plays it, what the game saved is still
// there after a reload, stored data the game never wrote is left alone, and 고수 thinks
// without holding a frame. Usage: node play.js SITE_DIR SCREENSHOT.png
'use strict';
const assert = require('node:assert/strict');
const { serve, firstFrame, tableAtRest, canvasPoint, stored, dataFolder, btoaText,
        seatStrongOpponent, watchFrameGaps, launchBrowser } = require('./harness');

const [siteDir, screenshotPath] = process.argv.slice(2);
const FirstFrameLimitMs = 3000;
// Longer than any frame of the table (about 70 ms at most here, drawn in software), and
// shorter than 고수's first choice searched in one go (about 200 ms here).
const LongestFrameGapMs = 130;
// The first hand slot: world (-1.81, 0.63) on the table, drawn around this design pixel.
const FirstHandCard = { x: 52, y: 750 };
const FirstHandSlot = { x: 0, y: 690, width: 100, height: 125 };
// A window of another shape than the game's: the page scales the canvas to fit, and a
// touch lands where it is drawn.
const Viewport = { width: 720, height: 1000 };

/// With 고수 chosen, its search (thousands of played-out hands a choice) runs a slice a
/// frame: the page keeps drawing while it thinks, and it answers the player's card.
async function thinkingOpponentHoldsNoFrame(page) {
    await seatStrongOpponent(page);
    // The longest wait between two of the browser's animation frames, from the touch on.
    await watchFrameGaps(page);
    const shownBefore = await page.evaluate(() => Module.framesShown);
    const target = await canvasPoint(page, FirstHandCard);
    await page.mouse.click(target.x, target.y);
    await tableAtRest(page, 2500, 60000);
    const gap = await page.evaluate(() => window.longestFrameGapMs);
    const shown = (await page.evaluate(() => Module.framesShown)) - shownBefore;
    const shot = screenshotPath.replace(/\.png$/, '-strong.png');
    await page.screenshot({ path: shot });
    console.log(`고수 answered the card (${shot}); ${shown} frames drawn, the longest frame gap ${Math.round(gap)} ms`);
    assert.ok(gap < LongestFrameGapMs, `a frame was held for ${Math.round(gap)} ms`);
}

/// Stored data the game never wrote (a name that climbs out of /data, a value that is not
/// base64, a name below the save file's, a name of no file of the game) is left alone:
/// the page starts, plays, writes nothing outside /data and keeps the save as it was.
async function foreignStorageIsLeftAlone(page) {
    const foreign = {
        'gostop:data/../escaped.txt': btoaText('outside'),
        'gostop:data/../../etc/passwd2': btoaText('outside'),
        'gostop:data/stats.json': '%%% not base64 %%%',
        'gostop:data/gudt.bin/below.txt': btoaText('below a file'),
        'gostop:data/notes/deep.txt': btoaText('a folder'),
        'gostop:data/.gudt.bin.tmp-1-1': btoaText('a temporary file'),
    };
    const saveBefore = (await stored(page))['gudt.bin'];
    await page.evaluate((entries) => {
        for (const [key, value] of Object.entries(entries))
            localStorage.setItem(key, value);
    }, foreign);
    await page.reload();
    await firstFrame(page);
    await tableAtRest(page, 1500, 30000);
    const folder = await dataFolder(page);
    assert.equal(folder['gudt.bin'], saveBefore, 'the save file did not survive foreign data');
    assert.deepEqual(Object.keys(folder).filter((n) => !['gudt.bin', 'preferences.txt'].includes(n)),
                     [], 'a foreign name reached the data folder');
    const outside = await page.evaluate(() => [FS.analyzePath('/escaped.txt').exists,
                                               FS.analyzePath('/etc/passwd2').exists,
                                               FS.analyzePath('/data/notes').exists]);
    assert.deepEqual(outside, [false, false, false], 'a stored name reached outside /data');
    // The table still takes a touch.
    const target = await canvasPoint(page, FirstHandCard);
    const shownBefore = await page.evaluate(() => Module.framesShown);
    await page.mouse.click(target.x, target.y);
    await tableAtRest(page, 1500, 30000);
    assert.ok((await page.evaluate(() => Module.framesShown)) > shownBefore, 'the table did not answer');
    await page.evaluate((entries) => {
        for (const key of Object.keys(entries))
            localStorage.removeItem(key);
    }, foreign);
    console.log('foreign stored data is left alone; the page starts and plays');
}

async function main() {
    const server = await serve(siteDir);
    const site = `http://127.0.0.1:${server.address().port}/?seed=7&scene=Scene_Main`;
    const browser = await launchBrowser();
    const errors = [];
    try {
        const page = await browser.newPage({ viewport: Viewport });
        page.on('pageerror', (e) => errors.push(e.message));

        await page.goto(site);
        const firstFrameMs = await firstFrame(page);
        console.log(`first frame after ${Math.round(firstFrameMs)} ms`);
        assert.ok(firstFrameMs <= FirstFrameLimitMs, `the first frame took ${firstFrameMs} ms`);

        // The deal, then the table waits for the player's card.
        await tableAtRest(page, 1500, 30000);
        const corner = await canvasPoint(page, FirstHandSlot);
        const far = await canvasPoint(page, { x: FirstHandSlot.x + FirstHandSlot.width,
                                              y: FirstHandSlot.y + FirstHandSlot.height });
        const slot = { x: corner.x, y: corner.y, width: far.x - corner.x, height: far.y - corner.y };
        const before = await page.screenshot({ clip: slot });
        const target = await canvasPoint(page, FirstHandCard);
        await page.mouse.click(target.x, target.y);
        await tableAtRest(page, 1500, 30000);
        const after = await page.screenshot({ clip: slot });
        assert.ok(!before.equals(after), 'the touched hand card did not move');
        await page.screenshot({ path: screenshotPath });
        console.log(`the hand card was played; the table is in ${screenshotPath}`);

        // What the game saved is in the browser's storage and comes back after a reload.
        const kept = await stored(page);
        assert.ok(kept['gudt.bin'], 'no save file in the browser storage');
        assert.ok(kept['preferences.txt'], 'no preferences in the browser storage');
        assert.deepEqual(await dataFolder(page), kept);
        await page.reload();
        await firstFrame(page);
        const restored = await dataFolder(page);
        for (const name of Object.keys(kept))
            assert.equal(restored[name], kept[name], `${name} did not survive the reload`);
        console.log(`after a reload the game reads the same ${Object.keys(kept).sort().join(', ')}`);

        await foreignStorageIsLeftAlone(page);
        await thinkingOpponentHoldsNoFrame(page);
        assert.deepEqual(errors, []);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(`web test failed: ${e.message}`);
    process.exit(1);
});
