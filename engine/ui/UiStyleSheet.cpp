/*
 * Turns style sheet JSON into a flat list of rules, each holding one compound selector and its own
 * copy of the declarations, and tests selectors against elements. LoadFile reads the text for
 * Parse, which checks the document's shape and gives each rule to AddRule, where the selector list
 * is split and parsed piece by piece. Rules stay in the order they were added, which the cascade
 * needs to settle ties. JSON read errors are rethrown as UiLoadError, so callers handle one type.
 */
#include "engine/ui/UiStyleSheet.h"

#include "engine/base/JsonField.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLoadError.h"

#include <algorithm>

namespace reelbay {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Reads an optional type, then parts that each start with a mark, moving i forward through the
// text. A type can stand only at the front: "button.primary" gives type button, one class and
// specificity 101.
UiStyleSheet::Selector ParseCompound(std::string_view text) {
    auto fail = [&](std::string_view why) -> UiLoadError {
        return UiLoadError("bad selector \"" + std::string(text) + "\": " + std::string(why));
    };
    UiStyleSheet::Selector selector;
    std::size_t i = 0;
    auto word = [&] {
        std::size_t start = i;
        while (i < text.size() && IsNameChar(text[i]))
            ++i;
        return std::string(text.substr(start, i - start));
    };
    if (text.empty())
        throw fail("empty");
    if (IsNameChar(text[0])) {
        selector.type = word();
        if (!UiElementTypeFromName(selector.type))
            throw fail("unknown element type \"" + selector.type + "\"");
    }
    while (i < text.size()) {
        char mark = text[i++];
        std::string part = word();
        // word() stops at the first character that cannot be in a name, so a space or ">" turns up
        // here as the mark and is refused, as is a "." with nothing after it.
        if ((mark != '.' && mark != '#') || part.empty())
            throw fail("expected .class or #name parts (no spaces or combinators)");
        if (mark == '.') {
            selector.classes.push_back(part);
        } else {
            // Repeating the same name is harmless, but no element could match two different ones.
            if (!selector.name.empty() && selector.name != part)
                throw fail("two different names");
            selector.name = part;
        }
    }
    // ".a.b" scores 200 and "#PlayButton" 10000. A class written twice counts twice.
    selector.specificity = (selector.name.empty() ? 0 : 10000) +
                           100 * static_cast<int>(selector.classes.size()) + (selector.type.empty() ? 0 : 1);
    return selector;
}

} // namespace

bool UiStyleSheet::Selector::Matches(const UiElement& element) const {
    if (!name.empty() && element.Name() != name)
        return false;
    if (!type.empty() && UiElementTypeName(element.Type()) != type)
        return false;
    // With no classes listed, all_of is true, so the name and type checks alone decide.
    return std::all_of(classes.begin(), classes.end(),
                       [&](const auto& c) { return element.ClassListContains(c); });
}

std::vector<UiStyleSheet::Selector> UiStyleSheet::ParseSelectors(std::string_view text) {
    std::vector<Selector> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // Without a further comma the length is npos, so substr runs to the end. An empty piece,
        // as in ".a,,.b" or after a trailing comma, still reaches ParseCompound and throws.
        out.push_back(
            ParseCompound(Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start))));
        if (comma == std::string_view::npos)
            return out;
        start = comma + 1;
    }
}

void UiStyleSheet::AddRule(std::string_view selectors, UiStyleDeclarations declarations) {
    // The whole list is parsed before the first push, so a bad selector adds none of its rules.
    for (Selector& selector : ParseSelectors(selectors))
        rules.push_back({std::move(selector), declarations});
}

UiStyleSheet UiStyleSheet::Parse(std::string_view text, const std::string& sourceName) {
    nlohmann::json doc;
    try {
        doc = JsonField::Parse(text, sourceName);
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
    auto fail = [&](const std::string& why) { return UiLoadError(sourceName + ": " + why); };
    if (!doc.is_object())
        throw fail("a style sheet must be an object with \"rules\"");
    for (const auto& [key, value] : doc.items())
        if (key != "rules")
            throw fail("unknown field \"" + key + "\" (a style sheet has only \"rules\")");
    auto rulesField = doc.find("rules");
    if (rulesField == doc.end() || !rulesField->is_array())
        throw fail("\"rules\" must be a list of {\"selector\", \"style\"} objects");

    UiStyleSheet sheet(sourceName);
    for (std::size_t i = 0; i < rulesField->size(); ++i) {
        const nlohmann::json& rule = (*rulesField)[i];
        std::string place = "rules[" + std::to_string(i) + "]";
        // The end() stands in when the rule is no object; the next check tests is_object first and
        // so never reads it.
        auto selector = rule.is_object() ? rule.find("selector") : rule.end();
        if (!rule.is_object() || selector == rule.end() || !selector->is_string())
            throw fail(place + ": a rule needs a \"selector\" string and a \"style\" object");
        place = "rule \"" + selector->get<std::string>() + "\" (" + place + ")";
        // Errors thrown inside carry only the problem; the catch puts the source and place in
        // front.
        try {
            for (const auto& [key, value] : rule.items())
                if (key != "selector" && key != "style")
                    throw UiLoadError("unknown field \"" + key +
                                      "\" (a rule has \"selector\" and \"style\")");
            auto style = rule.find("style");
            if (style == rule.end())
                throw UiLoadError("missing \"style\"");
            sheet.AddRule(selector->get_ref<const std::string&>(), UiStyleDeclarations::Parse(*style));
        } catch (const UiLoadError& e) {
            throw fail(place + ": " + e.what());
        }
    }
    return sheet;
}

UiStyleSheet UiStyleSheet::LoadFile(const std::filesystem::path& file) {
    try {
        return Parse(JsonField::ReadFile(file), file.string());
    } catch (const JsonReadError& e) {
        throw UiLoadError(e.what());
    }
}

} // namespace reelbay
