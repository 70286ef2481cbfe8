// The page on phones, as a phone's browser shows it: at device pixel ratios 1, 2 and 3
// the picture fills the canvas at its own pixel size (a card's outline is 1, 2 or 3
// times as wide, with hard edges) and lies where the page shows it; in a touch-emulated
// phone at 390x844 (ratio 3) and 412x915 (ratio 2.625) the menus and a whole hand are
// played by taps alone, each tap acting once; a phone held sideways is asked to turn.
// Usage: node check-phone.js SITE_DIR OUT_DIR (screenshots go to OUT_DIR/phone-*.png).
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { serve, firstFrame, tableAtRest, canvasPoint, dataFolder, launchBrowser } = require('./harness');

const [siteDir, outDir] = process.argv.slice(2);

// Design points (the game's 540x960) of what the taps aim at.
const Menu = {
    touchToStart: { x: 270, y: 780 },  // "화면을 터치하세요"
    closeHelp: { x: 270, y: 480 },     // the first run's help closes on a tap anywhere
    vibration: { x: 163, y: 900 },     // the settings row's 진동 switch
    gameStart: { x: 291, y: 716 },     // 게임 시작
    normalMode: { x: 159, y: 388 },    // the mode popup's 일반 모드
    firstOpponent: { x: 83, y: 277 },  // the lit opponent of the selection screen
};
// The ten hand slots, two rows of five.
const HandSlots = [748, 882].flatMap((y) => [55, 137, 222, 306, 392].map((x) => ({ x, y })));
// The answers of the table's questions: the first of two floor cards, Stop, the
// September animal kept a ten, and the confirmation of someone's four of a month.
const Answers = [{ x: 177, y: 365, name: 'choice' }, { x: 376, y: 650, name: 'stop' },
                 { x: 376, y: 512, name: 'ten' }, { x: 270, y: 509, name: 'four' }];
// The two items beside the hand, and the peek's close.
const Items = { undo: { x: 500, y: 777 }, seePile: { x: 500, y: 884 }, closePeek: { x: 266, y: 358 } };
// The result popup's 한 판 더 (the next hand), and its confirmation when a side is broke.
const ResultButtons = [{ x: 96, y: 775 }, { x: 271, y: 775 }];
// A row through the first hand card, from the table's edge into the card.
const OutlineRow = { y: 790, fromX: 0, toX: 40 };

const MenuWaitMs = 2500;

function phoneContext(browser, width, height, ratio) {
    return browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio,
                                hasTouch: true, isMobile: true });
}

async function tap(page, designPoint) {
    const at = await canvasPoint(page, designPoint);
    await page.touchscreen.tap(at.x, at.y);
}

/// True when the game draws a new picture within `ms` of now.
async function answersWithin(page, before, ms) {
    const start = Date.now();
    while (Date.now() - start < ms) {
        if ((await page.evaluate(() => Module.framesShown)) !== before)
            return true;
        await page.waitForTimeout(40);
    }
    return false;
}

/// The pixels of the outline row, in the canvas's own pixels, and the canvas's sizes.
function outlineRow(page) {
    return page.evaluate((row) => {
        const canvas = Module.canvas;
        const k = canvas.width / 540;
        const y = Math.round(row.y * k);
        const x0 = Math.round(row.fromX * k);
        const data = canvas.getContext('2d').getImageData(x0, y, Math.round((row.toX - row.fromX) * k), 1).data;
        const pixels = [];
        for (let i = 0; i < data.length; i += 4)
            pixels.push([data[i], data[i + 1], data[i + 2]]);
        const box = canvas.getBoundingClientRect();
        return { pixels, k, x0, width: canvas.width, height: canvas.height, cssWidth: box.width,
                 cssHeight: box.height, ratio: devicePixelRatio };
    }, OutlineRow);
}

/// Where the card's dark outline lies on the row: the table is green, the outline dark
/// brown, the card's face cream. A sharp picture goes from one to the next at once; one
/// drawn small and scaled up passes through blends as wide as the scale.
function measureOutline(row) {
    const isOutline = ([r, g, b]) => r > g + 5 && r < 90 && b < 60;
    const isTable = ([r, g]) => g > r + 20;
    const isFace = ([r, g, b]) => r > 200 && g > 180 && b > 140;
    const first = row.pixels.findIndex(isOutline);
    assert.ok(first > 0, 'no card outline on the first hand card\'s row');
    let end = first;
    while (end < row.pixels.length && isOutline(row.pixels[end]))
        ++end;
    let tableEnd = first;
    while (tableEnd > 0 && !isTable(row.pixels[tableEnd - 1]))
        --tableEnd;
    let face = end;
    while (face < row.pixels.length && !isFace(row.pixels[face]))
        ++face;
    return { width: end - first, blend: first - tableEnd + (face - end),
             designX: (row.x0 + first) / row.k };
}

