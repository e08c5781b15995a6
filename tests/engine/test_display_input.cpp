// Display tree transforms and touch dispatch: hit tests through nested transforms, alpha and
// visibility rules, declined touches passing down, focus, taps and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/input.h"

namespace {

// Compares each axis within 1e-9 rather than exactly, because a turn of 90 degrees goes through
// sine and cosine, and the cosine of 90 degrees does not come out as a clean zero in doubles.
bool near(eng::Point a, eng::Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

TEST(Display, NestedTransformsWithMirroringAndRotation) {
    auto root = eng::newGroup();
    auto outer = eng::newGroup(root.get());
    outer->x = 100;
    outer->y = 50;
    outer->xScale = -2;  // mirrored and doubled
    auto inner = eng::newGroup(outer.get());
    inner->x = 10;
    inner->rotation = 90;  // clockwise on screen: local +x points down
    auto r = eng::newRect(inner.get(), 5, 0, 4, 4);

    // From the inside out: the rect sits at (5, 0) in inner, the quarter turn makes that (0, 5),
    // and inner's x of 10 makes it (10, 5). Outer then scales x by -2 to (-20, 5) and adds (100,
    // 50), giving (80, 55). One step along local +x ends one lower, at (80, 56), since the turn
    // sends x into y and only x is doubled.
    EXPECT_TRUE(near(r->localToContent(0, 0), {100 - 2 * 10, 50 + 5}));
    EXPECT_TRUE(near(r->localToContent(1, 0), {80, 56}));
    // The way back has to undo the same steps in reverse order, so the point just found must
    // return to (1, 0).
    const eng::Point back = r->contentToLocal(80, 56);
    EXPECT_TRUE(near(back, {1, 0}));
}

TEST(Display, AlphaMultipliesAndRemovalIsSafeAtAnyTime) {
    auto root = eng::newGroup();
    auto g = eng::newGroup(root.get());
    g->alpha = 0.5;
    auto c = eng::newCircle(g.get(), 0, 0, 5);
    c->alpha = 0.5;
    EXPECT_DOUBLE_EQ(c->effectiveAlpha(), 0.25);

    // The weak pointer watches the circle without keeping it alive. Once c is reset the tree holds
    // the circle, and after g is detached and reset no owner may be left, so a stray strong
    // reference or a parent and child cycle would show up as an unexpired pointer.
    std::weak_ptr<eng::Circle> weak = c;
    c.reset();
    g->removeSelf();  // the subtree goes with it
    // The test's own handle keeps the group alive here, so a removed object can still be asked
    // about its state.
    EXPECT_TRUE(g->removed());
    EXPECT_EQ(root->numChildren(), 0u);
    g.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(Display, DrawingOrderAndToFront) {
    auto root = eng::newGroup();
    auto a = eng::newRect(root.get(), 0, 0, 1, 1);
    auto b = eng::newRect(root.get(), 0, 0, 1, 1);
    auto c = eng::newRect(root.get(), 0, 0, 1, 1);
    // Child 0 is the bottom of the drawing order and the last child the top, so a, b, c becomes b,
    // c, a.
    a->toFront();
    EXPECT_EQ(root->child(0), b);
    EXPECT_EQ(root->child(2), a);
    root->insert(0, a);  // re-inserting moves, never duplicates
    EXPECT_EQ(root->numChildren(), 3u);
    EXPECT_EQ(root->child(0), a);
}

// Removals are closed up lazily; whatever mix of removals, moves and inserts came before, the
// children read back in the order a plain list would hold them, and re-parenting finds its child.
TEST(Display, ChildrenKeepTheirOrderThroughRemovalsMovesAndInserts) {
    auto root = eng::newGroup();
    auto other = eng::newGroup();
    // The plain list that root must match. It holds the same shared pointers, so the later
    // comparison is by identity and not by shape, which matters because the rects are all alike.
    std::vector<eng::ObjectPtr> model;
    // A fixed seed makes a failure repeatable: the step number in the message leads to the same
    // sequence of operations on the next run.
    std::mt19937 rng(7);
    // The model must not be empty here, as size() - 1 would wrap around to a huge index. The
    // result is a copy of the pointer, so it stays valid after its entry is erased from the model.
    auto pick = [&] { return model[std::uniform_int_distribution<size_t>(0, model.size() - 1)(rng)]; };
    auto erase = [&](const eng::ObjectPtr& o) { model.erase(std::find(model.begin(), model.end(), o)); };
    for (int step = 0; step < 2000; ++step) {
        // An empty model forces an insert, since the other operations need a child to work on.
        // Otherwise two of the seven values add a child and two take one away (2 and 3), so the
        // list keeps growing and shrinking instead of drifting one way.
        const int op = model.empty() ? 0 : std::uniform_int_distribution<int>(0, 6)(rng);
        if (op <= 1) {  // a new child on top
            model.push_back(eng::newRect(root.get(), 0, 0, 1, 1));
        } else if (op == 2) {  // removed, often several in a row before anything reads the children
            auto o = pick();
            o->removeSelf();
            erase(o);
        } else if (op == 3) {  // moved to another group
            auto o = pick();
            // Inserting into other must also take the child out of root, with no removeSelf() call
            // first. Nothing moves back from other, so its children can be checked once at the
            // end.
            other->insert(o);
            erase(o);
        } else if (op == 4) {  // re-inserted at a drawing position
            auto o = pick();
            // The upper bound is size() and not size() - 1, so the position past the last child is
            // tried as well.
            const size_t at = std::uniform_int_distribution<size_t>(0, model.size())(rng);
            root->insert(at, o);
            // Root has already moved the child, but the model has not, so this still finds the old
            // position.
            const size_t old = static_cast<size_t>(std::find(model.begin(), model.end(), o) - model.begin());
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(old));
            // The position counts the list as it was with the child still in it, so taking the
            // child out from below the target shifts the target down by one. With a, b, c, moving
            // a to 2 gives old 0 and a real index of 1: b, a, c. Moving c to 1 needs no shift and
            // gives a, c, b.
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(at > old ? at - 1 : at, model.size())), o);
        } else if (op == 5) {
            auto o = pick();
            o->toFront();
            erase(o);
            model.push_back(o);
        } else {
            auto o = pick();
            o->toBack();
            erase(o);
            model.insert(model.begin(), o);
        }
        // Reading the children back only every seventh step lets several changes pile up in
        // between, which is the state lazy closing has to survive. Step 1999 is not a multiple of
        // seven and is named so that the final state is checked too.
        if (step % 7 == 0 || step == 1999) {
            ASSERT_EQ(root->children(), model) << "after step " << step;
            for (const auto& o : model) ASSERT_EQ(o->parent(), root.get());
        }
    }
    EXPECT_EQ(root->numChildren(), model.size());
    for (const auto& o : other->children()) EXPECT_EQ(o->parent(), other.get());
}

