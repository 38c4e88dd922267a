// The `arrays` command: picks the arrays asked for, derives what the
// listing shows of each, and has it written as text or JSON.
#include "cli/arrays_command.h"

#include <vector>

#include "cli/catalogue_text.h"
#include "doe/catalogue.h"
#include "doe/interaction_table.h"
#include "results/catalogue_json.h"

namespace l8 {
namespace {

CatalogueEntry EntryOf(const OrthogonalArray& array) {
  return {&array, FreeDof(array), InteractionTable(array)};
}

// A name as the error line shows it: a control character (a line end in a
// quoted argument) as '?', so that the message stays one line.
std::string Shown(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return name;
}

std::string CatalogueNames() {
  std::string names;
  for (const OrthogonalArray& array : Catalogue()) {
    names += (names.empty() ? "" : ", ") + array.name;
  }
  return names;
}

}  // namespace

Result<std::string> ArraysCommand(const std::optional<std::string>& name, bool json) {
  std::vector<CatalogueEntry> entries;
  if (name) {
    const OrthogonalArray* array = FindArray(*name);
    if (array == nullptr) {
      return Status::Usage("l8static: arrays: no array named '" + Shown(*name) +
                           "' in the catalogue (" + CatalogueNames() + ")");
    }
    entries.push_back(EntryOf(*array));
  } else {
    for (const OrthogonalArray& array : Catalogue()) entries.push_back(EntryOf(array));
  }
  if (json) return CatalogueJson(entries);
  return name ? ArrayText(entries.front()) : CatalogueText(entries);
}

}  // namespace l8
