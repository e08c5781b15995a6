// The screen's shared animations: the buttons' wobble and opening shake, and the burst of coins
// that flies up to the coin counter.
#include "frontend/results_parts.h"

namespace frontend {

namespace {

eng::TweenParams rotateTo(double rotation, double ms, double delay) {
    eng::TweenParams p;
    p.rotation = rotation;
    p.time = ms;
    p.delay = delay;
    return p;
}

eng::TweenParams scaleTo(double scale, double ms, double delay) {
    eng::TweenParams p;
    p.xScale = p.yScale = scale;
    p.time = ms;
    p.delay = delay;
    return p;
}

// -1, 0 or 1.
int direction(ResultsState& s) { return s.engine.random.between(-1, 1); }

}  // namespace

// One wobble lasts 550 ms, laid out by delays alone: grow until 100, tilt until 125, six swings of
// 50 ms until 425, straighten until 450, shrink until 550. Changing the number or length of the
// swings means moving the last two delays as well.
void Wobble(ResultsState& s, const eng::ObjectPtr& button) {
    s.tween(button, scaleTo(1.2, 100, 0));
    s.tween(button, rotateTo(-10, 25, 100));
    double delay = 125;
    for (int i = 0; i < 6; ++i, delay += 50) s.tween(button, rotateTo(i % 2 == 0 ? 10 : -10, 50, delay));
    s.tween(button, rotateTo(0, 25, 425));
    s.tween(button, scaleTo(1, 100, 450));
}

eng::Handle GrowInAndWobble(ResultsState& s, const eng::ObjectPtr& button) {
    eng::TweenParams grow = scaleTo(1, 1000, 0);
    grow.alpha = 1;
    grow.easing = eng::easing::outBounce;
    s.tween(button, std::move(grow));
    // The timer holds the button weakly, so it neither keeps a removed button alive nor touches
    // it. The caller gets the handle to stop the wobbling.
    return s.every(1500, 0, [&s, weak = std::weak_ptr<eng::DisplayObject>(button)] {
        if (auto b = weak.lock()) Wobble(s, b);
    });
}

// Thirty steps of 30 ms, each starting as the one before ends. Step 10 starts at 300 ms and
// shrinks to 0.95; step 30 ends at 930 ms with 0.85. The final shrink starts at 960 ms, and
// `opened` runs when it completes.
void OpenShake(ResultsState& s, const eng::ObjectPtr& button, std::function<void()> opened) {
    const double x = button->x, y = button->y;
    auto& rnd = s.engine.random;
    for (int i = 1; i <= 30; ++i) {
        eng::TweenParams p = scaleTo(1 - 0.005 * i, 30, 30.0 * i);
        // Offsets are taken from the starting place, so the shaking never drifts more than 2 units
        // from it.
        p.x = x + rnd.between(-2, 2);
        p.y = y + rnd.between(-2, 2);
        p.rotation = rnd.between(-20, 20);
        s.tween(button, std::move(p));
    }
    eng::TweenParams shrink = scaleTo(0.05, 100, 960);
    shrink.rotation = 0;
    shrink.alpha = 0;
    shrink.x = x;
    shrink.y = y;
    shrink.onComplete = std::move(opened);
    s.tween(button, std::move(shrink));
}

// `amount` is only written in the label; the burst has 30 coins whatever its value.
void CoinBurst(ResultsState& s, int amount, double x, double y,
               std::function<void(const eng::ObjectPtr&, const eng::ObjectPtr&, const eng::ObjectPtr&)> onLast) {
    auto label =
        game::NewEmbossedText(s.Screen.get(), std::to_string(amount), x - 100, y - 5, 17, 200, eng::Align::Right);
    label->name = "BurstLabel";
    auto icon = eng::newImage(s.Screen.get(), "images/menucoin.png", x + 20, y - 5, 20, 20);
    icon->name = "BurstCoin";
    s.playEffect(s.game.sounds.coinwinSound, 2);

    auto& rnd = s.engine.random;
    // The counter's coin icon, in this group's frame (the group sits 30 points up).
    const double toX = s.CoinIcon->x, toY = s.CoinIcon->y;
    // Coin i waits 50 * i ms, flies out for 250 ms and then home for 750 ms. Coin 1 arrives at
    // 1050 ms and coin 30 at 2500 ms.
    for (int i = 1; i <= 30; ++i) {
        auto coin = eng::newImage(s.BurstLayer.get(), "images/menucoin.png", icon->x, icon->y, 20, 20);
        coin->xScale = coin->yScale = 0.01;
        eng::TweenParams out = scaleTo(1, 250, 50.0 * i);
        out.alpha = 1;
        // A direction of 0 leaves the coin level with the icon on that axis; -1 with a distance of
        // 40 puts it 40 to the left.
        out.x = icon->x + direction(s) * rnd.between(10, 70);
        out.y = icon->y + direction(s) * rnd.between(10, 70);
        s.tween(coin, std::move(out));
        eng::TweenParams home;
        home.time = 750;
        home.delay = 250 + 50.0 * i;
        home.x = toX;
        home.y = toY;
        home.easing = eng::easing::inOutCirc;
        std::weak_ptr<eng::DisplayObject> weak = coin;
        // The last coin is not hidden but handed to `onLast` with the label and icon, provided all
        // three still exist. Without an `onLast` it is hidden like the others.
        if (i == 30 && onLast) {
            std::weak_ptr<eng::DisplayObject> weakLabel = label, weakIcon = icon;
            home.onComplete = [weak, weakLabel, weakIcon, onLast] {
                auto c = weak.lock(), l = weakLabel.lock(), ic = weakIcon.lock();
                if (c && l && ic) onLast(c, l, ic);
            };
        } else {
            home.onComplete = [weak] {
                if (auto c = weak.lock()) c->isVisible = false;
            };
        }
        s.tween(coin, std::move(home));
    }
}

void MoveOpponentAway(ResultsState& s) {
    // The sprites are only moved far off the screen, so they stay in the list and remain usable.
    for (const auto& sp : s.OppSprites) sp->x = 100000;
}

}  // namespace frontend
