// What the page's browser tests share: a static server of the site on loopback, the
// browser, and ways to read the running game (its frames, its data folder, its storage).
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

// The game's design size, which the canvas shows in proportion.
const Design = { width: 540, height: 960 };
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

/// A static server of the site on loopback, as any web server would serve it.
function serve(siteDir) {
    const dir = path.resolve(siteDir);
    const server = http.createServer((req, res) => {
        const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        const file = path.join(dir, name === '/' ? 'index.html' : name);
        if (!file.startsWith(dir) || !fs.existsSync(file)) {
            res.writeHead(404).end();
            return;
        }
        res.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(res);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function firstFrame(page) {
    await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, null,
                               { timeout: 30000 });
    return page.evaluate(() => Module.firstFrameAt);
}

/// Waits until the table has stood still for `quietMs` (the game draws only what
/// changes, so no new frame means it waits for the player).
async function tableAtRest(page, quietMs, timeoutMs) {
    const start = Date.now();
    let last = -1;
    let since = Date.now();
    while (Date.now() - start < timeoutMs) {
        const shown = await page.evaluate(() => Module.framesShown);
        if (shown !== last) {
            last = shown;
            since = Date.now();
        } else if (Date.now() - since >= quietMs) {
            return;
        }
        await page.waitForTimeout(100);
    }
    throw new Error('the table never came to rest');
}

async function canvasPoint(page, designPoint) {
    const box = await page.locator('canvas').boundingBox();
    return { x: box.x + (designPoint.x * box.width) / Design.width,
             y: box.y + (designPoint.y * box.height) / Design.height };
}

function stored(page) {
    return page.evaluate(() => {
        const files = {};
        for (const key of Object.keys(localStorage))
            if (key.startsWith('gostop:data/'))
                files[key.slice('gostop:data/'.length)] = localStorage.getItem(key);
        return files;
    });
}

/// The files of the game's data folder as the running game sees them, in base64.
function dataFolder(page) {
    return page.evaluate(() => {
        const files = {};
        for (const name of FS.readdir('/data')) {
            if (name === '.' || name === '..' || name.startsWith('.'))
                continue;
            const bytes = FS.readFile('/data/' + name);
            let text = '';
            for (const b of bytes)
                text += String.fromCharCode(b);
            files[name] = btoa(text);
        }
        return files;
    });
}

function btoaText(text) {
    return Buffer.from(text, 'latin1').toString('base64');
}

/// Seats 고수 through the stored preferences and reloads: the page comes back to a dealt
/// table that waits for the player.
async function seatStrongOpponent(page, restTimeoutMs = 30000) {
    await page.evaluate(() => {
        const key = 'gostop:data/preferences.txt';
        const lines = atob(localStorage.getItem(key)).split('\n')
                          .filter((l) => l.trim() !== '' && !l.startsWith('Opponent='));
        lines.push('Opponent=1');
        localStorage.setItem(key, btoa(lines.join('\n') + '\n'));
    });
    await page.reload();
    await firstFrame(page);
    await tableAtRest(page, 1500, restTimeoutMs);
}

/// From now on, keeps the longest wait between two of the browser's animation frames in
/// window.longestFrameGapMs.
function watchFrameGaps(page) {
    return page.evaluate(() => {
        window.longestFrameGapMs = 0;
        let last = performance.now();
        const tick = (now) => {
            window.longestFrameGapMs = Math.max(window.longestFrameGapMs, now - last);
            last = now;
            requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
}

/// Debian's Chromium, headless, as the tests run it (CHROMIUM names another).
function launchBrowser() {
    return chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
    });
}

module.exports = { Design, serve, firstFrame, tableAtRest, canvasPoint, stored, dataFolder,
                   btoaText, seatStrongOpponent, watchFrameGaps, launchBrowser };
