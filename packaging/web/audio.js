// Two helpers that SDL's web audio expects of the toolchain and that this emscripten
// does not give it by itself.

// A browser starts an audio context suspended until the player first touches the page;
// this resumes it then.
function autoResumeAudioContext(context) {
    var events = ['pointerdown', 'keydown', 'touchstart'];
    function resume() {
        if (context.state === 'suspended')
            context.resume();
        events.forEach(function (name) { document.removeEventListener(name, resume, true); });
    }
    events.forEach(function (name) { document.addEventListener(name, resume, true); });
}

// Calls the program's function at `pointer` (the sound's mixing callback).
function dynCall(signature, pointer, args) {
    return wasmTable.get(pointer).apply(null, args || []);
}
