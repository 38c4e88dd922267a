// Header phase of the measurement file: the name and units of the quality
// characteristic, read right after the file is opened.
#include "classic/measurement_header.h"

#include <string>

#include "classic/number_text.h"

namespace l8 {
namespace {

// Reads text items until one is not empty.
Status NextNonEmptyText(ItemCursor& file, std::string* text, std::string_view what) {
  do {
    L8_RETURN_IF_ERROR(file.NextText(text, what));
  } while (text->empty());
  return Status::Ok();
}

}  // namespace

Status ReadMeasurementHeader(ItemCursor& file, ObservationTable* table) {
  std::string name;
  L8_RETURN_IF_ERROR(NextNonEmptyText(file, &name, "the name of the quality characteristic"));
  table->QCNAME_WHOLE = name;
  name = LeftText(name, 12);
  // Centred by leading blanks: half the free width, halves to even.
  const int lead = static_cast<int>(RoundHalfEven((12.0 - name.size()) / 2.0));
  table->QCNAME = LeftText(std::string(lead, ' ') + name + std::string(12, ' '), 12);

  std::string units;
  L8_RETURN_IF_ERROR(NextNonEmptyText(file, &units, "the units of the quality characteristic"));
  table->QCUNITS_WHOLE = units;
  table->QCUNITS = LeftText(" " + units + std::string(12, ' '), 12);
  return Status::Ok();
}

}  // namespace l8
