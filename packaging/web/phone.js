// A phone held sideways: the game is drawn upright, and beside the phone's short side it
// would shrink to a strip with text a few pixels high. The page asks the player to turn
// the phone instead, and the game shows again as soon as it is upright. A desktop window
// of any shape, and a tablet lying wide, keep the game.
(function () {
    var hintText = '세로로 돌려 주세요';
    var style = document.createElement('style');
    style.textContent =
        '#turn-upright { display: none; position: fixed; inset: 0; z-index: 10;' +
        ' align-items: center; justify-content: center; flex-direction: column; gap: 16px;' +
        ' background: #111; color: #eee; font: bold 24px sans-serif; text-align: center; }' +
        '#turn-upright .phone { width: 36px; height: 60px; border: 4px solid #eee;' +
        ' border-radius: 8px; transform: rotate(-90deg); }' +
        '@media (orientation: landscape) and (pointer: coarse) and (max-height: 540px) {' +
        ' #turn-upright { display: flex; } #canvas { visibility: hidden; } }';
    document.head.appendChild(style);
    var hint = document.createElement('div');
    hint.id = 'turn-upright';
    hint.setAttribute('role', 'alert');
    var phone = document.createElement('div');
    phone.className = 'phone';
    var text = document.createElement('div');
    text.textContent = hintText;
    hint.appendChild(phone);
    hint.appendChild(text);
    document.body.appendChild(hint);
})();
