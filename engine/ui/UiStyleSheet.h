#pragma once

#include "engine/ui/UiStyleDeclarations.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelbay {

class UiElement;

// A style sheet: rules of a selector and a block of declarations. File format (JSON):
//
//   { "rules": [
//       { "selector": ".panel", "style": { "background-color": "#FFF6E0", "padding": 24 } },
//       { "selector": "button.primary, #PlayButton", "style": { "width": "50%" } } ] }
//
// A selector is a comma-separated list of compound selectors; a compound selector is an
// optional element type (element, label, image, button) followed by any number of ".class"
// and "#name" parts, all of which must match. There are no descendant selectors: a rule
// depends only on the element itself, so a class change restyles one element.
//
// Cascade, from weakest to strongest: UiStyle defaults, then matching rules ordered by
// specificity (name parts, then class parts, then the type, counted as in CSS: a type rule <
// a class rule < ".a.b" < a name rule), ties going to the later rule (later sheet of the
// layout, later rule in the sheet), and last the element's inline style set by code or by
// the layout file. Nothing is inherited from the parent.
class UiStyleSheet {
public:
    struct Selector {
        std::string type; // empty: any type
        std::string name; // empty: any name
        std::vector<std::string> classes;
        int specificity = 0;

        bool Matches(const UiElement& element) const;
    };
    struct Rule {
        Selector selector;
        UiStyleDeclarations declarations;
    };

    UiStyleSheet() = default;
    explicit UiStyleSheet(std::string sourceName_) : sourceName(std::move(sourceName_)) {}

    // Throw UiLoadError naming the source and the rule ("menu.style.json: rule \".panel\"
    // (rules[2]): unknown property \"colour\"").
    static UiStyleSheet Parse(std::string_view text, const std::string& sourceName);
    static UiStyleSheet LoadFile(const std::filesystem::path& file);
    // Parses "type.class#name" lists; throws UiLoadError with the detail on a bad selector.
    static std::vector<Selector> ParseSelectors(std::string_view text);

    // For sheets built in code; throws UiLoadError on a bad selector.
    void AddRule(std::string_view selectors, UiStyleDeclarations declarations);

    const std::vector<Rule>& Rules() const { return rules; }
    const std::string& SourceName() const { return sourceName; }

private:
    std::string sourceName;
    std::vector<Rule> rules;
};

} // namespace reelbay
