// Display tree logic: parenthood, transforms, bounds, hit tests, listeners and sprite animation.
// Drawing lives in render.cpp; text measuring in text.cpp.
#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace eng {

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Group: return "group";
        case Kind::Rect: return "rect";
        case Kind::Circle: return "circle";
        case Kind::Image: return "image";
        case Kind::Sprite: return "sprite";
        case Kind::Text: return "text";
        case Kind::EmbossedText: return "embossedText";
        case Kind::ParticleEffect: return "emitter";  // the dump's kind name, kept for readers of dumps
        case Kind::Custom: return "custom";
    }
    return "unknown";
}

// ---- tree ----

void DisplayObject::removeSelf() {
    // The parent may hold the last reference; keep this object alive until we are done with it.
    auto keep = weak_from_this().lock();
    // detach() only unlinks; the flagging is left to markRemoved(), which is virtual so that a
    // group passes it on to its subtree.
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    // Clearing the lists alone would not be enough: a dispatch in progress walks its own copy, and
    // the cancelled mark is what makes it skip the rest.
    removed_ = true;
    // Listeners may capture the object itself; dropping them breaks such cycles.
    for (auto& l : touchListeners_) l->cancelled = true;
    for (auto& l : tapListeners_) l->cancelled = true;
    touchListeners_.clear();
    tapListeners_.clear();
}

void DisplayObject::moveInParent(bool toTop) {
    if (!parent_) return;
    Group& p = *parent_;
    auto& kids = p.children_;
    // Empty slots are closed first so that the search and the insertion see only real children.
    if (p.holes_) p.closeHoles();
    auto it = std::find_if(kids.begin(), kids.end(), [this](const ObjectPtr& o) { return o.get() == this; });
    if (it == kids.end()) return;
    // This extra reference keeps the object alive between the erase and the insert. Its parent_ is
    // unchanged throughout, and slot_ may now be out of date, which detach() allows for.
    ObjectPtr self = *it;
    kids.erase(it);
    kids.insert(toTop ? kids.end() : kids.begin(), std::move(self));
}

void DisplayObject::toFront() { moveInParent(true); }

void DisplayObject::toBack() { moveInParent(false); }

Group::~Group() {
    // Children can outlive the group through references held elsewhere, and would otherwise point
    // at a dead parent. Slots emptied by detach() are null, hence the check.
    for (auto& c : children_)
        if (c) c->parent_ = nullptr;
}

// The vector's size counts empty slots too, so they are subtracted to get the number of real
// children.
void Group::insert(const ObjectPtr& child) { insert(children_.size() - holes_, child); }

// The index counts real children only, and one past the end means on top. A null child, the group
// itself or one of its ancestors is ignored without notice.
void Group::insert(size_t index, const ObjectPtr& child) {
    if (!child || child.get() == this) return;
    // Refuse to make a group its own ancestor.
    for (Group* g = this; g; g = g->parent())
        if (g == child.get()) return;
    // The argument may refer to the very slot that detach() empties, so a separate reference is
    // taken before anything moves.
    ObjectPtr keep = child;
    // On top, from wherever it was (here too): no need to close the holes first.
    if (index >= children_.size() - holes_) {
        if (child->parent_) child->parent_->detach(child.get());
        append(std::move(keep));
        return;
    }
    if (holes_) closeHoles();
    if (child->parent_ == this) {
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it != children_.end()) {
            size_t old = static_cast<size_t>(it - children_.begin());
            children_.erase(it);
            // The index is meant for the list as it was before the erase. With A B C D, inserting
            // A at 2 removes it from 0, lowers the index to 1 and gives B A C D, so A lands just
            // below C as asked.
            if (index > old) --index;
        }
    } else if (child->parent_) {
        child->parent_->detach(child.get());
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    // slot_ is not updated here, nor for the siblings that shifted; detach() then finds them by
    // searching.
    keep->parent_ = this;
}

void Group::append(ObjectPtr child) {
    child->parent_ = this;
    // The slot is the raw position in the vector, empty slots included, which is what lets
    // detach() usually skip the search.
    child->slot_ = children_.size();
    children_.push_back(std::move(child));
}

// A child of some other group is left alone.
void Group::remove(const ObjectPtr& child) {
    if (child && child->parent_ == this) child->removeSelf();
}

