// HtmlTable: the tables of the report page as real <table> elements, with
// <th> headers, escaped texts and right-aligned number cells that show a
// fixed count of decimals per column.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/render_stop.h"

namespace l8 {

// One cell. Texts are plain UTF-8 and escaped when the table is written;
// `html` cells hold markup already escaped.
struct HtmlCell {
  std::string text;
  bool header = false;  // <th> (a column header, or the row's header cell)
  bool number = false;  // right-aligned with tabular figures
  bool html = false;    // `text` is markup, written as it is
  int colspan = 1, rowspan = 1;
  std::string css_class;  // extra class names, may be empty
};

// A number cell: `value` with `decimals` decimals rounded half away from
// zero from its shortest decimal text, or an en dash when absent.
HtmlCell NumberCell(std::optional<double> value, int decimals);
// A text cell.
HtmlCell TextCell(std::string text);
// A p-value cell: "< 0.0001" below what four decimals show, else the value
// with 4 decimals; an en dash when absent.
HtmlCell PValueCell(const std::optional<double>& p);
// A header cell (<th>), optionally spanning columns or rows.
HtmlCell HeaderCell(std::string text, int colspan = 1, int rowspan = 1);

using HtmlRow = std::vector<HtmlCell>;

// The <table> element: `caption` (plain text, may be empty), the header
// rows in <thead>, the body rows in <tbody>, an optional footer row in
// <tfoot>. `id` and `css_class` may be empty. With `stop`, each cell
// written counts on it, and the rows end once it has seen the stop (the
// table is then cut short: its caller reports the stop).
std::string HtmlTable(const std::string& id, const std::string& css_class,
                      const std::string& caption, const std::vector<HtmlRow>& head,
                      const std::vector<HtmlRow>& body, const std::vector<HtmlRow>& foot = {},
                      RenderStop* stop = nullptr);

// The same table (without a footer) appended to `out`, with its
// `body_rows` body rows made one at a time by `body_row(i)`, so that a
// table of millions of cells is never held as cells whole nor copied. No
// row is made once `stop` has seen the stop.
void AppendHtmlTable(const std::string& id, const std::string& css_class,
                     const std::string& caption, const std::vector<HtmlRow>& head,
                     std::size_t body_rows, const std::function<HtmlRow(std::size_t)>& body_row,
                     RenderStop* stop, std::string* out);

}  // namespace l8