async function sharpAtEveryRatio(browser, server) {
    const site = `http://127.0.0.1:${server.address().port}/?seed=7&scene=Scene_Main`;
    const seen = {};
    for (const ratio of [1, 2, 3]) {
        const context = await phoneContext(browser, 390, 844, ratio);
        const page = await context.newPage();
        await page.goto(site);
        await firstFrame(page);
        await tableAtRest(page, 1500, 30000);
        const row = await outlineRow(page);
        // The canvas holds a pixel for each of the screen's: nothing is scaled up.
        assert.ok(Math.abs(row.width - row.cssWidth * ratio) <= 1 &&
                  Math.abs(row.height - row.cssHeight * ratio) <= 1,
                  `at ratio ${ratio} the canvas holds ${row.width}x${row.height} pixels for ` +
                  `${row.cssWidth}x${row.cssHeight} CSS pixels`);
        seen[ratio] = measureOutline(row);
        if (ratio === 3)
            await page.screenshot({ path: path.join(outDir, 'phone-table.png') });
        await context.close();
    }
    for (const ratio of [2, 3]) {
        const { width, blend, designX } = seen[ratio];
        assert.ok(Math.abs(width - seen[1].width * ratio) <= 1,
                  `the card outline is ${width} pixels wide at ratio ${ratio}, ${seen[1].width} at 1`);
        assert.ok(blend <= 2, `the card outline blurs over ${blend} pixels at ratio ${ratio}`);
        assert.ok(Math.abs(designX - seen[1].designX) <= 1.5,
                  `the card outline lies at ${designX} at ratio ${ratio}, at ${seen[1].designX} at 1`);
    }
    console.log(`sharp at every ratio: the card outline is ${[1, 2, 3].map((r) => seen[r].width).join(', ')} ` +
                `pixels wide at ratios 1, 2, 3, with at most ${Math.max(seen[2].blend, seen[3].blend)} blended`);
}

function preference(folder, name) {
    const text = Buffer.from(folder['preferences.txt'] || '', 'base64').toString('latin1');
    const line = text.split('\n').find((l) => l.startsWith(name + '='));
    return line === undefined ? undefined : line.slice(name.length + 1);
}

/// From the first screen to a dealt table by taps; the vibration switch on the way is
/// tapped once and must turn once (a tap's emulated mouse events would turn it back).
async function menusByTaps(page, label) {
    for (const step of [Menu.touchToStart, Menu.closeHelp]) {
        await tap(page, step);
        await page.waitForTimeout(MenuWaitMs);
    }
    const before = preference(await dataFolder(page), 'Vib');
    await tap(page, Menu.vibration);
    await page.waitForTimeout(MenuWaitMs);
    const after = preference(await dataFolder(page), 'Vib');
    assert.notEqual(after, undefined, `${label}: the vibration switch stored nothing`);
    assert.notEqual(after, before, `${label}: one tap on the vibration switch left it as it was`);
    await page.screenshot({ path: path.join(outDir, `phone-menu-${label}.png`) });
    for (const step of [Menu.gameStart, Menu.normalMode, Menu.firstOpponent]) {
        const shown = await page.evaluate(() => Module.framesShown);
        await tap(page, step);
        assert.ok(await answersWithin(page, shown, 2000), `${label}: a menu tap drew nothing`);
        await page.waitForTimeout(MenuWaitMs);
    }
    await tableAtRest(page, 1500, 30000);
}

async function slotPicture(page, designRect) {
    const corner = await canvasPoint(page, designRect);
    const far = await canvasPoint(page, { x: designRect.x + designRect.width, y: designRect.y + designRect.height });
    return page.screenshot({ clip: { x: corner.x, y: corner.y, width: far.x - corner.x, height: far.y - corner.y } });
}

/// The items by taps: a look at the pile and its close, then a card played and taken back.
async function itemsByTaps(page, label) {
    const firstSlot = { x: 10, y: 690, width: 90, height: 125 };
    const dealt = await slotPicture(page, firstSlot);
    for (const [name, point] of [['see the pile', Items.seePile], ['close the peek', Items.closePeek]]) {
        const shown = await page.evaluate(() => Module.framesShown);
        await tap(page, point);
        assert.ok(await answersWithin(page, shown, 1500), `${label}: the tap to ${name} drew nothing`);
        await tableAtRest(page, 1200, 30000);
        if (point === Items.seePile)
            await page.screenshot({ path: path.join(outDir, `phone-peek-${label}.png`) });
    }
    await tap(page, HandSlots[0]);
    await tableAtRest(page, 1500, 60000);
    assert.ok(!dealt.equals(await slotPicture(page, firstSlot)), `${label}: the tapped hand card stayed`);
    await tap(page, Items.undo);
    await tableAtRest(page, 1500, 60000);
    assert.ok(dealt.equals(await slotPicture(page, firstSlot)), `${label}: the undo did not bring the card back`);
}

