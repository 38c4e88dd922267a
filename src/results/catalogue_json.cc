// The catalogue document: each array's shape, rows and interaction table.
#include "results/catalogue_json.h"

#include <nlohmann/json.hpp>

#include "results/json_text.h"

namespace l8 {
namespace {

using nlohmann::json;

json InteractionsJson(const std::vector<ColumnInteraction>& interactions) {
  // Starting from an explicit array makes an empty table print as []; a default json value would
  // print as null.
  json list = json::array();
  for (const ColumnInteraction& pair : interactions) {
    // The inner pair starts with no string key, so columns 1 and 2 become the array [1, 2].
    list.push_back({{"columns", {pair.first, pair.second}},
                    {"carried_by", pair.carried_by},
                    {"clean", pair.clean}});
  }
  return list;
}

json ArrayJson(const CatalogueEntry& entry) {
  // The pointer defaults to null and is not checked here, so the caller must set it.
  const OrthogonalArray& array = *entry.array;
  return {{"name", array.name},
          {"runs", array.Runs()},
          {"levels", array.levels},
          {"free_dof", entry.free_dof},
          {"rows", array.rows},
          {"interactions", InteractionsJson(entry.interactions)}};
}

}  // namespace

std::string CatalogueJson(const std::vector<CatalogueEntry>& entries) {
  json arrays = json::array();
  for (const CatalogueEntry& entry : entries) arrays.push_back(ArrayJson(entry));
  // Key order here is free, since json sorts object keys.
  return JsonText(json{{"arrays", arrays}});
}

}  // namespace l8
