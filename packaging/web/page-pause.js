// The game stands still while nobody can play it: while its tab is hidden, and for good
// once another tab has taken the game over. Its frames stop (the game's clock counts the
// time away as a short stall only) and so does its sound, music included.
var pagePause = (function () {
    var reasons = {};
    // Whether this held the game's frame loop: only a loop that runs (the game has shown
    // a picture) is held, and only a held one is let go.
    var loopHeld = false;

    function audioContext() {
        return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext : null;
    }
    function apply() {
        var paused = Object.keys(reasons).length > 0;
        if (paused === (pagePause.paused === true))
            return;
        pagePause.paused = paused;
        if (paused && !loopHeld && Module.framesShown > 0 && Module.pauseMainLoop) {
            Module.pauseMainLoop();
            loopHeld = true;
        } else if (!paused && loopHeld) {
            Module.resumeMainLoop();
            loopHeld = false;
        }
        var context = audioContext();
        if (context !== null) {
            if (paused)
                context.suspend();
            else
                context.resume();
        }
    }

    document.addEventListener('visibilitychange', function () {
        pagePause.set('hidden', document.visibilityState === 'hidden');
    });

    return {
        paused: false,
        /// Holds the game for `reason` (`on`) or lets that reason go.
        set: function (reason, on) {
            if (on)
                reasons[reason] = true;
            else
                delete reasons[reason];
            apply();
        },
    };
})();
