// What the page itself tells the player over the game's picture: a short message that
// goes by itself (as the game's own toasts do), and a panel with a button that stands
// over the whole page until the player answers it.
var pageNotice = (function () {
    var font = '"NanumSquareRound", "Noto Sans CJK KR", "Malgun Gothic", sans-serif';

    function box(id) {
        var old = document.getElementById(id);
        if (old !== null)
            old.remove();
        var element = document.createElement('div');
        element.id = id;
        element.setAttribute('role', 'alert');
        element.style.cssText =
            'position:fixed;left:50%;transform:translateX(-50%);z-index:10;box-sizing:border-box;' +
            'width:min(86vw,calc(86vh*540/960));padding:0.9em 1.1em;border-radius:0.8em;' +
            'background:rgba(20,20,20,0.88);color:#fff;text-align:center;white-space:pre-line;' +
            'word-break:keep-all;border:1px solid rgba(255,255,255,0.18);' +
            'line-height:1.45;font:min(4.4vw,2.5vh)/1.45 ' + font + ';';
        return element;
    }

    // The first picture of the game, or now when it is already up: a message told
    // before it would go by under "불러오는 중…".
    function afterFirstFrame(then) {
        if (Module.framesShown > 0) {
            then();
            return;
        }
        var shown = Module.onFrameShown;
        Module.onFrameShown = function (count) {
            if (shown)
                shown(count);
            if (count === 1)
                then();
        };
    }

    return {
        /// `text` (lines split by "\n") near the top of the page for `seconds`.
        tell: function (text, seconds) {
            afterFirstFrame(function () {
                var element = box('page-notice');
                element.style.top = '12vh';
                element.textContent = text;
                document.body.appendChild(element);
                setTimeout(function () { element.remove(); }, seconds * 1000);
            });
        },
        /// A panel in the middle of the page with `text` and one button; the button's
        /// press removes the panel and calls `onPress`.
        ask: function (text, buttonText, onPress) {
            var element = box('page-question');
            element.style.top = '50%';
            element.style.transform = 'translate(-50%,-50%)';
            var message = document.createElement('div');
            message.textContent = text;
            var button = document.createElement('button');
            button.textContent = buttonText;
            button.style.cssText =
                'margin-top:1em;padding:0.55em 1.6em;border:0;border-radius:0.6em;' +
                'background:#e0b040;color:#222;font:inherit;font-weight:bold;cursor:pointer;';
            button.addEventListener('click', function () {
                element.remove();
                var waiting = document.getElementById('loading');
                if (waiting !== null)
                    waiting.style.visibility = '';
                onPress();
            });
            element.appendChild(message);
            element.appendChild(button);
            document.body.appendChild(element);
            var loading = document.getElementById('loading');
            if (loading !== null)
                loading.style.visibility = 'hidden';
            return element;
        },
    };
})();
