#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/UiBoxLayout.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiStyleSheet.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class StringTable;
class UiLabel;

// A designer-made UI: an element tree with its style sheets, laid out for a root size, with
// style transitions over real time and pointer clicks.
//
// Layout file (JSON):
//
//   { "styleSheets": ["common.style.json", "menu.style.json"],   // next to the layout file
//     "root": {
//       "type": "element",             // element (default), label, image or button
//       "name": "MainMenu",            // optional; what Q finds
//       "classes": ["screen", "dim"],  // optional style classes
//       "text": "7",                   // labels only: a text that is no word (a count)
//       "textKey": "map.play",         // labels only: the key of the text in the string
//                                      // tables (see StringTable, ApplyTexts)
//       "style": { "display": "none" },// optional inline style (UiStyleDeclarations::Parse)
//       "blocksPointer": true,         // optional, see UiElement::SetBlocksPointer
//       "children": [ { ... }, ... ] } }
//
// Loading throws UiLoadError, a one-line message naming the file and the place
// ("menu.layout.json:7:3: ..." for broken JSON, "menu.layout.json: element \"Play\": ..."
// for a bad element, the sheet's own name for a bad rule); nothing else escapes.
//
// Coordinates: boxes are layout pixels with the origin at the top-left of the root and y
// down; the game's root is the portrait design size 720 x 1280. The engine's screen points
// are bottom-left with y up: HandlePointer converts them (see ScreenToLayout).
//
// Transitions: when a class, name or inline change gives a property a new value and the new
// style has a transition with a duration for it, the value on screen runs from where it is
// now to the new value over the full duration, after the delay, along the timing curve.
// A new value that arrives while the property is still transitioning re-aims it: from the
// value on screen (no jump back) toward the new one over the full duration, moving on at
// once; only what is left of the first delay still applies, and the held first frame (below)
// is not repeated. So a property given a new value every frame (a bar's fill) follows it,
// about one duration behind with a linear or ease curve (further with a slow-starting curve
// such as ease-in, which begins again each frame), and removing a class halfway turns the
// animation round from where it is. Lengths animate between px and % freely, not to or from
// auto. Values jump instead when the element or an ancestor is not displayed after the
// change, and when an element takes its first style.
//
// Each frame the engine calls, in this order:
//   1. HandlePointer(...) once, after input is sampled and before the components update;
//      click callbacks run inside it.
//   2. (components update; they change classes, inline styles and texts freely)
//   3. Advance(realDeltaSeconds) once, before drawing: running transitions move on by the
//      real frame time, and changes made since the last call start their transitions, which
//      therefore show their start value in the frame of the change.
// Reads in between always see the current styles and boxes (see UiElement).
class UiLayout {
public:
    static constexpr Vec2 kDesignSize{720.0f, 1280.0f};

    explicit UiLayout(std::unique_ptr<UiElement> root_, Vec2 rootSize_ = kDesignSize);
    ~UiLayout();
    UiLayout(const UiLayout&) = delete;
    UiLayout& operator=(const UiLayout&) = delete;

    // Throw UiLoadError (see above). Style sheet names are relative to `sheetFolder`, which
    // for LoadFile is the layout file's folder.
    static std::unique_ptr<UiLayout> LoadFile(const std::filesystem::path& file);
    static std::unique_ptr<UiLayout> Parse(std::string_view text, const std::string& sourceName,
                                           const std::filesystem::path& sheetFolder);

    UiElement& Root() { return *root; }
    const UiElement& Root() const { return *root; }
    // The first descendant of the root with that name (see UiElement::Q).
    UiElement* Q(std::string_view name) const { return root->Q(name); }
    template <typename T>
    T* Q(std::string_view name) const {
        return root->Q<T>(name);
    }

    void AddStyleSheet(UiStyleSheet sheet);
    const std::vector<UiStyleSheet>& StyleSheets() const { return sheets; }

