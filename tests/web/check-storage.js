// The page and the player's progress in the browser: with the site's data blocked the
// game starts, plays and says once that nothing is kept; with the storage full a save
// that fails is told on the screen and the last good save stays; two tabs never play at
// once, and the one that takes over reads the newest save; the gallery's 저장 is a real
// download and 배경화면 says the page cannot; a phone buzzes through the browser; a
// hidden tab draws no frames and plays no sound.
// Usage: node check-storage.js SITE_DIR OUT_DIR (screenshots go to OUT_DIR/storage-*.png)
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serve, firstFrame, tableAtRest, canvasPoint, stored, dataFolder,
        launchBrowser } = require('./harness');

const [siteDir, outDir] = process.argv.slice(2);
const FirstHandCard = { x: 52, y: 750 };
// The gallery's picture and its two buttons, in design pixels.
const GalleryPicture = { x: 267, y: 385 };
const SaveButton = { x: 179, y: 763 };
const WallpaperButton = { x: 361, y: 763 };
const Phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
const SaveKey = 'gostop:data/gudt.bin';
// A save of stage 3, its gallery's first two pictures open.
const StageThreeSave = fs.readFileSync(
    path.join(__dirname, '..', 'fixtures', 'save', 'stage3-level5.bin')).toString('base64');

function shot(name) {
    return path.join(outDir, `storage-${name}.png`);
}

/// A page whose errors and console lines are kept.
async function openPage(context, url) {
    const page = await context.newPage();
    page.errors = [];
    page.lines = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    page.on('console', (m) => page.lines.push(m.text()));
    if (url)
        await page.goto(url);
    return page;
}

async function playACard(page) {
    const before = await page.evaluate(() => Module.framesShown);
    const target = await canvasPoint(page, FirstHandCard);
    await page.mouse.click(target.x, target.y);
    await tableAtRest(page, 1500, 30000);
    assert.ok((await page.evaluate(() => Module.framesShown)) > before, 'the table did not answer');
}

/// The text of the page's own notice or question, or null when none is up.
function pageText(page, id) {
    return page.evaluate((name) => {
        const element = document.getElementById(name);
        return element === null ? null : element.innerText;
    }, id);
}

// A browser that blocks site data throws at the first touch of localStorage.
async function blockedStorage(browser, url) {
    const context = await browser.newContext({ viewport: Phone.viewport });
    await context.addInitScript(() => {
        Object.defineProperty(window, 'localStorage', {
            get() { throw new DOMException('Access is denied for this document.', 'SecurityError'); },
        });
    });
    const page = await openPage(context, url);
    await firstFrame(page);
    const notice = await pageText(page, 'page-notice');
    assert.ok(notice && notice.includes('진행 상황이 남지 않아요'), `no notice: ${notice}`);
    await tableAtRest(page, 1500, 30000);
    await page.screenshot({ path: shot('blocked') });
    await playACard(page);
    assert.ok(await page.evaluate(() => FS.analyzePath('/data/gudt.bin').exists),
              'the game did not save into its memory');
    await page.waitForTimeout(8500);
    assert.equal(await pageText(page, 'page-notice'), null, 'the notice stayed');
    assert.deepEqual(page.errors, []);
    await context.close();
    console.log('blocked storage: the game starts and plays; the page said once that nothing is kept');
}

