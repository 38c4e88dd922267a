// Helpers of the byte-for-byte master tests: whole files read and written
// as bytes, the bundled examples they run, the fixed moment of their runs,
// and the level lines of their settings answers.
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
// A settings line of `count` levels, all `level`: "1,1,1,1,1".
std::string LevelLine(std::size_t count, int level);

}  // namespace l8
