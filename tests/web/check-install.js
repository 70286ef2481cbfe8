// The page as a phone player installs it: the site comes compressed from the README's
// serve command (scripts/web-serve), with a progress bar while it loads and a retry
// when a download fails; it is an installable app (manifest, icons, service worker),
// starts and plays offline on a second visit, has a full-screen button and keeps the
// screen awake while a hand is on the table. Prints the loading figures on a phone with
// a 10 Mbit/s link. Usage: node check-install.js SITE_DIR OUT_DIR
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const http = require('node:http');
const path = require('node:path');
const { firstFrame, tableAtRest, canvasPoint, launchBrowser } = require('./harness');

const [siteDir, outDir] = process.argv.slice(2);
const Shots = process.env.GOSTOP_SHOTS || outDir;
const FirstHandCard = { x: 52, y: 750 };
const Table = '?seed=7&scene=Scene_Main';
// What a phone on a 10 Mbit/s link gets (latency as on a mobile network).
const Link = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 2e6 / 8 };
// The whole download compressed is about 3.7 MiB with brotli, 5.6 MiB with gzip.
const WireLimit = 6 * 1024 * 1024;

function phone(ratio) {
    return { viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, hasTouch: true,
             isMobile: true };
}

/// scripts/web-serve on a free port, as the README says to serve the site.
function webServe() {
    const script = path.join(__dirname, '..', '..', 'scripts', 'web-serve');
    const child = spawn(script, ['--port', '0', siteDir], { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        let said = '';
        child.stdout.on('data', (chunk) => {
            said += chunk;
            const m = said.match(/on (http:\/\/[^ ]+\/)/);
            if (m)
                resolve({ url: m[1], close: () => child.kill() });
        });
        child.on('exit', (code) => reject(new Error(`scripts/web-serve ended (${code})`)));
    });
}

/// Counts what comes over the wire for the page (compressed bytes and headers) and the
/// encoding each file came in.
async function wireMeter(page, link) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    // A first visit: nothing from the browser's cache.
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', link);
    const encodings = {};
    cdp.on('Network.responseReceived', (e) => {
        const name = Object.keys(e.response.headers).find((h) => h.toLowerCase() === 'content-encoding');
        encodings[new URL(e.response.url).pathname] = name ? e.response.headers[name] : '';
    });
    return { encodings };
}

/// The bytes that came over the wire for the page so far (bodies as sent, and headers).
function wireBytes(page) {
    return page.evaluate(() => performance.getEntriesByType('navigation')
                                   .concat(performance.getEntriesByType('resource'))
                                   .reduce((sum, e) => sum + Math.max(e.transferSize, e.encodedBodySize), 0));
}

/// Samples the progress bar until the first frame: its values, in order.
async function progressUntilFirstFrame(page, shot) {
    const values = [];
    for (;;) {
        const state = await page.evaluate(() => {
            const bar = document.querySelector('#loading [role=progressbar]');
            return { shown: !!(window.Module && Module.firstFrameAt !== undefined),
                     value: bar ? Number(bar.getAttribute('aria-valuenow')) : null };
        });
        if (state.value !== null && !Number.isNaN(state.value)) {
            values.push(state.value);
            if (shot && state.value >= 40) {
                await page.screenshot({ path: shot });
                shot = null;
            }
        }
        if (state.shown)
            return values;
        await page.waitForTimeout(50);
    }
}

/// The time of the last new frame before the table came to rest: the dealt table.
async function dealtTableAt(page) {
    await tableAtRest(page, 1500, 60000);
    return page.evaluate(() => window.lastFrameAt);
}
const RecordFrames = () => {
    let seen = -1;
    setInterval(() => {
        if (window.Module && Module.framesShown !== seen) {
            seen = Module.framesShown;
            window.lastFrameAt = performance.now();
        }
    }, 10);
};

/// The page's share of a CPU while the dealt table waits for the player: it draws only
/// what changes, so next to nothing.
async function restingCpu(page, ratio) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
                                 .find((m) => m.name === 'TaskDuration').value;
    const before = await busy();
    const start = Date.now();
    await page.waitForTimeout(5000);
    const share = (await busy() - before) / ((Date.now() - start) / 1000);
    console.log(`ratio ${ratio}: the waiting table takes ${(100 * share).toFixed(1)} % of a CPU`);
    assert.ok(share < 0.25, `the waiting table keeps the page busy (${(100 * share).toFixed(1)} %)`);
}