TEST(Display, SpriteHoldsLastFrameAfterANonLoopingSequence) {
    eng::ImageSheet sheet{"images/s.png", 10, 10, 8};
    // Each sequence gives its name, sheet frames, total time in milliseconds and loop count. Four
    // frames in 400 ms are 100 ms each; a count of 0 repeats, while 1 plays through once.
    auto s = eng::newSprite(nullptr, sheet, {{"run", {2, 3, 4, 5}, 400, 0}, {"hit", {6, 7}, 200, 1}});
    EXPECT_EQ(s->sequence(), "run");
    s->play();
    s->advance(250);
    // 250 ms falls in the third 100 ms slot, which shows sheet frame 4. Another 200 ms makes 450,
    // which is 50 into the second round and so back at frame 2.
    EXPECT_EQ(s->sheetFrame(), 4);
    s->advance(200);  // loops around
    EXPECT_EQ(s->sheetFrame(), 2);
    s->setSequence("hit");
    s->play();
    s->timeScale = 2;
    s->advance(150);  // 300 ms of sequence time: past its end
    EXPECT_EQ(s->sheetFrame(), 7);
    EXPECT_FALSE(s->isPlaying());
}

// Sets up a tree and an Input on it, and records in log which button got which phase. The
// listeners keep a pointer to this object, so it must stay where it was built while touches are
// sent. Root is declared before input and so outlives it, as input is only given a raw pointer.
struct Touches {
    std::shared_ptr<eng::Group> root = eng::newGroup();
    eng::Input input;
    std::vector<std::string> log;
    Touches() { input.setRoot(root.get()); }
    // A 20 × 20 rect at (x, y) that logs "<name>:<phase>" and accepts when `accept`.
    std::shared_ptr<eng::Rect> button(const std::string& name, double x, double y, bool accept = true,
                                      eng::Group* parent = nullptr) {
        auto r = eng::newRect(parent ? parent : root.get(), x, y, 20, 20);
        r->addTouchListener([this, name, accept](const eng::TouchEvent& e) {
            log.push_back(name + ":" + eng::phaseName(e.phase));
            return accept;
        });
        return r;
    }
    // Queues one touch and dispatches it at once, so log is up to date when this returns. The
    // position is on the canvas, whatever group the target is in.
    void touch(eng::TouchPhase p, double x, double y, int id = 1) {
        input.queueTouch(id, p, x, y);
        input.dispatchQueued(0);
    }
};

