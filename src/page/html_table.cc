// Writing the page's tables.
#include "page/html_table.h"

#include <functional>

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"

namespace l8 {
namespace {

// Turns rows of cells into table markup by appending to one output string. AppendTable lays down
// the wrapper, caption, head, body and foot in that order, and asks a callback for each body row.
// HtmlTable's callback reads rows already held, while AppendHtmlTable's makes a row just before it
// is written. The same `stop` pointer travels through all levels, and once it reports a stop the
// remaining cells are left out.
constexpr const char* kAbsent = "\xE2\x80\x93";  // en dash

// The scope depends on where a header cell stands: in the body or foot it heads its row, in the
// head its column or, with colspan above 1, a column group. A head cell with colspan 3 gets
// scope="colgroup" colspan="3".
std::string Cell(const HtmlCell& cell, bool in_head) {
  const char* tag = cell.header ? "th" : "td";
  std::string classes = cell.number ? "num" : "";
  if (!cell.css_class.empty()) classes += (classes.empty() ? "" : " ") + cell.css_class;
  std::string out = std::string("<") + tag;
  if (cell.header && !in_head) out += " scope=\"row\"";
  if (cell.header && in_head && cell.colspan > 1) out += " scope=\"colgroup\"";
  if (cell.header && in_head && cell.colspan == 1) out += " scope=\"col\"";
  if (!classes.empty()) out += " class=\"" + classes + "\"";
  if (cell.colspan > 1) out += " colspan=\"" + std::to_string(cell.colspan) + "\"";
  if (cell.rowspan > 1) out += " rowspan=\"" + std::to_string(cell.rowspan) + "\"";
  out += ">" + (cell.html ? cell.text : XmlEscape(cell.text)) + "</" + tag + ">";
  return out;
}

void AppendRow(const HtmlRow& row, bool in_head, RenderStop* stop, std::string* out) {
  *out += "<tr>";
  for (const HtmlCell& cell : row) {
    // Returns with the <tr> still open, so after a stop the text is a fragment and not a complete
    // table.
    if (CellStopped(stop)) return;
    *out += Cell(cell, in_head);
  }
  *out += "</tr>\n";
}

void AppendRows(const std::vector<HtmlRow>& rows, const char* group, bool in_head,
                RenderStop* stop, std::string* out) {
  // An empty group leaves no tag behind, so a table without a footer has no <tfoot>.
  if (rows.empty()) return;
  *out += std::string("<") + group + ">\n";
  for (const HtmlRow& row : rows) AppendRow(row, in_head, stop, out);
  *out += std::string("</") + group + ">\n";
}

// The table with `body_rows` body rows, row i appended by `append_row(i)`
// (no more once `stop` has seen the stop), appended to `out`.
void AppendTable(const std::string& id, const std::string& css_class, const std::string& caption,
                 const std::vector<HtmlRow>& head, std::size_t body_rows,
                 const std::function<void(std::size_t, std::string*)>& append_row,
                 const std::vector<HtmlRow>& foot, RenderStop* stop, std::string* out) {
  *out += "<div class=\"table-wrap\"><table";
  if (!id.empty()) *out += " id=\"" + XmlEscape(id) + "\"";
  if (!css_class.empty()) *out += " class=\"" + XmlEscape(css_class) + "\"";
  *out += ">\n";
  if (!caption.empty()) *out += "<caption>" + XmlEscape(caption) + "</caption>\n";
  AppendRows(head, "thead", true, stop, out);
  if (body_rows > 0) {
    *out += "<tbody>\n";
    for (std::size_t i = 0; i < body_rows; ++i) {
      // Asked before the row is made, since append_row may have to build all its cells first.
      if (stop != nullptr && stop->stopped()) break;
      append_row(i, out);
    }
    *out += "</tbody>\n";
  }
  AppendRows(foot, "tfoot", false, stop, out);
  *out += "</table></div>\n";
}

}  // namespace

HtmlCell NumberCell(std::optional<double> value, int decimals) {
  HtmlCell cell;
  cell.number = true;
  cell.text = value ? FixedDecimals(*value, decimals) : "";
  // Covers an absent value and also a value for which FixedDecimals gives no text.
  if (cell.text.empty()) cell.text = kAbsent;
  return cell;
}

HtmlCell TextCell(std::string text) {
  HtmlCell cell;
  cell.text = std::move(text);
  return cell;
}

HtmlCell HeaderCell(std::string text, int colspan, int rowspan) {
  HtmlCell cell;
  cell.text = std::move(text);
  cell.header = true;
  cell.colspan = colspan;
  cell.rowspan = rowspan;
  return cell;
}

std::string HtmlTable(const std::string& id, const std::string& css_class,
                      const std::string& caption, const std::vector<HtmlRow>& head,
                      const std::vector<HtmlRow>& body, const std::vector<HtmlRow>& foot,
                      RenderStop* stop) {
  std::string out;
  // The callback holds `body` by reference; it is only called before AppendTable returns.
  AppendTable(
      id, css_class, caption, head, body.size(),
      [&](std::size_t i, std::string* text) { AppendRow(body[i], false, stop, text); }, foot, stop,
      &out);
  return out;
}

void AppendHtmlTable(const std::string& id, const std::string& css_class,
                     const std::string& caption, const std::vector<HtmlRow>& head,
                     std::size_t body_rows, const std::function<HtmlRow(std::size_t)>& body_row,
                     RenderStop* stop, std::string* out) {
  AppendTable(
      id, css_class, caption, head, body_rows,
      [&](std::size_t i, std::string* text) { AppendRow(body_row(i), false, stop, text); }, {},
      stop, out);
}

HtmlCell PValueCell(const std::optional<double>& p) {
  // The limit is where rounding to four decimals starts to give 0.0001: 0.00004 would read 0.0000
  // and so becomes "< 0.0001", while 0.00005 goes on to NumberCell.
  if (p && *p < 0.00005) {
    HtmlCell cell = TextCell("< 0.0001");
    cell.number = true;
    return cell;
  }
  return NumberCell(p, 4);
}

}  // namespace l8
