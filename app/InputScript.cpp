/*
 * Turns the text of an input script into a list of events in frame order. Load reads the file and
 * hands its text to Parse, which takes it a line at a time and gives up at the first bad one, so a
 * script comes back whole or not at all. StartLevelFirst can then put a level start in front of
 * the events.
 */
#include "app/InputScript.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Input.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace reelbay {

namespace {
// Parse looks up the second word of a line here. A kind added to this table needs its own case in
// Parse's switch too, or its arguments are refused as unexpected.
const std::map<std::string, ScriptEvent::Kind> kKinds = {
    {"press", ScriptEvent::Kind::Press},     {"move", ScriptEvent::Kind::Move},
    {"release", ScriptEvent::Kind::Release}, {"key", ScriptEvent::Kind::Key},
    {"level", ScriptEvent::Kind::Level},     {"call", ScriptEvent::Kind::Call},
};
} // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& sourceName,
                                              int highestLevel, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Holds `line` and `lineNumber` by reference, so the message names the line in hand at the
    // time of the call.
    auto fail = [&](const std::string& what) {
        error = sourceName + ":" + std::to_string(lineNumber) + ": " + what + " in " + Log::Quote(line);
        return std::nullopt;
    };
    // Some editors start a file with a byte order mark. It is invisible in a quoted line, so
    // it gets a message of its own.
    if (text.starts_with("\xEF\xBB\xBF")) {
        error = sourceName + ":1: starts with a UTF-8 byte order mark (bytes EF BB BF); save the script "
                             "as plain text without it";
        return std::nullopt;
    }
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline cuts at the line feed, so a file with Windows line ends leaves a carriage return
        // that would show up in the quoted line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first[0] == '#')
            continue;
        ScriptEvent e;
        try {
            size_t used = 0;
            // stoll stops at the first character it cannot use: "12x" gives 12 with `used` 2 of 3,
            // which the size check refuses. Words and numbers too large throw and land in the
            // catch.
            long long frame = std::stoll(first, &used);
            if (used != first.size() || frame < 1)
                return fail("the frame must be a whole number from 1");
            e.frame = static_cast<uint64_t>(frame);
        } catch (const std::exception&) {
            return fail("the frame must be a whole number from 1");
        }
        std::string kind;
        if (!(in >> kind) || !kKinds.count(kind))
            return fail("expected press, move, release, key, level or call after the frame");
        e.kind = kKinds.at(kind);
        switch (e.kind) {
        case ScriptEvent::Kind::Press:
        case ScriptEvent::Kind::Move:
        case ScriptEvent::Kind::Release:
            if (!(in >> e.x >> e.y) || e.x < 0 || e.y < 0 || e.x > 720 || e.y > 1680)
                return fail("expected X Y inside the screen, 720 across and at most 1680 high");
            break;
        case ScriptEvent::Kind::Key:
            if (!(in >> e.name) || !KeyFromName(e.name))
                return fail("unknown key name");
            break;
        case ScriptEvent::Kind::Level:
            if (!(in >> e.level) || e.level < 1 || e.level > highestLevel)
                return fail("expected a level from 1 to " + std::to_string(highestLevel));
            break;
        case ScriptEvent::Kind::Call:
            if (!(in >> e.name))
                return fail("expected an operation name");
            break;
        }
        // Reading a number stops early too: "level 2.5" takes the 2 and leaves ".5" to be refused
        // here, as is a '#' remark after the arguments.
        std::string extra;
        if (in >> extra)
            return fail("unexpected " + Log::Quote(extra, 20));
        script.events.push_back(e);
    }
    // A plain sort could swap two events of one frame, such as a press and a release.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::StartLevelFirst(int level) {
    ScriptEvent start;
    start.frame = 1;
    start.kind = ScriptEvent::Kind::Level;
    start.level = level;
    // Frame 1 is the lowest Parse accepts, so an event put at the front keeps the list sorted.
    events.insert(events.begin(), start);
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, int highestLevel,
                                             std::string& error) {
    // A folder or a FIFO is not a script, and an empty name is not a file: all refused.
    PlayerFileText read = ReadPlayerFile(file);
    if (read.status != PlayerFileText::Status::Read) {
        error = "cannot read the input script " + Log::Quote(file.string()) + ": " +
                (read.status == PlayerFileText::Status::Missing ? "no such file" : read.problem);
        return std::nullopt;
    }
    return Parse(read.text, file.string(), highestLevel, error);
}

} // namespace reelbay
