#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelbay {

// A scripted run, one event a line:
//     FRAME press X Y      FRAME move X Y      FRAME release X Y
//     FRAME key NAME       FRAME level N       FRAME call OPERATION
// X and Y are pixels of the screen (720 x 1280, or a taller phone's with --screen) with the
// origin at the top-left, as on a screenshot. Blank lines and lines starting with '#' are ignored. Events of
// one frame run in file order: pointer and key events before that frame is stepped, level starts and calls at
// the end of it (frame 1 is the one in which the scene starts).
struct ScriptEvent {
    enum class Kind { Press, Move, Release, Key, Level, Call };
    uint64_t frame = 0;
    Kind kind = Kind::Press;
    float x = 0;
    float y = 0;
    int level = 0;
    std::string name; // key name or operation
};

struct InputScript {
    std::vector<ScriptEvent> events; // sorted by frame, file order within a frame

    // Returns the script, or nullopt with `error` set to one line naming the file, the line
    // and what is wrong. Level starts must name a level from 1 to `highestLevel`.
    static std::optional<InputScript> Parse(const std::string& text, const std::string& sourceName,
                                            int highestLevel, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, int highestLevel,
                                           std::string& error);

    // Puts a start of `level` in the first frame, before the script's own events (--level).
    void StartLevelFirst(int level);
};

} // namespace reelbay