TEST(Input, HitTestsRespectEffectiveAlphaAndVisibility) {
    struct Case {
        double groupAlpha, alpha;
        bool visible;
        bool takesTouch;
    } cases[] = {{1, 1, true, true},  {1, 0, true, false},    {1, 0.01, true, true},
                 {0, 1, true, false}, {0.01, 0.01, true, true}, {1, 1, false, false}};
    for (const Case& c : cases) {
        Touches t;
        auto g = eng::newGroup(t.root.get());
        g->alpha = c.groupAlpha;
        auto b = t.button("b", 50, 50, true, g.get());
        b->alpha = c.alpha;
        b->isVisible = c.visible;
        t.touch(eng::TouchPhase::Began, 50, 50);
        EXPECT_EQ(t.log.size(), c.takesTouch ? 1u : 0u)
            << "group alpha " << c.groupAlpha << " alpha " << c.alpha << " visible " << c.visible;
    }
}

TEST(Input, HitTestFollowsRotatedAndMirroredGroups) {
    Touches t;
    auto g = eng::newGroup(t.root.get());
    g->x = 160;
    g->y = 240;
    g->rotation = 90;
    g->xScale = -1;
    // The mirror turns (40, 0) into (-40, 0), the clockwise quarter turn makes that (0, -40), and
    // the group's position puts the button at (160, 200). The first touch is at (160, 280), where
    // the button would be without the mirror, and must miss.
    t.button("b", 40, 0, true, g.get());  // local +x maps to canvas -y after mirror then rotation
    t.touch(eng::TouchPhase::Began, 160, 280);
    EXPECT_TRUE(t.log.empty());
    t.touch(eng::TouchPhase::Began, 160, 200);
    EXPECT_EQ(t.log, std::vector<std::string>{"b:began"});
}

TEST(Input, DeclinedTouchPassesToTheObjectBelowThenToGlobalListeners) {
    Touches t;
    t.button("bottom", 50, 50, true);
    // Created later, so it lies above. The two rects overlap around (55, 55), and the touch goes
    // to the upper one first.
    t.button("top", 55, 55, false);
    t.touch(eng::TouchPhase::Began, 55, 55);
    EXPECT_EQ(t.log, (std::vector<std::string>{"top:began", "bottom:began"}));

    Touches u;
    u.button("only", 50, 50, false);
    int global = 0;
    u.input.addGlobalTouchListener([&](const eng::TouchEvent& e) {
        EXPECT_EQ(e.target, nullptr);
        ++global;
        return true;
    });
    // A global listener gets a touch both when the object under it declines and when there is
    // nothing under it, as at (300, 300). The target is null in both cases.
    u.touch(eng::TouchPhase::Began, 50, 50);
    u.touch(eng::TouchPhase::Began, 300, 300);
    EXPECT_EQ(global, 2);
}

TEST(Input, FocusKeepsATouchOnItsObjectUntilItEnds) {
    Touches t;
    std::shared_ptr<eng::Rect> a;
    a = eng::newRect(t.root.get(), 50, 50, 20, 20);
    a->addTouchListener([&](const eng::TouchEvent& e) {
        t.log.push_back(std::string("a:") + eng::phaseName(e.phase) + ":" + std::to_string(e.id));
        if (e.phase == eng::TouchPhase::Began) t.input.setFocus(a, e.id);
        return true;
    });
    t.button("b", 200, 200);
    t.touch(eng::TouchPhase::Began, 50, 50, 7);
    t.touch(eng::TouchPhase::Moved, 200, 200, 7);  // over b, but focused on a
    t.touch(eng::TouchPhase::Began, 200, 200, 8);  // another finger is not affected
    t.touch(eng::TouchPhase::Ended, 200, 200, 7);
    t.touch(eng::TouchPhase::Moved, 200, 200, 7);  // focus ended with the touch
    // Entries of a carry the touch id and those of b do not. Touch 7 stays with a until its end
    // even though it is over b, touch 8 reaches b meanwhile, and the late move of touch 7 is
    // hit-tested again and lands on b.
    EXPECT_EQ(t.log, (std::vector<std::string>{"a:began:7", "a:moved:7", "b:began", "a:ended:7", "b:moved"}));
    EXPECT_EQ(t.input.focusOf(7), nullptr);
}