// Empties the child's slot instead of shifting the later ones, so a loop already walking the
// vector meets a null entry rather than moved neighbours. The child is not flagged removed, which
// lets insert() use this to move it between groups.
void Group::detach(DisplayObject* child) {
    size_t i = child->slot_;
    // With A B C in slots 0 to 2, removing A and closing the hole puts B in slot 0 while its slot_
    // still says 1. Slot 1 then holds C, so the comparison fails and the search takes over.
    if (i >= children_.size() || children_[i].get() != child) {
        // Earlier siblings have gone since: search from the bottom, where the oldest children are,
        // the ones that usually go first (sparks that land in the order they flew).
        auto it = std::find_if(children_.begin(), children_.end(),
                               [child](const ObjectPtr& p) { return p.get() == child; });
        if (it == children_.end()) return;
        i = static_cast<size_t>(it - children_.begin());
    }
    ObjectPtr keep = std::move(children_[i]);  // destroyed after the slot is empty
    ++holes_;
    keep->parent_ = nullptr;
}

// Moves the remaining children down in order: A, empty, B, empty becomes A, B. It is const because
// children() calls it on reading; the order seen from outside does not change, but positions in
// the vector do.
void Group::closeHoles() const {
    size_t n = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]) continue;
        if (n != i) children_[n] = std::move(children_[i]);
        ++n;
    }
    children_.resize(n);
    holes_ = 0;
}

void Group::removeChildrenWhere(const std::function<bool(const DisplayObject&)>& retire, size_t most) {
    // Each slot is dereferenced below, so none may be empty.
    if (holes_) closeHoles();
    std::vector<ObjectPtr> gone;  // destroyed after the vector is consistent again
    size_t n = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        // The callback runs while the vector is half moved, so it must not look at or change this
        // group's children. Those kept stay in their order.
        if (gone.size() < most && retire(*children_[i])) {
            gone.push_back(std::move(children_[i]));
            continue;
        }
        if (n != i) children_[n] = std::move(children_[i]);
        ++n;
    }
    children_.resize(n);
    // Flagging drops listeners, and destroying what they captured can run other code, so it waits
    // until the vector is whole.
    for (auto& c : gone) {
        c->parent_ = nullptr;
        c->markRemoved();
    }
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    // Descendants are flagged but not detached: a removed group still holds its children, and they
    // keep their parent.
    for (auto& c : children()) c->markRemoved();
}

// ---- transforms ----

Affine DisplayObject::localTransform() const {
    // Applied from right to left: scale, then rotation, then position. With x 10, xScale 2 and no
    // rotation, the point 3 lands at 10 + 2 × 3 = 16.
    return Affine::translate(x, y) * Affine::rotateDegrees(rotation) * Affine::scale(xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    // Each ancestor goes on the left, so its transform acts after those below it. Nothing is
    // cached, so a moved ancestor counts at once and the cost grows with depth.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

// Visibility plays no part here: a hidden object still reports its alpha.
double DisplayObject::effectiveAlpha() const {
    double a = alpha;
    for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha;
    return a;
}

bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->isVisible) return false;
    return true;
}

// ---- bounds and hits ----

void DisplayObject::localBounds(double& l, double& t, double& w, double& h) const {
    // The anchor is the point of the shape that sits at the origin: a width of 100 with anchorX
    // 0.5 spans -50 to 50, and with anchorX 0 it spans 0 to 100.
    l = -anchorX * width;
    t = -anchorY * height;
    w = width;
    h = height;
}

bool DisplayObject::hitLocal(double lx, double ly) const {
    double l, t, w, h;
    localBounds(l, t, w, h);
    // The edges count as inside on all four sides.
    return lx >= l && lx <= l + w && ly >= t && ly <= t + h;
}

void Circle::localBounds(double& l, double& t, double& w, double& h) const {
    // Taken from the radius, not from width and height, so a radius changed later takes effect
    // here without touching those.
    w = h = 2 * radius;
    l = -anchorX * w;
    t = -anchorY * h;
}

bool Circle::hitLocal(double lx, double ly) const {
    // The centre's offset from the origin: 0 for an anchor of 0.5, and 10 for an anchor of 0 with
    // radius 10.
    const double cx = (0.5 - anchorX) * 2 * radius, cy = (0.5 - anchorY) * 2 * radius;
    const double dx = lx - cx, dy = ly - cy;
    return dx * dx + dy * dy <= radius * radius;
}

