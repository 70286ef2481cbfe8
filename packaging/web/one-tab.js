// One tab of the site plays at a time. Each tab keeps the game's data in the same
// browser storage, and a tab that loaded earlier would write its old record over what
// another one saved since; so a tab plays only while it holds the site's Web Lock. A tab
// that finds the lock held says that the game is open elsewhere and offers to take it
// over; a tab whose lock is taken stops where it stands, writes nothing more, and offers
// to take the game back (with a reload, so that it reads the newest save). A page that
// the browser gives no Web Lock (one served over plain http from another computer)
// asks the site's other tabs over a BroadcastChannel instead.
var oneTab = (function () {
    var lockName = 'gostop:data';
    // Set for the reload of a tab that takes the game back, in its own tab's storage.
    var takeOverMark = 'gostop:take-over';
    var elsewhereText = '고스톱이 다른 탭에서 열려 있어요\n한 번에 한 탭에서만 할 수 있어요';
    var takeOverText = '여기서 하기';

    function lockManager() {
        try {
            return navigator.locks || null;
        } catch (e) {
            return null;
        }
    }
    function takeMark() {
        try {
            var marked = sessionStorage.getItem(takeOverMark) !== null;
            sessionStorage.removeItem(takeOverMark);
            return marked;
        } catch (e) {
            return false;
        }
    }
    function reloadToTakeOver() {
        try {
            sessionStorage.setItem(takeOverMark, '1');
        } catch (e) {
            // Without the mark the reloaded page asks once more.
        }
        location.reload();
    }

    // How long a starting tab waits for a playing one to answer over the channel.
    var answerWithinMs = 400;

    /// The same guard over a BroadcastChannel: a starting tab asks whether one plays, the
    /// one that plays answers, and a tab that takes over tells it to stop.
    function holdByChannel(onHeld, onLost) {
        var channel;
        try {
            channel = new BroadcastChannel(lockName);
        } catch (e) {
            console.warn('this browser gives the page no Web Lock and no BroadcastChannel: ' +
                         'two tabs of the game are not kept apart');
            onHeld();
            return;
        }
        var state = 'asking';  // then 'waiting', 'playing' or 'lost'
        function play() {
            state = 'playing';
            onHeld();
        }
        function takeOver() {
            channel.postMessage('take-over');
            play();
        }
        channel.onmessage = function (event) {
            if (event.data === 'who-plays' && state === 'playing') {
                channel.postMessage('playing');
            } else if (event.data === 'playing' && state === 'asking') {
                state = 'waiting';
                pageNotice.ask(elsewhereText, takeOverText, takeOver);
            } else if (event.data === 'take-over' && state === 'playing') {
                state = 'lost';
                onLost();
                pageNotice.ask(elsewhereText, takeOverText, reloadToTakeOver);
            }
        };
        if (takeMark()) {
            takeOver();
            return;
        }
        channel.postMessage('who-plays');
        setTimeout(function () {
            if (state === 'asking')
                play();
        }, answerWithinMs);
    }

    /// Calls `onHeld` once this tab may play, and `onLost` when another tab takes the
    /// game over afterwards.
    function hold(onHeld, onLost) {
        var locks = lockManager();
        if (locks === null) {
            // Only a page of a secure origin (https, or this computer) has the lock.
            holdByChannel(onHeld, onLost);
            return;
        }
        var held = false;
        function request(options) {
            locks.request(lockName, options, function (lock) {
                if (lock === null) {
                    pageNotice.ask(elsewhereText, takeOverText, function () { request({ steal: true }); });
                    return undefined;
                }
                held = true;
                onHeld();
                // Held for the page's life.
                return new Promise(function () {});
            }).catch(function (e) {
                if (held) {
                    held = false;
                    onLost();
                    pageNotice.ask(elsewhereText, takeOverText, reloadToTakeOver);
                    return;
                }
                console.warn('the page cannot take the Web Lock (' + e + '); it plays without it');
                onHeld();
            });
        }
        request(takeMark() ? { steal: true } : { ifAvailable: true });
    }

    return { hold: hold };
})();
