// RenderReportPage: the document frame, the style sheet, the sections in
// page order and the footer.
#include "page/report_page.h"

#include "base/text_encoding.h"
#include "page/page_sections.h"
#include "page/page_style.h"

namespace l8 {

// Assembles the document in one pass: head with inline style sheet, the seven sections in reading
// order, then the footer. Each section function returns finished markup, so its result is appended
// as it is, while the record's own texts used here go through CleanUtf8 and then XmlEscape. The
// order of the calls is the order on the page.
std::string RenderReportPage(const RunResults& results, std::string_view effects_svg) {
  std::string title = CleanUtf8(results.experiment.title);
  const std::string basename = CleanUtf8(results.run.basename);
  std::string head_title = title.empty() ? "L8 experiment" : title;
  // A title "Weld" with basename "run1" gives "Weld – run1" in the browser tab.
  if (!basename.empty()) head_title += " \xE2\x80\x93 " + basename;
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"l8static\">\n<title>" +
      XmlEscape(head_title) + "</title>\n<style>\n" + PageStyleSheet() + "</style>\n</head>\n<body>\n<main>\n";
  page += SummarySection(results) + FactorsSection(results) + RunsSection(results) +
          ResponseSection(results) + AnovaSection(results) + EffectsSection(effects_svg) +
          SettingsSection(results);
  std::string made_by = CleanUtf8(results.program.name);
  if (made_by.empty()) made_by = "l8static";
  const std::string version = CleanUtf8(results.program.version);
  if (!version.empty()) made_by += " " + version;
  page += "</main>\n<footer><p>Written by " + XmlEscape(made_by) +
          " from the results of the run. The nine report files hold the classic tables.</p>"
          "</footer>\n</body>\n</html>\n";
  return page;
}

}  // namespace l8
