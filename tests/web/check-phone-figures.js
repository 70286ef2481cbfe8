// The page's figures on a phone, over a phone's link (10 Mbit/s, 40 ms each way): the
// first frame and the dealt table at device pixel ratios 1 and 3, the bytes that came
// over the wire, the page's CPU while the table waits for the player, and the longest
// frame while 고수 thinks at ratio 3. Prints them; fails only where the page would be
// unplayable (a frame held for longer than a tap's answer may take, the CPU busy while
// nothing moves). Usage: node check-phone-figures.js SITE_DIR OUT_DIR
'use strict';
const assert = require('node:assert/strict');
const { serve, firstFrame, tableAtRest, canvasPoint, seatStrongOpponent, watchFrameGaps,
        launchBrowser } = require('./harness');

const [siteDir] = process.argv.slice(2);
const Link = { offline: false, latency: 40, downloadThroughput: (10e6 / 8), uploadThroughput: (5e6 / 8) };
const FirstHandCard = { x: 52, y: 750 };
// A tap is answered within this at ratio 3, where each frame moves three times the pixels.
const LongestFrameLimitMs = 250;
// The table waiting for the player draws nothing: a few per cent at most.
const IdleCpuLimit = 0.05;

async function phonePage(browser, ratio) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                               deviceScaleFactor: ratio, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', Link);
    await cdp.send('Performance.enable');
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    // When the game last drew, seen from the page.
    await page.addInitScript(() => {
        let seen = -1;
        const watch = () => {
            if (window.Module && Module.framesShown !== seen) {
                seen = Module.framesShown;
                window.lastFrameAt = performance.now();
            }
            requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
    });
    return { context, page, cdp, bytes: () => bytes };
}

async function taskSeconds(cdp) {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function longestFrameWhileStrongThinks(page) {
    await seatStrongOpponent(page, 60000);
    await watchFrameGaps(page);
    const shownBefore = await page.evaluate(() => Module.framesShown);
    const at = await canvasPoint(page, FirstHandCard);
    await page.touchscreen.tap(at.x, at.y);
    await tableAtRest(page, 2500, 60000);
    const shown = (await page.evaluate(() => Module.framesShown)) - shownBefore;
    assert.ok(shown > 10, `the tapped card and 고수's answer drew only ${shown} frames`);
    return { longest: await page.evaluate(() => window.longestFrameGapMs), shown };
}

async function main() {
    const server = await serve(siteDir);
    const browser = await launchBrowser();
    const site = `http://127.0.0.1:${server.address().port}/?seed=7&scene=Scene_Main`;
    try {
        for (const ratio of [1, 3]) {
            const { context, page, cdp, bytes } = await phonePage(browser, ratio);
            await page.goto(site);
            const first = await firstFrame(page);
            await tableAtRest(page, 1500, 120000);
            const dealt = await page.evaluate(() => window.lastFrameAt);
            const wire = bytes();
            const busyBefore = await taskSeconds(cdp);
            await page.waitForTimeout(5000);
            const idleCpu = ((await taskSeconds(cdp)) - busyBefore) / 5;
            let line = `ratio ${ratio} over 10 Mbit/s: first frame ${(first / 1000).toFixed(1)} s, ` +
                       `dealt table ${(dealt / 1000).toFixed(1)} s, ${(wire / 1048576).toFixed(1)} MiB ` +
                       `over the wire, CPU ${(idleCpu * 100).toFixed(1)} % while the table waits`;
            assert.ok(idleCpu < IdleCpuLimit, `the waiting table keeps the CPU ${idleCpu * 100} % busy`);
            if (ratio === 3) {
                await cdp.send('Network.emulateNetworkConditions', { ...Link, latency: 0, downloadThroughput: -1,
                                                                     uploadThroughput: -1 });
                const { longest, shown } = await longestFrameWhileStrongThinks(page);
                line += `, longest frame while 고수 thinks ${Math.round(longest)} ms (${shown} frames)`;
                assert.ok(longest < LongestFrameLimitMs, `a frame was held ${Math.round(longest)} ms`);
            }
            console.log(line);
            await context.close();
        }
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(`phone figures failed: ${e.message}`);
    process.exit(1);
});