void Group::localBounds(double& l, double& t, double& w, double& h) const {
    // Tells whether a corner has been taken yet; without it the starting zeros would pull the box
    // towards the origin. A group with nothing to measure ends with all four values 0. Hidden
    // children are measured like the others.
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& c : children()) {
        double cl, ct, cw, ch;
        c->localBounds(cl, ct, cw, ch);
        // Otherwise its bare position would stretch the box: beside a shape spanning 100 to 200,
        // an empty group at 0 would make it 0 to 200.
        if (c->kind() == Kind::Group && cw == 0 && ch == 0) continue;  // an empty group adds nothing
        const Affine m = c->localTransform();
        // All four corners are needed because a rotated child's extremes can lie at any of them.
        const Point corners[4] = {m.apply({cl, ct}), m.apply({cl + cw, ct}), m.apply({cl, ct + ch}),
                                  m.apply({cl + cw, ct + ch})};
        for (const Point& p : corners) {
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    l = x0;
    t = y0;
    w = x1 - x0;
    h = y1 - y0;
}

bool Group::hitLocal(double lx, double ly) const {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObject& c = **it;
        if (!c.isVisible || c.alpha <= 0) continue;
        const Affine m = c.localTransform();
        if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12) continue;  // scaled flat: covers no area
        // The point is taken into the child's own coordinates, so nested groups repeat the same
        // step one level further down.
        const Point p = m.inverse().apply({lx, ly});
        if (c.hitLocal(p.x, p.y)) return true;
    }
    return false;
}

// ---- listeners ----

Handle DisplayObject::addTouchListener(TouchListener fn) {
    auto rec = std::make_shared<ListenerRec>();
    rec->touch = std::move(fn);
    touchListeners_.push_back(rec);
    // The handle is made from the same record the list holds, so cancelling it is seen by the next
    // dispatch without searching the list.
    return Handle(rec);
}

Handle DisplayObject::addTapListener(TapListener fn) {
    auto rec = std::make_shared<ListenerRec>();
    rec->tap = std::move(fn);
    tapListeners_.push_back(rec);
    return Handle(rec);
}

void DisplayObject::removeTouchListeners() {
    for (auto& l : touchListeners_) l->cancelled = true;
    touchListeners_.clear();
}

bool DisplayObject::hasTouchListeners() const {
    // Cancelled records stay in the list until a dispatch sweeps them out, so a list that is not
    // empty proves nothing.
    return std::any_of(touchListeners_.begin(), touchListeners_.end(), [](auto& l) { return !l->cancelled; });
}

bool DisplayObject::hasTapListeners() const {
    return std::any_of(tapListeners_.begin(), tapListeners_.end(), [](auto& l) { return !l->cancelled; });
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
    // A listener may drop the last other reference to this object, and the loop still reads its
    // members afterwards.
    auto keep = weak_from_this().lock();
    const auto list = touchListeners_;  // a listener may add or remove listeners
    for (const auto& l : list) {
        // Checked before each call, since an earlier listener may have cancelled this one or
        // removed the object.
        if (l->cancelled || removed_) continue;
        auto fn = l->touch;  // the listener may cancel itself while running
        if (fn && fn(e)) return true;
    }
    // Reached only when no listener accepted; after an accepted touch, cancelled records wait for
    // a later dispatch.
    std::erase_if(touchListeners_, [](auto& l) { return l->cancelled; });
    return false;
}

bool DisplayObject::dispatchTap(const TapEvent& e) {
    auto keep = weak_from_this().lock();
    const auto list = tapListeners_;
    for (const auto& l : list) {
        if (l->cancelled || removed_) continue;
        auto fn = l->tap;
        if (fn && fn(e)) return true;
    }
    std::erase_if(tapListeners_, [](auto& l) { return l->cancelled; });
    return false;
}

// ---- sprites ----

const Sequence* Sprite::current() const {
    // Tries the remembered position before searching by name, since this is asked every frame. The
    // name is compared again because the public list may have been changed.
    if (seqHint_ < sequences.size() && sequences[seqHint_].name == seqName_) return &sequences[seqHint_];
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i].name == seqName_) {
            seqHint_ = i;
            return &sequences[i];
        }
    // An unknown name falls back to the first sequence, so null comes back only when there are
    // none.
    return sequences.empty() ? nullptr : &sequences.front();
}

void Sprite::setSequence(const std::string& name) {
    // The name is not checked here; sequence() returns it even when current() falls back to
    // another.
    seqName_ = name;
    frameIndex_ = 1;
    elapsed_ = 0;
    loopsDone_ = 0;
    playing_ = false;
}

