// The page as an installed app: its service worker (a second visit plays offline), a
// button for the full screen, and the screen kept awake while a hand is on the table.
(function () {
    // Without site data (blocked by the player) there is no service worker; the game
    // plays all the same, only not offline.
    if ('serviceWorker' in navigator) {
        window.addEventListener('load', function () {
            navigator.serviceWorker.register('sw.js').catch(function (e) {
                console.warn('the page will not be kept for offline play: ' + e);
            });
        });
    }

    // The full screen: a button in the corner, for browsers that can and a page that is
    // not full screen by itself (an installed app opens full screen).
    var standalone = window.matchMedia &&
        window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    if (document.fullscreenEnabled && !standalone) {
        var style = document.createElement('style');
        style.textContent =
            '#fullscreen { position: fixed; right: 8px; bottom: 8px; width: 40px; height: 40px;' +
            '  padding: 8px; border: 0; border-radius: 8px; background: rgba(0,0,0,.45);' +
            '  opacity: .75; touch-action: manipulation; z-index: 2; }' +
            '#fullscreen svg { width: 100%; height: 100%; display: block; }';
        document.head.appendChild(style);
        var button = document.createElement('button');
        button.id = 'fullscreen';
        button.setAttribute('aria-label', '전체 화면');
        button.title = '전체 화면';
        button.innerHTML =
            '<svg viewBox="0 0 24 24" fill="none" stroke="#eee" stroke-width="2.5" ' +
            'stroke-linecap="round"><path d="M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6"/></svg>';
        button.addEventListener('click', function () {
            var done = document.fullscreenElement ? document.exitFullscreen()
                                                  : document.documentElement.requestFullscreen();
            done.catch(function (e) { console.warn('no full screen: ' + e); });
            // The game keeps the keyboard.
            Module.canvas.focus();
        });
        document.body.appendChild(button);
    }

    // The screen stays on while a hand is on the table: a phone that dims and locks
    // during 고수's long think loses the player's attention, not the hand. The browser
    // lets the lock go when the tab is hidden; it is taken again when the tab comes back.
    var wanted = false;
    var lock = null;
    var asking = false;
    function keepAwake() {
        if (!('wakeLock' in navigator))
            return;
        if (wanted && !lock && !asking && document.visibilityState === 'visible') {
            asking = true;
            navigator.wakeLock.request('screen').then(function (taken) {
                asking = false;
                lock = taken;
                lock.addEventListener('release', function () {
                    if (lock === taken)
                        lock = null;
                });
                keepAwake();
            }, function (e) {
                asking = false;
                console.warn('the screen may dim during the hand: ' + e);
            });
        } else if (!wanted && lock) {
            var held = lock;
            lock = null;
            held.release();
        }
    }
    document.addEventListener('visibilitychange', keepAwake);
    var onScene = Module.onSceneShown;
    Module.onSceneShown = function (name) {
        if (onScene)
            onScene(name);
        wanted = name === 'Scene_Main';
        keepAwake();
    };
})();