// A full storage: the save that fails is said on the screen, the last good one stays.
async function fullStorage(browser, url) {
    const context = await browser.newContext({ viewport: Phone.viewport });
    const page = await openPage(context, url);
    await firstFrame(page);
    await tableAtRest(page, 1500, 30000);
    await playACard(page);
    const goodSave = (await stored(page))['gudt.bin'];
    assert.ok(goodSave, 'no save to keep');
    const top = { x: 0, y: 0, width: 390, height: 250 };
    const before = await page.screenshot({ clip: top });
    // Full as the browser tells it: every write throws QuotaExceededError. (A real fill
    // cannot show it for the save: a value replaced by one of its own size still fits.)
    await page.evaluate(() => {
        window.realSetItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function () {
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
    });
    // L looks at the pile's top card, which spends an item and saves.
    await page.keyboard.press('l');
    await page.waitForTimeout(800);
    await page.screenshot({ path: shot('full') });
    const after = await page.screenshot({ clip: top });
    assert.ok(!before.equals(after), 'nothing was said on the screen');
    assert.ok(page.lines.some((l) => l.includes('browser storage cannot hold')), 'the failure was not logged');
    assert.equal((await stored(page))['gudt.bin'], goodSave, 'the last good save was lost');
    assert.equal((await dataFolder(page))['gudt.bin'], goodSave, 'the game lost its last good save');
    // With room again, the next save is kept, and the game says that it saves again.
    await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
    await page.keyboard.press('l');
    await page.waitForTimeout(800);
    await page.keyboard.press('l');
    await page.waitForTimeout(800);
    assert.notEqual((await stored(page))['gudt.bin'], goodSave, 'the save with room was not kept');
    assert.deepEqual(page.errors, []);
    await context.close();
    console.log('full storage: the failed save is told on the screen and the last good save stays');
}

// Two tabs: the second waits and offers to take over; taking over reads the newest
// save, and the first then stands still and writes nothing. The same where the browser
// gives the page no Web Lock (plain http from another computer): the tabs ask each other
// over a BroadcastChannel.
async function twoTabs(browser, url, withLocks) {
    const context = await browser.newContext({ viewport: Phone.viewport });
    if (!withLocks)
        await context.addInitScript(() => { delete Navigator.prototype.locks; });
    const first = await openPage(context, url);
    await firstFrame(first);
    await tableAtRest(first, 1500, 30000);
    await playACard(first);

    const second = await openPage(context, url);
    await second.waitForSelector('#page-question', { timeout: 30000 });
    assert.ok((await pageText(second, 'page-question')).includes('다른 탭에서 열려 있어요'));
    await second.waitForTimeout(1500);
    assert.equal(await second.evaluate(() => Module.framesShown), 0, 'the second tab played');
    if (withLocks)
        await second.screenshot({ path: shot('elsewhere') });
    else
        assert.equal(await second.evaluate(() => navigator.locks), undefined);

    // The first tab saves once more (an item spent), then the second takes over.
    await first.keyboard.press('l');
    await first.waitForTimeout(800);
    const newest = (await stored(first))['gudt.bin'];
    await second.click('#page-question button');
    await firstFrame(second);
    assert.equal((await dataFolder(second))['gudt.bin'], newest, 'the second tab read an old save');
    await first.waitForSelector('#page-question', { timeout: 5000 });
    const firstShown = await first.evaluate(() => Module.framesShown);
    await first.keyboard.press('l');
    await first.waitForTimeout(800);
    assert.equal(await first.evaluate(() => Module.framesShown), firstShown, 'the first tab went on');
    assert.equal((await stored(second))['gudt.bin'], newest, 'the first tab wrote after it lost the game');

    // And back: the first tab takes the game again with a reload.
    await tableAtRest(second, 1500, 30000);
    await playACard(second);
    await first.click('#page-question button');
    await firstFrame(first);
    await second.waitForSelector('#page-question', { timeout: 5000 });
    assert.equal((await dataFolder(first))['gudt.bin'], (await stored(first))['gudt.bin']);
    assert.deepEqual([...first.errors, ...second.errors], []);
    await context.close();
    console.log(`two tabs (${withLocks ? 'a Web Lock' : 'a BroadcastChannel'}): one plays at a time, ` +
                'and the one that takes over reads the newest save');
}

// The gallery on a phone: a touch on the picture buzzes the phone, 저장 downloads the
// picture as a PNG, 배경화면 downloads nothing and says so.
async function galleryOnAPhone(browser, site) {
    const context = await browser.newContext({ ...Phone, acceptDownloads: true });
    await context.addInitScript(() => {
        window.vibrations = [];
        navigator.vibrate = (pattern) => {
            window.vibrations.push(pattern);
            return true;
        };
    });
    const page = await openPage(context, null);
    await page.goto(`${site}/`);
    await page.evaluate(([key, save]) => localStorage.setItem(key, save), [SaveKey, StageThreeSave]);
    await page.goto(`${site}/?scene=Scene_Gallery`);
    await firstFrame(page);
    await tableAtRest(page, 1500, 30000);
    const tap = async (point) => {
        const at = await canvasPoint(page, point);
        await page.touchscreen.tap(at.x, at.y);
        await page.waitForTimeout(600);
    };
    await tap(GalleryPicture);
    assert.deepEqual(await page.evaluate(() => window.vibrations), [200], 'the phone did not buzz');
    const downloaded = page.waitForEvent('download', { timeout: 10000 });
    await tap(SaveButton);
    const download = await downloaded;
    assert.equal(download.suggestedFilename(), 'gostop-stage-1.png');
    const file = await download.path();
    const png = fs.readFileSync(file);
    assert.ok(png.subarray(1, 4).toString() === 'PNG' && png.length > 10000, 'the download is no picture');
    await page.screenshot({ path: shot('gallery-saved') });
    let another = false;
    page.on('download', () => { another = true; });
    await tap(WallpaperButton);
    await page.waitForTimeout(1000);
    assert.equal(another, false, 'the wallpaper button downloaded');
    assert.ok(page.lines.some((l) => l.includes('a web page cannot set the wallpaper')));
    await page.screenshot({ path: shot('gallery-wallpaper') });
    assert.deepEqual(page.errors, []);
    await context.close();
    console.log(`the gallery: 저장 downloaded ${download.suggestedFilename()} (${png.length} bytes); 배경화면 says the page cannot; the phone buzzed`);
}

// A hidden tab: no frames, the sound suspended; shown again, the game goes on.
async function hiddenTab(browser, url) {
    const context = await browser.newContext({ viewport: Phone.viewport });
    const page = await openPage(context, url);
    await firstFrame(page);
    const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    // In the middle of the deal, while frames come one after another.
    await page.waitForFunction(() => Module.framesShown > 5);
    await setHidden(true);
    const shown = await page.evaluate(() => Module.framesShown);
    await page.waitForTimeout(1500);
    assert.equal(await page.evaluate(() => Module.framesShown), shown, 'a hidden tab drew');
    assert.equal(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext
                                              ? Module.SDL2.audioContext.state : 'suspended'),
                 'suspended', 'a hidden tab played sound');
    await setHidden(false);
    await tableAtRest(page, 1500, 30000);
    assert.ok((await page.evaluate(() => Module.framesShown)) > shown, 'the game did not go on');
    assert.deepEqual(page.errors, []);
    await context.close();
    console.log('a hidden tab draws no frames and plays no sound, and goes on when shown');
}

async function main() {
    const server = await serve(siteDir);
    const site = `http://127.0.0.1:${server.address().port}`;
    const url = `${site}/?seed=7&scene=Scene_Main`;
    const browser = await launchBrowser();
    try {
        await blockedStorage(browser, url);
        await fullStorage(browser, url);
        await twoTabs(browser, url, true);
        await twoTabs(browser, url, false);
        await galleryOnAPhone(browser, site);
        await hiddenTab(browser, url);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(`storage check failed: ${e.stack}`);
    process.exit(1);
});