    void SetRootSize(Vec2 size);
    Vec2 RootSize() const { return rootSize; }
    // Layout pixels the root's box keeps clear along each edge of the root size: a phone's
    // safe area. Layout points still count from the top-left of the whole root size.
    void SetRootInsets(const UiEdges& insets);
    // The size of the engine's screen in its own pixels, when it differs from the root size
    // (by default the two are the same: screen pixels are design pixels).
    void SetScreenSize(Vec2 size);
    void SetTextMeasurer(UiTextMeasurer measurer);
    // Every label with a text key shows that key's text in `texts`, displayed or not.
    void ApplyTexts(const StringTable& texts);
    // Calls `visit` for every label under `element` (itself included) that has a text key.
    static void ForEachKeyedLabel(UiElement& element, const std::function<void(UiLabel&)>& visit);

    // Brings styles, boxes and visual rects up to date without advancing time.
    void Refresh();
    // Moves running transitions on by `realDeltaSeconds` (negative counts as 0), then
    // refreshes. Transitions count real time, so they run while the game is paused.
    void Advance(float realDeltaSeconds);
    bool IsAnimating() const { return animating; }

    // The primary pointer of this frame, in engine screen pixels (bottom-left, y up). A click
    // fires on the element picked at the press when the release picks the same element: the
    // topmost displayed clickable element under the pointer, children above their parent and
    // later siblings above earlier ones. A press and a release in the same frame count as a
    // press followed by a release. Hidden elements are never picked.
    void HandlePointer(bool pressedThisFrame, bool releasedThisFrame, float screenX, float screenY);
    // True when the pointer of the last HandlePointer is over a displayed element that
    // blocks the pointer (UiElement::BlocksPointer).
    bool IsPointerOverUi() const { return pointerOverUi; }
    // True when the latest press began over such an element; it holds through the release
    // frame, so the game can tell that a tap went to the UI and not to the sea.
    bool IsPressOnUi() const { return pressOnUi; }

    // Screen point (bottom-left, y up, screen pixels) to layout point (top-left, y down).
    Vec2 ScreenToLayout(Vec2 screenPoint) const;
    // The same for a screen whose pixels are layout pixels: only y flips.
    static Vec2 ScreenToLayout(Vec2 screenPoint, float screenHeight);
    // The topmost displayed element that blocks the pointer at a layout point (a press there
    // goes to the UI), or nullptr.
    UiElement* PickBlocking(Vec2 layoutPoint);
    // The topmost displayed clickable element at a layout point, or nullptr: a clickable
    // element under a blocking one (a modal backdrop) is out of reach.
    UiElement* PickClickable(Vec2 layoutPoint);

private:
    friend class UiElement;

    void Update(float dt, bool advancing);
    void RestyleTree(UiElement& element, bool ancestorsDisplayed);
    void Restyle(UiElement& element, bool ancestorsDisplayed);
    void StepTree(UiElement& element, float dt);
    void UpdateVisuals(UiElement& element, Vec2 parentScale, Vec2 parentOffset, float parentOpacity);
    // Takes the scale, offset and opacity an element's parent hands down to the ones it hands
    // down to its children.
    static void HandDown(const UiElement& element, Vec2& scale, Vec2& offset, float& opacity);
    // What an element's own change moves. A box change re-lays the children of the nearest
    // ancestor whose box does not follow its content (sized in px, or the root); any change
    // redraws the visual rects of that part of the tree.
    void NoteChange(UiElement& element, unsigned changes);
    void RelayOutParts();
    void UpdateVisualsOf(UiElement& element);
    template <typename Predicate>
    UiElement* Pick(UiElement& element, Vec2 point, const Predicate& predicate);
    void Forget(const UiElement& subtree);

    std::unique_ptr<UiElement> root;
    std::vector<UiStyleSheet> sheets;
    Vec2 rootSize;
    UiEdges rootInsets;
    Vec2 screenSize;
    bool screenSizeSet = false;
    UiTextMeasurer measurer;

    bool styleDirty = true;
    bool layoutDirty = true;             // the whole tree
    bool visualDirty = true;             // the whole tree
    std::vector<UiElement*> relayOut;    // parts whose children are laid out again
    std::vector<UiElement*> revisualise; // parts whose visual rects are brought up to date
    bool animating = false;
    bool updating = false;
    unsigned frame = 0; // Advance calls so far

    UiElement* pressTarget = nullptr;
    bool pointerOverUi = false;
    bool pressOnUi = false;
};

} // namespace reelbay
