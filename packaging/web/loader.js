// Loads the game: the program (gostop.wasm) and its packed files (gostop.data) with a
// progress bar, then the script that runs them. A download that fails or stalls shows
// an error with a button that tries again, keeping what came already; the page never
// waits on "불러오는 중…" for something that will not come.
(function () {
    var StallMs = 20000;  // no byte for this long: the download is given up
    var loading = document.getElementById('loading');
    var style = document.createElement('style');
    style.textContent =
        '#loading { display: flex; flex-direction: column; align-items: center; gap: 14px; }' +
        '#loading .bar { width: 220px; height: 8px; border-radius: 4px; background: #333; overflow: hidden; }' +
        '#loading .bar > div { height: 100%; width: 0; background: #e2562f; transition: width .2s; }' +
        '#loading button { font: 18px sans-serif; padding: 10px 26px; border-radius: 8px;' +
        '  border: 0; background: #e2562f; color: #fff; }';
    document.head.appendChild(style);
    var label = document.createElement('div');
    label.textContent = loading.textContent;
    var bar = document.createElement('div');
    bar.className = 'bar';
    bar.setAttribute('role', 'progressbar');
    bar.setAttribute('aria-valuemin', '0');
    bar.setAttribute('aria-valuemax', '100');
    var fill = document.createElement('div');
    bar.appendChild(fill);
    loading.textContent = '';
    loading.appendChild(label);
    loading.appendChild(bar);

    var done = {};     // name: ArrayBuffer, of the downloads that finished
    var received = {};  // name: bytes so far
    var sizes = null;   // name: bytes in all, from site.json
    var failed = false;

    function showProgress() {
        var total = 0;
        var got = 0;
        Object.keys(sizes || {}).forEach(function (name) {
            if (name === 'gostop.js')
                return;
            total += sizes[name];
            got += Math.min(received[name] || 0, sizes[name]);
        });
        var percent = total > 0 ? Math.floor((100 * got) / total) : 0;
        fill.style.width = percent + '%';
        bar.setAttribute('aria-valuenow', String(percent));
    }

    function showError(reloadOnRetry) {
        if (failed || !document.body.contains(loading))
            return;
        failed = true;
        label.textContent = '불러오지 못했습니다. 연결을 확인해 주세요.';
        bar.style.display = 'none';
        var retry = document.createElement('button');
        retry.textContent = '다시 시도';
        retry.onclick = function () {
            // A program that started and stopped cannot be started again in this page.
            if (reloadOnRetry) {
                location.reload();
                return;
            }
            retry.remove();
            failed = false;
            label.textContent = '불러오는 중…';
            bar.style.display = '';
            start();
        };
        loading.appendChild(retry);
    }

    // The body as it comes, counted into the progress; fails when it stalls.
    function download(name) {
        if (done[name])
            return Promise.resolve(done[name]);
        var abort = new AbortController();
        var timer = null;
        function watch() {
            clearTimeout(timer);
            timer = setTimeout(function () { abort.abort(); }, StallMs);
        }
        watch();
        received[name] = 0;
        return fetch(name, { cache: 'no-cache', signal: abort.signal }).then(function (response) {
            if (!response.ok)
                throw new Error(name + ': HTTP ' + response.status);
            var reader = response.body.getReader();
            var parts = [];
            function next() {
                return reader.read().then(function (step) {
                    watch();
                    if (step.done)
                        return;
                    parts.push(step.value);
                    received[name] += step.value.length;
                    showProgress();
                    return next();
                });
            }
            return next().then(function () {
                var bytes = new Uint8Array(received[name]);
                var at = 0;
                parts.forEach(function (part) {
                    bytes.set(part, at);
                    at += part.length;
                });
                done[name] = bytes.buffer;
                return bytes.buffer;
            });
        }).finally(function () { clearTimeout(timer); });
    }

    function runGame() {
        Module.wasmBinary = done['gostop.wasm'];
        Module.getPreloadedPackage = function (name) {
            return name === 'gostop.data' ? done['gostop.data'] : null;
        };
        var script = document.createElement('script');
        script.src = 'gostop.js';
        script.onerror = function () {
            script.remove();
            showError();
        };
        document.body.appendChild(script);
    }

    function start() {
        var listing = sizes ? Promise.resolve(sizes) :
            fetch('site.json', { cache: 'no-cache' }).then(function (response) {
                if (!response.ok)
                    throw new Error('site.json: HTTP ' + response.status);
                return response.json();
            }).then(function (site) {
                sizes = site.files;
                return sizes;
            });
        listing.then(function () {
            showProgress();
            return Promise.all([download('gostop.wasm'), download('gostop.data')]);
        }).then(runGame, function (e) {
            console.warn('the game could not be loaded: ' + e);
            showError();
        });
    }

    // The program fails before its first picture (it could not start): say so, too.
    var onAbort = Module.onAbort;
    Module.onAbort = function (what) {
        if (onAbort)
            onAbort(what);
        showError(true);
    };
    start();
})();
