#pragma once
// The display tree: groups and drawable objects in canvas points.
// Objects are shared; a removed object is detached and flagged, and everything that refers to it
// (tweens, timers, touch focus, bodies) holds a weak or shared reference and checks removed().
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace eng {

class Group;
struct TextLayout;
struct TouchEvent;
struct TapEvent;

enum class Kind { Group, Rect, Circle, Image, Sprite, Text, EmbossedText, ParticleEffect, Custom };
const char* kindName(Kind k);

// How a shape's inside is painted.
struct Paint {
    enum class Type { None, Solid, Image };
    Type type = Type::Solid;
    Color color{1, 1, 1, 1};
    std::string image;     // for Type::Image, a path relative to the assets dir ("images/fill1.png")
    bool repeat = false;   // tile the image instead of stretching it
    double scaleX = 1, scaleY = 1;  // image fill scale relative to the shape size (0.4 = tiles of 0.4 × size)
};

// Per-object colour effects.
struct FillEffect {
    double brightness = 0;  // -1 black silhouette, -0.5 dimmed, 0 unchanged, up to +1 white
    double hue = 0;         // hue shift in degrees
};

using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
    // First, beside the transform: what every walk of the tree reads of every object, in the
    // cache line it reads anyway.
    Kind kind_;
    bool removed_ = false;
    Group* parent_ = nullptr;
    // Where the parent appended us; right until an earlier sibling goes, and checked before use.
    size_t slot_ = 0;

public:
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }

    std::string name;  // the name the game's code uses for it, shown in dumps
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;  // negative mirrors
    double rotation = 0;            // degrees, clockwise on screen (y down)
    double alpha = 1;               // multiplied down the tree
    bool isVisible = true;
    double anchorX = 0.5, anchorY = 0.5;  // 0..1 of the object's own size; groups ignore anchors
    double width = 0, height = 0;         // nominal size in points (rect, image, sprite frame, text box)

    Paint fill;
    Color strokeColor{0, 0, 0, 0};
    double strokeWidth = 0;
    FillEffect effect;

    // Tree.
    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    void removeSelf();  // detaches from the parent and flags this object and its subtree removed
    void toFront();
    void toBack();

    // Transforms. local = this object's own coordinates (origin at its x, y; anchor applied by shapes).
    Affine localTransform() const;     // parent coordinates <- own coordinates
    Affine contentTransform() const;   // canvas <- own coordinates
    Point localToContent(double px, double py) const { return contentTransform().apply({px, py}); }
    Point contentToLocal(double cx, double cy) const { return contentTransform().inverse().apply({cx, cy}); }
    double effectiveAlpha() const;     // alpha multiplied by every ancestor's
    bool visibleInTree() const;        // visible and in a visible chain up to the root

    // Bounds of the drawn area in own coordinates (after anchoring): left, top, width, height.
    virtual void localBounds(double& l, double& t, double& w, double& h) const;
    virtual bool hitLocal(double lx, double ly) const;  // point in own coordinates inside the object

    // Input: listeners run topmost object first; a listener returning false passes the touch on.
    Handle addTouchListener(TouchListener fn);
    Handle addTapListener(TapListener fn);
    void removeTouchListeners();
    bool hasTouchListeners() const;
    bool hasTapListeners() const;
    bool dispatchTouch(const TouchEvent& e);  // runs listeners in registration order until one accepts
    bool dispatchTap(const TapEvent& e);

    // Free per-object data the game may attach (read back in dumps as "fields").
    std::map<std::string, double> fields;

protected:
    // Only the kinds' own classes set the tag, so it always tells the true type (see asGroup).
    explicit DisplayObject(Kind k) : kind_(k) {}
    friend class Group;
    virtual void markRemoved();

private:
    void moveInParent(bool toTop);  // to the top or the bottom of the parent's drawing order
    struct ListenerRec : Cancellable {
        TouchListener touch;
        TapListener tap;
    };
    std::vector<std::shared_ptr<ListenerRec>> touchListeners_, tapListeners_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
public:
    Group() : DisplayObject(Kind::Group) {}
    ~Group() override;
    void insert(const ObjectPtr& child);               // on top
    void insert(size_t index, const ObjectPtr& child); // at a drawing position (0 = bottom)
    void remove(const ObjectPtr& child);
    size_t numChildren() const { return children().size(); }
    const std::vector<ObjectPtr>& children() const {
        if (holes_) closeHoles();
        return children_;
    }
    ObjectPtr child(size_t i) const { return i < numChildren() ? children_[i] : nullptr; }
    void localBounds(double& l, double& t, double& w, double& h) const override;  // union of children
    bool hitLocal(double lx, double ly) const override;  // any visible child hit

    // Drawn as one picture of its children, made again only when they change, for layers that
    // stay still while the rest of a scene moves. Children are hit-tested and moved as usual.
    bool composed = false;

protected:
    explicit Group(Kind k) : DisplayObject(k) {}  // for group-like objects (emitters)
    void markRemoved() override;
    // Detaches and flags removed every child `retire` picks, in one pass over the children; once
    // `most` are gone the rest are kept without asking.
    void removeChildrenWhere(const std::function<bool(const DisplayObject&)>& retire,
                             size_t most = static_cast<size_t>(-1));

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    void append(ObjectPtr child);
    void closeHoles() const;
    // A detached child leaves an empty slot that the next look at the children closes, so many
    // removals in one frame (a burst of sparks landing) cost one pass rather than one shift each.
    mutable std::vector<ObjectPtr> children_;
    mutable size_t holes_ = 0;
};