TEST(Input, RemovingTheFocusedObjectMidTouchIsSafe) {
    Touches t;
    std::shared_ptr<eng::Rect> a = eng::newRect(t.root.get(), 50, 50, 20, 20);
    a->addTouchListener([&](const eng::TouchEvent& e) {
        if (e.phase == eng::TouchPhase::Began) t.input.setFocus(a, e.id);
        if (e.phase == eng::TouchPhase::Moved) {
            a->removeSelf();  // inside its own listener
            // Drops the test's last handle as well, so the dispatch must cope with an object that
            // loses both its parent and its outside owner while its listener is still running. The
            // Ended that follows has to find the focus gone without failing.
            a.reset();
        }
        return true;
    });
    t.touch(eng::TouchPhase::Began, 50, 50);
    t.touch(eng::TouchPhase::Moved, 51, 51);
    t.touch(eng::TouchPhase::Ended, 51, 51);
    EXPECT_EQ(t.root->numChildren(), 0u);
}

TEST(Input, BlockedSubtreeTakesNoTouchButTheOneBelowDoes) {
    Touches t;
    t.button("below", 50, 50);
    auto outgoing = eng::newGroup(t.root.get());
    t.button("outgoing", 50, 50, true, outgoing.get());
    bool blocked = false;
    // Walks up from the object to the root, so blocking the group also blocks the button inside
    // it. The flag is captured by reference and can change in the middle of a touch.
    t.input.isInputBlocked = [&](const eng::DisplayObject* o) {
        for (; o; o = o->parent())
            if (blocked && o == outgoing.get()) return true;
        return false;
    };
    t.input.setFocus(outgoing->child(0), 1);
    t.touch(eng::TouchPhase::Began, 50, 50);
    blocked = true;  // the scene starts to go while the finger is down
    t.touch(eng::TouchPhase::Moved, 50, 50);
    t.touch(eng::TouchPhase::Ended, 50, 50);
    t.touch(eng::TouchPhase::Began, 50, 50);
    // The focused touch's Moved and Ended leave no entry at all: they are neither delivered to the
    // blocked button nor handed to the one below. Only the fresh Began afterwards falls through.
    EXPECT_EQ(t.log, (std::vector<std::string>{"outgoing:began", "below:began"}));
}

TEST(Input, TapsNeedATouchThatEndsNearWhereItBegan) {
    Touches t;
    auto r = eng::newRect(t.root.get(), 50, 50, 40, 40);
    int taps = 0;
    r->addTapListener([&](const eng::TapEvent& e) {
        EXPECT_EQ(e.target, r.get());
        ++taps;
        return true;
    });
    t.touch(eng::TouchPhase::Began, 50, 50);
    t.touch(eng::TouchPhase::Ended, 56, 56);  // 8.5 points away
    EXPECT_EQ(taps, 1);
    // Both ends lie inside the rect, which spans 30 to 70 on each axis, so it is the 28 points
    // travelled and not leaving the object that rules out the tap.
    t.touch(eng::TouchPhase::Began, 40, 40);
    t.touch(eng::TouchPhase::Ended, 60, 60);  // dragged
    EXPECT_EQ(taps, 1);
    t.touch(eng::TouchPhase::Began, 50, 50);
    t.touch(eng::TouchPhase::Cancelled, 50, 50);
    EXPECT_EQ(taps, 1);
}

TEST(Input, KeyRepeatGivesNoSecondDownAndTheFilterRunsFirst) {
    eng::Input input;
    std::vector<std::string> seen, handled;
    input.setKeyListener([&](const eng::KeyEvent& e) {
        seen.push_back(e.keyName + ":" + e.phase);
        return e.keyName == "back";
    });
    input.onKeyHandled = [&](const eng::KeyEvent& e, bool consumed) {
        handled.push_back(e.keyName + ":" + e.phase + (consumed ? ":yes" : ":no"));
    };
    for (const char* p : {"down", "down", "down", "up"}) input.queueKey("back", p);
    input.queueKey("volumeUp", "down");
    input.dispatchQueued(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"back:down", "back:up", "volumeUp:down"}));
    EXPECT_EQ(handled, (std::vector<std::string>{"back:down:yes", "back:up:yes", "volumeUp:down:no"}));

    input.keyFilter = [](const eng::KeyEvent&) { return true; };  // a modal card swallows keys
    seen.clear();
    // The earlier "up" released this key, so the new "down" is no repeat. Without that release the
    // listener would stay silent anyway and the check would say nothing about the filter.
    input.queueKey("back", "down");
    input.dispatchQueued(0);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