/// First visit over the throttled link: the progress bar moves, the site comes
/// compressed, and the figures are printed.
async function loadsCompressedWithProgress(browser, url, ratio) {
    const context = await browser.newContext(phone(ratio));
    try {
        const page = await context.newPage();
        await page.addInitScript(RecordFrames);
        const meter = await wireMeter(page, Link);
        await page.goto(url + Table);
        const values = await progressUntilFirstFrame(
            page, ratio === 3 ? path.join(Shots, 'install-loading-ratio3.png') : null);
        const first = await page.evaluate(() => Module.firstFrameAt);
        const dealt = await dealtTableAt(page);
        const inBetween = values.filter((v) => v > 0 && v < 100);
        assert.ok(inBetween.length >= 3, `the progress bar hardly moved: ${values.join(' ')}`);
        assert.deepEqual(values, [...values].sort((a, b) => a - b), 'the progress bar went back');
        for (const name of ['/gostop.data', '/gostop.wasm', '/gostop.js'])
            assert.match(meter.encodings[name] || '', /^(br|gzip)$/, `${name} came uncompressed`);
        const bytes = await wireBytes(page);
        assert.ok(bytes < WireLimit, `${bytes} bytes over the wire`);
        console.log(`ratio ${ratio}, 390x844, 10 Mbit/s: first frame ${Math.round(first)} ms, ` +
                    `dealt table ${Math.round(dealt)} ms, ${(bytes / 1048576).toFixed(2)} MiB ` +
                    `over the wire (${meter.encodings['/gostop.data']}), progress seen at ` +
                    `${inBetween.length} steps`);
        await restingCpu(page, ratio);
        if (ratio === 3)
            await page.screenshot({ path: path.join(Shots, 'install-table-ratio3.png') });
    } finally {
        await context.close();
    }
}

/// A download that fails shows an error and a retry button (not "불러오는 중…"
/// forever); the retry loads the game.
async function failedDownloadOffersRetry(browser, url) {
    const context = await browser.newContext(phone(1));
    try {
        const page = await context.newPage();
        let refused = 0;
        await page.route('**/gostop.data', (route) => {
            ++refused;
            return route.abort('connectionreset');
        });
        await page.goto(url + Table);
        const retry = page.getByRole('button', { name: '다시 시도' });
        await retry.waitFor({ timeout: 30000 });
        assert.match(await page.locator('#loading').innerText(), /불러오지 못했습니다/);
        await page.screenshot({ path: path.join(Shots, 'install-load-failed.png') });
        await page.unroute('**/gostop.data');
        await retry.tap();
        await firstFrame(page);
        await tableAtRest(page, 1500, 30000);
        assert.equal(await page.locator('#loading').count(), 0, 'the loading text stayed');
        console.log(`a failed download (${refused}x) shows 다시 시도; the retry starts the game`);
    } finally {
        await context.close();
    }
}

/// Chromium finds the page installable; its icons are the game's, at their sizes; the
/// favicon is the game's icon.
async function installable(page) {
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    // The test's browser profile is a private one, where nothing is installed.
    const errors = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(errors, [], 'Chromium does not find the page installable');
    const icons = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
        const favicon = document.querySelector('link[rel=icon][type="image/png"]').href;
        const list = manifest.icons.concat([{ src: favicon, sizes: '32x32' }]);
        return Promise.all(list.map((icon) => new Promise((resolve) => {
            const img = new Image();
            img.onload = () => resolve({ icon, size: `${img.naturalWidth}x${img.naturalHeight}` });
            img.onerror = () => resolve({ icon, size: 'broken' });
            img.src = new URL(icon.src, document.baseURI).href;
        })));
    });
    for (const { icon, size } of icons) {
        assert.notEqual(size, 'broken', `${icon.src} does not load`);
        if (icon.sizes !== 'any')
            assert.equal(size, icon.sizes, `${icon.src} is ${size}`);
    }
    console.log(`installable: ${icons.map((i) => i.icon.src.split('/').pop() + ' ' + i.size).join(', ')}`);
}