void Sprite::play() {
    const Sequence* s = current();
    if (!s) return;
    // A finished sequence that holds its last frame starts over when played again.
    if (s->loopCount > 0 && loopsDone_ >= s->loopCount) {
        loopsDone_ = 0;
        frameIndex_ = 1;
        elapsed_ = 0;
    }
    playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::restart() {
    frameIndex_ = 1;
    elapsed_ = 0;
    loopsDone_ = 0;
    playing_ = true;
}

int Sprite::sheetFrame() const {
    const Sequence* s = current();
    if (!s || s->frames.empty()) return 1;
    // The sequences can be replaced by shorter ones at any time: index 5 in a sequence of 3 frames
    // then shows the third.
    const size_t i = static_cast<size_t>(std::clamp(frameIndex_, 1, static_cast<int>(s->frames.size())));
    return s->frames[i - 1];
}

void Sprite::advance(double ms) {
    const Sequence* s = current();
    if (!playing_ || !s || s->frames.empty()) return;
    const int n = static_cast<int>(s->frames.size());
    const double frameMs = s->time / n;
    // With no time per frame the loop below would use up nothing and could run forever.
    if (frameMs <= 0) return;
    elapsed_ += ms * timeScale;
    // One long step can cross several frames: at 250 ms each, 600 ms moves on two and carries 100
    // ms over to the next call.
    while (elapsed_ >= frameMs && playing_) {
        elapsed_ -= frameMs;
        if (frameIndex_ < n) {
            ++frameIndex_;
            continue;
        }
        ++loopsDone_;
        // With 3 frames and a loopCount of 2, the frames run 1 2 3 1 2 3 and stop there when the
        // second pass ends.
        if (s->loopCount > 0 && loopsDone_ >= s->loopCount) {
            playing_ = false;  // hold the last frame
            elapsed_ = 0;
        } else {
            frameIndex_ = 1;
        }
    }
}

// ---- factories ----

namespace {
template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> obj, Group* parent, double x, double y) {
    obj->x = x;
    obj->y = y;
    // Without a parent the returned pointer is the object's only owner.
    if (parent) parent->insert(obj);
    return obj;
}
}  // namespace

std::shared_ptr<Group> newGroup(Group* parent) { return place(std::make_shared<Group>(), parent, 0, 0); }

std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Rect>();
    r->width = w;
    r->height = h;
    return place(r, parent, x, y);
}

std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius) {
    auto r = newRect(parent, x, y, w, h);
    r->cornerRadius = radius;
    return r;
}

std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius) {
    auto c = std::make_shared<Circle>();
    c->radius = radius;
    // Copied once; changing the radius later does not update these.
    c->width = c->height = 2 * radius;
    return place(c, parent, x, y);
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double x, double y, double w, double h) {
    auto i = std::make_shared<Image>();
    i->path = path;
    // The path is held in two places, and changing one later leaves the other as it was.
    i->fill.image = path;
    i->width = w;
    i->height = h;
    return place(i, parent, x, y);
}

std::shared_ptr<Sprite> newSprite(Group* parent, const ImageSheet& sheet, std::vector<Sequence> sequences) {
    auto s = std::make_shared<Sprite>();
    s->sheet = sheet;
    // A sheet of 3 frames gets the sequence 1 2 3, which takes the default 1000 ms and loops
    // forever. With no frames on the sheet it still gets frame 1, so the sequence is not empty.
    if (sequences.empty()) {
        // No named sequence: one that runs through the whole sheet.
        Sequence all;
        all.name = "default";
        for (int i = 1; i <= sheet.numFrames; ++i) all.frames.push_back(i);
        if (all.frames.empty()) all.frames.push_back(1);
        sequences.push_back(std::move(all));
    }
    s->sequences = std::move(sequences);
    // Selects the first sequence but leaves it paused; the caller has to call play().
    s->setSequence(s->sequences.front().name);
    s->width = sheet.frameWidth;
    s->height = sheet.frameHeight;
    return place(s, parent, 0, 0);
}

namespace {
// Shared by both text kinds so that each factory returns its own type.
template <class T>
std::shared_ptr<T> makeText(Group* parent, const std::string& text, double x, double y, double fontSize, bool bold,
                            double wrapWidth, Align align) {
    auto t = std::make_shared<T>();
    t->fontSize = fontSize;
    t->bold = bold;
    t->wrapWidth = wrapWidth;
    t->align = align;
    t->setText(text);
    return place(t, parent, x, y);
}
}  // namespace

std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, double fontSize, bool bold,
                              double wrapWidth, Align align) {
    return makeText<Text>(parent, text, x, y, fontSize, bold, wrapWidth, align);
}

std::shared_ptr<EmbossedText> newEmbossedText(Group* parent, const std::string& text, double x, double y,
                                              double fontSize, bool bold, double wrapWidth, Align align) {
    return makeText<EmbossedText>(parent, text, x, y, fontSize, bold, wrapWidth, align);
}

}  // namespace eng
