// The page's data folder, /data (the save file, the preferences, the statistics), kept
// in the browser's localStorage across reloads. The game replaces each of its files by
// writing a temporary file and renaming it over the old one; here that rename first
// stores the new contents under the file's key, in one synchronous call, and only then
// takes place. So a completed save is in the browser's storage before the game goes on,
// and neither a reload nor a closed tab can take it back; a save that does not fit in
// the storage fails as a full disk would, and the old file stays (the game then tells
// the player that it could not save).
//
// A browser that blocks the site's data throws at the first touch of localStorage: the
// game then plays all the same, with its data folder in memory only, and the page says
// once that nothing will be kept. Where the storage works, the game starts only once
// this tab holds the game (one-tab.js), and reads the storage at that moment, so that a
// tab that takes the game over starts from the newest save.
(function () {
    var dataDir = '/data';
    var prefix = 'gostop:data/';
    var noSpace = 51;  // ENOSPC
    // Cleared when another tab has taken the game over: this one writes nothing more.
    var keeping = true;
    var notKeptText = '사이트 데이터가 막혀 있어요\n게임을 해도 진행 상황이 남지 않아요';

    // The site's storage, or null when the browser blocks it.
    function siteStorage() {
        try {
            var storage = window.localStorage;
            storage.getItem(prefix);
            return storage;
        } catch (e) {
            console.warn('the browser storage is blocked (' + e + '); nothing of the game is kept');
            return null;
        }
    }

    function keyOf(path) {
        var name = PATH.normalize(path);
        return name.indexOf(dataDir + '/') === 0 ? prefix + name.slice(dataDir.length + 1) : null;
    }
    function encode(bytes) {
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
    }
    function decode(text) {
        var raw = atob(text);
        var bytes = new Uint8Array(raw.length);
        for (var i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        return bytes;
    }

    // The files the game keeps in its data folder, and the copies of a damaged one that
    // it moves aside (NAME.damaged-STAMP, or NAME.damaged-STAMP-N when that is taken).
    var ownName = /^(gudt\.bin|preferences\.txt|stats\.json)(\.damaged-[0-9]{8}-[0-9]{6}(-[0-9]+)?)?$/;

    // Anything else under the prefix (a name with a folder or "..", a value that is not
    // base64) was not written by the game: it is left where it is, unread, and the page
    // starts all the same.
    function restore() {
        FS.mkdirTree(dataDir);
        var keys = [];
        for (var i = 0; i < localStorage.length; ++i)
            keys.push(localStorage.key(i));
        keys.forEach(function (key) {
            if (key === null || key.indexOf(prefix) !== 0)
                return;
            var name = key.slice(prefix.length);
            if (!ownName.test(name)) {
                console.warn('the browser storage holds ' + JSON.stringify(key.slice(0, 80)) +
                             ', not a file of the game; it is left alone');
                return;
            }
            try {
                FS.writeFile(dataDir + '/' + name, decode(localStorage.getItem(key)));
            } catch (e) {
                console.warn('the stored ' + name + ' cannot be restored (' + e + '); it is left alone');
            }
        });
    }

    function keepRenames() {
        var rename = FS.rename;
        FS.rename = function (from, to) {
            var fromKey = keyOf(from);
            var toKey = keyOf(to);
            if (!keeping)
                toKey = fromKey = null;
            var before = toKey === null ? null : localStorage.getItem(toKey);
            if (toKey !== null) {
                try {
                    localStorage.setItem(toKey, encode(FS.readFile(from)));
                } catch (e) {
                    console.error('the browser storage cannot hold ' + to + ': ' + e);
                    throw new FS.ErrnoError(noSpace);
                }
            }
            try {
                rename(from, to);
            } catch (e) {
                if (toKey !== null) {
                    if (before === null)
                        localStorage.removeItem(toKey);
                    else
                        localStorage.setItem(toKey, before);
                }
                throw e;
            }
            if (fromKey !== null && fromKey !== toKey)
                localStorage.removeItem(fromKey);
        };
        var unlink = FS.unlink;
        FS.unlink = function (path) {
            unlink(path);
            var key = keyOf(path);
            if (key !== null && keeping)
                localStorage.removeItem(key);
        };
    }

    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
        if (siteStorage() === null) {
            FS.mkdirTree(dataDir);
            pageNotice.tell(notKeptText, 8);
            return;
        }
        addRunDependency('one-tab');
        oneTab.hold(
            function () {
                restore();
                keepRenames();
                removeRunDependency('one-tab');
            },
            function () {
                keeping = false;
                pagePause.set('elsewhere', true);
            });
    });
})();