// The object as a group when its kind is one (groups and particle effects), by the tag: no dynamic_cast
// per object per frame.
inline bool isGroupKind(Kind k) { return k == Kind::Group || k == Kind::ParticleEffect; }
inline Group* asGroup(DisplayObject& o) { return isGroupKind(o.kind()) ? static_cast<Group*>(&o) : nullptr; }
inline const Group* asGroup(const DisplayObject& o) {
    return isGroupKind(o.kind()) ? static_cast<const Group*>(&o) : nullptr;
}

class Rect : public DisplayObject {
public:
    Rect() : DisplayObject(Kind::Rect) {}
    double cornerRadius = 0;  // > 0 draws a rounded rectangle
};

class Circle : public DisplayObject {
public:
    Circle() : DisplayObject(Kind::Circle) {}
    double radius = 0;
    void localBounds(double& l, double& t, double& w, double& h) const override;
    bool hitLocal(double lx, double ly) const override;
};

// An image drawn at the size given (width, height), whatever the file's pixels.
class Image : public DisplayObject {
public:
    Image() : DisplayObject(Kind::Image) { fill.type = Paint::Type::Image; }
    std::string path;
};

// A sheet of equal frames, row by row from the top left, numbered from 1.
struct ImageSheet {
    std::string path;
    int frameWidth = 0, frameHeight = 0, numFrames = 0;
};

struct Sequence {
    std::string name;
    std::vector<int> frames;  // frame numbers on the sheet, from 1
    double time = 1000;       // ms for the whole sequence
    int loopCount = 0;        // 0 loops forever; n plays n times then holds the last frame
};

class Sprite : public DisplayObject {
public:
    Sprite() : DisplayObject(Kind::Sprite) {}
    ImageSheet sheet;
    std::vector<Sequence> sequences;
    double timeScale = 1;

    void setSequence(const std::string& name);  // switches and rewinds to its first frame, paused
    void play();                                // plays the current sequence from where it stands
    void pause();
    void restart();                              // first frame of the current sequence, playing
    const std::string& sequence() const { return seqName_; }
    int frameIndex() const { return frameIndex_; }  // 1-based index into the sequence's frames
    int sheetFrame() const;                          // frame number on the sheet
    bool isPlaying() const { return playing_; }
    void advance(double ms);  // the runtime drives this each frame with the virtual clock

private:
    const Sequence* current() const;
    std::string seqName_;
    mutable size_t seqHint_ = 0;  // where `current` last found seqName_; checked, as sequences may change
    int frameIndex_ = 1;
    double elapsed_ = 0;
    int loopsDone_ = 0;
    bool playing_ = false;
};

enum class Align { Left, Center, Right };

class Text : public DisplayObject {
public:
    Text() : Text(Kind::Text) {}
    void setText(const std::string& t);
    const std::string& text() const { return text_; }
    double fontSize = 14;
    bool bold = false;
    double wrapWidth = 0;  // 0: one line per '\n'; > 0: word wrap to this width (see line_breaks.h)
    // Wrapped text with a minFontSize shrinks, down to it, until no word is split and, with a
    // fitHeight, its lines stay within that height. fontSize stays the size asked for.
    double minFontSize = 0;
    double fitHeight = 0;
    // Points at either side of a wrapped text's box that its letters keep clear of (a margin, or
    // room for what lies over the box there); the lines wrap to what is left between them.
    double padLeft = 0, padRight = 0;
    Align align = Align::Left;
    // The lines as drawn, at the fitted size (valid until the next layout, see text.h).
    const TextLayout& layout() const;
    // Size of the laid-out text in points (measured with the game's fonts, see text.h).
    double measuredWidth() const;
    double measuredHeight() const;
    void localBounds(double& l, double& t, double& w, double& h) const override;

protected:
    explicit Text(Kind k) : DisplayObject(k) { fill.color = {1, 1, 1, 1}; }

private:
    std::string text_;  // UTF-8
};

class EmbossedText : public Text {
public:
    EmbossedText() : Text(Kind::EmbossedText) {}
    Color highlight{1, 1, 1, 1};
    double highlightAlpha = 1;
    Color shadow{0, 0, 0, 1};
    double shadowAlpha = 1;
    // A rim all round the letters, outlineWidth points wide, for text over bright or busy ground.
    Color outline{0, 0, 0, 1};
    double outlineAlpha = 0;
    double outlineWidth = 1;
};

// Factories: create, insert into parent (when given) and set position.
std::shared_ptr<Group> newGroup(Group* parent = nullptr);
std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h);
std::shared_ptr<Rect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius);
std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius);
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double x, double y, double w, double h);
std::shared_ptr<Sprite> newSprite(Group* parent, const ImageSheet& sheet, std::vector<Sequence> sequences);
std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, double fontSize,
                              bool bold = false, double wrapWidth = 0, Align align = Align::Center);
std::shared_ptr<EmbossedText> newEmbossedText(Group* parent, const std::string& text, double x, double y,
                                              double fontSize, bool bold = false, double wrapWidth = 0,
                                              Align align = Align::Center);

}  // namespace eng
