// Helpers of the byte-for-byte master tests: whole files read and written
// as bytes, their one comparison, the bundled examples they run, the fixed
// moment of their runs, and the level lines of their settings answers.
#pragma once

#include <filesystem>
#include <string>

namespace l8 {

// The run date and time every master run is made with.
inline constexpr const char* kMasterEpoch = "SOURCE_DATE_EPOCH=814457100";
// The bundled examples, by base name.
inline constexpr const char* kMasterExamples[] = {"SPLD7", "PEELST", "RESIST", "FILLWT",
                                                  "WELDSP"};

// The bytes of the file at `path`; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);
// Writes `bytes` as the whole file at `path`.
void PutFileBytes(const std::filesystem::path& path, const std::string& bytes);
// Expects `actual` to hold the bytes of `expected`. When they differ it
// fails once, naming `what` and the first line and column (counting from 1,
// lines ended by LF) where they part, with both versions of that line:
// blanks shown as '~', a CR as "\r", a line past the end of a text as
// "(no line)".
void ExpectSameBytes(const std::string& expected, const std::string& actual,
                     const std::string& what);
// A settings line of `count` levels, all `level`: "1,1,1,1,1".
std::string LevelLine(std::size_t count, int level);

}  // namespace l8