/// After a first visit the service worker has the site: with the network gone, a reload
/// and a new visit (other options) start, deal and take a tap.
async function secondStartOffline(browser, url) {
    const context = await browser.newContext(phone(1));
    try {
        const page = await context.newPage();
        await page.goto(url + Table);
        await firstFrame(page);
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller)
                await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
        });
        await installable(page);
        // The first visit ends, as a player's does: one tab plays at a time, and a second
        // open tab would only offer to take the game over.
        await page.close();
        await context.setOffline(true);
        for (const address of [url + Table, url + '?seed=11&scene=Scene_Main']) {
            const offline = await context.newPage();
            await offline.goto(address);
            await firstFrame(offline);
            await tableAtRest(offline, 1500, 30000);
            const target = await canvasPoint(offline, FirstHandCard);
            const before = await offline.evaluate(() => Module.framesShown);
            await offline.touchscreen.tap(target.x, target.y);
            await tableAtRest(offline, 1500, 30000);
            assert.ok((await offline.evaluate(() => Module.framesShown)) > before,
                      `offline, ${address} did not answer a tap`);
            await offline.close();
        }
        console.log('offline, a second visit starts, deals and plays');
    } finally {
        await context.close();
    }
}

/// The full-screen button takes the page full screen and back; the screen is kept awake
/// on the table, let go elsewhere, and taken again when the tab comes back.
async function fullScreenAndAwake(browser, url) {
    const context = await browser.newContext(phone(1));
    try {
        const page = await context.newPage();
        // The browser's screen lock, as a phone's would behave: it is let go when the tab
        // is hidden.
        await page.addInitScript(() => {
            window.screenLocks = [];
            const lock = {
                request: (type) => {
                    const sentinel = new EventTarget();
                    sentinel.type = type;
                    sentinel.released = false;
                    sentinel.release = () => {
                        sentinel.released = true;
                        sentinel.dispatchEvent(new Event('release'));
                        return Promise.resolve();
                    };
                    window.screenLocks.push(sentinel);
                    return Promise.resolve(sentinel);
                },
            };
            Object.defineProperty(navigator, 'wakeLock', { value: lock, configurable: true });
        });
        const held = () => page.evaluate(() => window.screenLocks.filter((l) => !l.released).length);

        // The menu moves all the time: a moment on it is enough.
        await page.goto(url + '?scene=Scene_MainMenu');
        await firstFrame(page);
        await page.waitForTimeout(1000);
        assert.equal(await held(), 0, 'the menu keeps the screen awake');

        await page.goto(url + Table);
        await firstFrame(page);
        await tableAtRest(page, 1000, 30000);
        assert.equal(await held(), 1, 'the table does not keep the screen awake');
        // The tab hidden and back: the browser let the lock go; the page takes it again.
        await page.evaluate(() => {
            window.screenLocks.forEach((l) => l.release());
            document.dispatchEvent(new Event('visibilitychange'));
        });
        await page.waitForFunction(() => window.screenLocks.filter((l) => !l.released).length === 1);
        // Leaving the table lets it go.
        await page.evaluate(() => Module.onSceneShown('Scene_MainMenu'));
        assert.equal(await held(), 0, 'the lock outlived the table');

        const button = page.getByRole('button', { name: '전체 화면' });
        const box = await button.boundingBox();
        const canvas = await page.locator('canvas').boundingBox();
        const overCanvas = box.y < canvas.y + canvas.height && box.y + box.height > canvas.y;
        assert.ok(!overCanvas, 'on a tall phone the button covers the game');
        await button.tap();
        await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
        await page.screenshot({ path: path.join(Shots, 'install-fullscreen.png') });
        await button.tap();
        await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
        console.log('the full-screen button goes full screen and back; the table keeps the screen awake');
    } finally {
        await context.close();
    }
}

/// The serve command sends the site's files and nothing outside it.
async function servesOnlyTheSite(url) {
    const status = (name) => new Promise((resolve, reject) => {
        const { hostname, port } = new URL(url);
        http.get({ hostname, port, path: name }, (res) => {
            res.resume();
            resolve(res.statusCode);
        }).on('error', reject);
    });
    for (const name of ['/../../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/..%2fbin%2fgostop.js', '/nothing.js'])
        assert.equal(await status(name), 404, `${name} was served`);
    assert.equal(await status('/gostop.js'), 200);
}

async function main() {
    const server = await webServe();
    await servesOnlyTheSite(server.url);
    const browser = await launchBrowser();
    const errors = [];
    browser.on('disconnected', () => {});
    try {
        for (const ratio of [1, 3])
            await loadsCompressedWithProgress(browser, server.url, ratio);
        await failedDownloadOffersRetry(browser, server.url);
        await secondStartOffline(browser, server.url);
        await fullScreenAndAwake(browser, server.url);
        assert.deepEqual(errors, []);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(`install check failed: ${e.message}`);
    process.exit(1);
});
