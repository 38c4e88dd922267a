// The replay of the report files: channels 1 to 6, 8 and 9 are closed and
// their files shown again on the console item by item (file 9 before file
// 8); channel 7 stays open for the settings dialogue.
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "classic/input_items.h"
#include "classic/run_phases.h"

namespace l8 {
namespace {

// At most this many items of one file are read and shown.
constexpr int kMaxItems = 1000;

// Writes one item as a console line. A quoted item may hold the line ends
// of the file; each of them ends a console line. The line ends are found
// with strcspn, which stops at a NUL byte too: one inside the item is
// stepped over.
void ShowItem(const std::string& item, OutputStream& out) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    for (;;) {
      end += std::strcspn(item.c_str() + end, "\r\n");
      if (end >= item.size() || item[end] != '\0') break;
      ++end;
    }
    if (end >= item.size()) break;
    out.Line(std::string_view(item).substr(start, end - start));
    end += item.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    start = end;
  }
  out.Line(std::string_view(item).substr(start));
}

// Shows the items of one file, one console line each. The item whose
// reading reaches the end of the file is not shown, and no read is made at
// the end of the file.
Status ShowItems(std::string contents, OutputStream& out) {
  ItemCursor cursor(std::move(contents));
  std::string item;  // one string for every item, its storage reused
  for (int count = 0; count < kMaxItems && !cursor.AtEnd(); ++count) {
    L8_RETURN_IF_ERROR(cursor.NextText(&item));
    if (cursor.AtEnd()) break;
    ShowItem(item, out);
  }
  return Status::Ok();
}

}  // namespace

Status RunReplay(const std::string& basename, ConsoleSession& console, ReportSet& reports,
                 FileSystem& files) {
  console.Pause(2);
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9}) L8_RETURN_IF_ERROR(reports.Close(n));
  OutputStream& out = console.out();
  out.Line(" TYPE <SPACEBAR> TO CONTINUE");
  for (int n : {1, 2, 3, 4, 5, 6, 9, 8}) {
    const std::string name = ReportSet::FileName(basename, n);
    std::string contents;
    if (files.ReadFile(name, &contents)) {
      L8_RETURN_IF_ERROR(ShowItems(std::move(contents), out));
    } else {
      // Only an outside action removes a report file during the run; the
      // replay names it and goes on with the next file.
      out.Line(" CANNOT SHOW THE REPORT FILE " + name);
    }
    if (n <= 6) console.Pause(5);
  }
  return Status::Ok();
}

}  // namespace l8
