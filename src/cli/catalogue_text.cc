// The catalogue for people: aligned columns of plain text, LF line ends.
#include "cli/catalogue_text.h"

#include <string>

namespace l8 {
namespace {

// `text` right-aligned in `width` characters (never cut).
std::string Right(const std::string& text, std::size_t width) {
  // The size is compared first because the subtraction is unsigned: a text longer than `width`
  // would wrap round to a huge count of blanks.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The counterpart for left-aligned columns; a text that is too long stays whole and pushes the
// rest of its line to the right.
std::string Left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The level counts of the columns, grouped as they come: "1 x 2, 7 x 3
// levels" for the L18.
std::string LevelGroups(const OrthogonalArray& array) {
  std::string text;
  // The step is missing on purpose: `c` jumps to the end of its group, which is at least one
  // further on, so the loop ends. Only neighbours are merged: levels 2,3,3 give "1 x 2, 2 x 3",
  // but 2,3,2 give three groups.
  for (std::size_t c = 0; c < array.levels.size();) {
    std::size_t end = c;
    while (end < array.levels.size() && array.levels[end] == array.levels[c]) ++end;
    if (!text.empty()) text += ", ";
    text += std::to_string(end - c) + " x " + std::to_string(array.levels[c]);
    c = end;
  }
  return text + " levels";
}

// Runs and columns count from 1, as they are printed. The heading "  run" is 5 characters wide,
// like the run numbers under it, and each column takes 3, so the two widths must change together.
std::string RowsText(const OrthogonalArray& array) {
  std::string text = "  run";
  for (int c = 1; c <= array.Columns(); ++c) text += Right(std::to_string(c), 3);
  text += "\n";
  for (int r = 1; r <= array.Runs(); ++r) {
    text += Right(std::to_string(r), 5);
    for (int c = 1; c <= array.Columns(); ++c) text += Right(std::to_string(array.Level(r, c)), 3);
    text += "\n";
  }
  return text;
}

// Column numbers joined by commas without blanks, such as "6,7", or "none" for an empty list.
std::string CarriedByText(const std::vector<int>& columns) {
  if (columns.empty()) return "none";
  std::string text;
  for (int c : columns) text += (text.empty() ? "" : ",") + std::to_string(c);
  return text;
}

std::string InteractionsText(const std::vector<ColumnInteraction>& interactions) {
  std::string text;
  for (const ColumnInteraction& pair : interactions) {
    // Takes 4 + 3 + 4 = 11 characters, the width of "  columns  " in the heading that ArrayText
    // writes; the 12 after it match "carried by  ".
    const std::string columns =
        Right(std::to_string(pair.first), 4) + " x " + Left(std::to_string(pair.second), 4);
    text += columns + Left(CarriedByText(pair.carried_by), 12) +
            (pair.clean ? "clean" : "not clean") + "\n";
  }
  return text;
}

}  // namespace

std::string CatalogueText(const std::vector<CatalogueEntry>& entries) {
  std::string text =
      "Orthogonal arrays ('l8static arrays NAME' shows one with its interaction table;\n"
      "--json gives them as JSON)\n"
      "\n"
      "  array  runs  columns                    free dof\n";
  for (const CatalogueEntry& entry : entries) {
    const OrthogonalArray& array = *entry.array;
    // These widths repeat the heading's: 2 + 5 for the name, 6 for the runs, 2 blanks, 25 for the
    // levels and 10 for the free degrees.
    text += "  " + Left(array.name, 5) + Right(std::to_string(array.Runs()), 6) + "  " +
            Left(LevelGroups(array), 25) + Right(std::to_string(entry.free_dof), 10) + "\n";
  }
  return text;
}

std::string ArrayText(const CatalogueEntry& entry) {
  // The entry only points to its array, so the pointer must be set and the array still alive here.
  const OrthogonalArray& array = *entry.array;
  return array.name + ": " + std::to_string(array.Runs()) + " runs, " +
         std::to_string(array.Columns()) + " columns (" + LevelGroups(array) + "), " +
         std::to_string(entry.free_dof) + " free degrees of freedom\n"
         "\n"
         "Rows in standard order (the level of each column):\n" +
         RowsText(array) +
         "\n"
         "Interactions of the pairs of columns (carried by: the columns whose levels\n"
         "the pair's levels fix; clean: the interaction is orthogonal to every column\n"
         "not named):\n"
         "  columns  carried by  interaction\n" +
         InteractionsText(entry.interactions);
}

}  // namespace l8
