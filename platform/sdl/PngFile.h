#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace reelbay {

// Writes the surface as a PNG file. False, with "cannot write <file>: <why>" in `error`, when
// any part of it cannot be written: a full disk or a device like /dev/full fails only when
// the file is closed, which is checked too.
bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

} // namespace reelbay