/// Taps until the hand ends: whatever the table asks (a card, one of two floor cards,
/// Go or Stop, ...) is answered by a tap where it is drawn; the save the result writes
/// marks the end.
async function handByTaps(page, label) {
    const saveAtDeal = (await dataFolder(page))['gudt.bin'];
    const candidates = [...Answers, ...HandSlots.map((p) => ({ ...p, name: 'card' }))];
    const taps = {};
    let idleRounds = 0;
    while ((await dataFolder(page))['gudt.bin'] === saveAtDeal) {
        let answered = false;
        for (const point of candidates) {
            const shown = await page.evaluate(() => Module.framesShown);
            await tap(page, point);
            if (await answersWithin(page, shown, 300)) {
                answered = true;
                taps[point.name] = (taps[point.name] || 0) + 1;
                break;
            }
        }
        idleRounds = answered ? 0 : idleRounds + 1;
        if (idleRounds >= 5) {
            await page.screenshot({ path: path.join(outDir, `phone-stuck-${label}.png`) });
            assert.fail(`${label}: the table answers no tap (phone-stuck-${label}.png)`);
        }
        assert.ok(Object.values(taps).reduce((a, b) => a + b, 0) < 200,
                  `${label}: the hand did not end after 200 taps`);
        await tableAtRest(page, 800, 60000);
    }
    await tableAtRest(page, 1500, 30000);
    await page.screenshot({ path: path.join(outDir, `phone-result-${label}.png`) });
    // The two items beside the hand, and the peek's close.
const Items = { undo: { x: 500, y: 777 }, seePile: { x: 500, y: 884 }, closePeek: { x: 266, y: 358 } };
// The result popup's button leads on.
    let led = false;
    for (const button of ResultButtons) {
        const shown = await page.evaluate(() => Module.framesShown);
        await tap(page, button);
        if ((led = await answersWithin(page, shown, 1000)))
            break;
    }
    assert.ok(led, `${label}: the result popup answers no tap`);
    return taps;
}

async function wholeHandByTaps(browser, server, { width, height, ratio, seed }) {
    const label = `${width}x${height}`;
    const context = await phoneContext(browser, width, height, ratio);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.addInitScript(() => {
        window.mouseDownsSeen = 0;
        document.addEventListener('mousedown', () => ++window.mouseDownsSeen, true);
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=${seed}`);
    await firstFrame(page);
    await page.waitForTimeout(MenuWaitMs);
    await menusByTaps(page, label);
    await itemsByTaps(page, label);
    const taps = await handByTaps(page, label);
    // The taps reached the game as touches only.
    assert.equal(await page.evaluate(() => window.mouseDownsSeen), 0,
                 `${label}: a tap also sent the page mouse presses`);
    assert.deepEqual(errors, []);
    console.log(`${label} at ratio ${ratio}: the menus, the items and a whole hand played by taps ${JSON.stringify(taps)} ` +
                `(phone-menu-${label}.png, phone-result-${label}.png)`);
    await context.close();
}

/// Sideways, a phone shows the hint and not the game; upright again, the game.
async function landscapeHint(browser, server) {
    const context = await phoneContext(browser, 844, 390, 3);
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7&scene=Scene_Main`);
    await firstFrame(page);
    const hint = page.getByText('세로로 돌려 주세요');
    assert.ok(await hint.isVisible(), 'a phone held sideways shows no hint to turn it');
    assert.equal(await page.locator('canvas').evaluate((c) => getComputedStyle(c).visibility), 'hidden');
    await page.screenshot({ path: path.join(outDir, 'phone-landscape.png') });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    assert.ok(!(await hint.isVisible()), 'the hint stays on an upright phone');
    assert.equal(await page.locator('canvas').evaluate((c) => getComputedStyle(c).visibility), 'visible');
    // Turned upright, the table is drawn anew at the canvas's new size, as sharp.
    await tableAtRest(page, 1500, 30000);
    const row = await outlineRow(page);
    assert.ok(Math.abs(row.width - row.cssWidth * 3) <= 1 && Math.abs(row.height - row.cssHeight * 3) <= 1,
              `turned upright, the canvas holds ${row.width}x${row.height} pixels for ${row.cssWidth}x${row.cssHeight}`);
    assert.equal(measureOutline(row).width, 6, 'turned upright, the card outline is not 6 pixels wide');
    await context.close();
    // A wide desktop window has no touch screen and keeps the game.
    const desktop = await browser.newPage({ viewport: { width: 1280, height: 500 } });
    await desktop.goto(`http://127.0.0.1:${server.address().port}/?seed=7&scene=Scene_Main`);
    await firstFrame(desktop);
    assert.ok(!(await desktop.getByText('세로로 돌려 주세요').isVisible()), 'a desktop window shows the hint');
    await desktop.close();
    console.log('a phone held sideways is asked to turn it (phone-landscape.png)');
}

async function main() {
    const server = await serve(siteDir);
    const browser = await launchBrowser();
    try {
        await sharpAtEveryRatio(browser, server);
        await landscapeHint(browser, server);
        // Seed 2's hand asks the player Go or Stop, and how to count the September animal.
        await wholeHandByTaps(browser, server, { width: 390, height: 844, ratio: 3, seed: 2 });
        await wholeHandByTaps(browser, server, { width: 412, height: 915, ratio: 2.625, seed: 7 });
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(`phone check failed: ${e.message}`);
    process.exit(1);
});
