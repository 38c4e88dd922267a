// RenderArrayPage: the document frame, the classic page's style sheet, the
// sections in page order and the footer.
#include "page/array_page.h"

#include "base/text_encoding.h"
#include "page/array_page_sections.h"
#include "page/page_style.h"

namespace l8 {
namespace {

// Rules of this page beside the classic page's style sheet: the interaction
// plots stand side by side where the width allows, two to an A4 line.
constexpr const char* kArrayPageStyle =
    R"css(.interaction-plots { display: flex; flex-wrap: wrap; gap: 0 1.5rem; }
.interaction-plots figure { flex: 1 1 20rem; max-width: 28rem; }
td.levels-named { min-width: 14rem; }
@media print { .interaction-plots figure { flex-basis: 80mm; max-width: 88mm; } }
)css";

// The page's frame up to <main>, headed by the title.
std::string PageHead(const AnalysisSource& source) {
  std::string title = CleanUtf8(source.title);
  if (title.empty()) title = "Parameter-design experiment";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"l8static\">\n<title>" +
         XmlEscape(title) + "</title>\n<style>\n" + PageStyleSheet() + kArrayPageStyle +
         "</style>\n</head>\n<body>\n<main>\n";
}

// The sections of one response's analysis, in page order.
std::string AnalysisSections(const ArrayPageInput& in) {
  return ArraySummarySection(in) + ArrayFactorsSection(in) + ArrayRunsSection(in) +
         ArrayResponseSection(in) + ArrayAnovaSection(in) + ArrayAnovaMeanSection(in) +
         ArrayEffectsSection(in) + ArrayInteractionsSection(in) + ArrayPredictionsSection(in);
}

// </main>, the footer and the end of the page.
std::string PageFoot(const AnalysisSource& source) {
  std::string made_by = "l8static";
  if (const std::string version = CleanUtf8(source.version); !version.empty()) {
    made_by += " " + version;
  }
  return "</main>\n<footer><p>Written by " + XmlEscape(made_by) + " from the sheet " +
         XmlEscape(CleanUtf8(source.sheet)) + ".</p></footer>\n</body>\n</html>\n";
}

}  // namespace

std::string RenderArrayPage(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis) {
  const ArrayPageInput in{source, experiment, analysis};
  return PageHead(source) + AnalysisSections(in) + PageFoot(source);
}

std::string RenderSeveralArrayPage(const AnalysisSource& source,
                                   const std::vector<ArrayPageResponse>& responses, bool several,
                                   const CombinedAnalysis* combined,
                                   const std::vector<ConfirmationSet>* confirmations) {
  std::string page = PageHead(source);
  for (std::size_t i = 0; i < responses.size(); ++i) {
    const ArrayPageResponse& response = responses[i];
    const ArrayPageInput in{response.source, *response.experiment, *response.analysis};
    page += "<section class=\"response-group\">\n";
    if (several) {
      page += "<h1>" + XmlEscape(CleanUtf8(response.name)) + "</h1>\n" +
              PrefixedIds(AnalysisSections(in), "r" + std::to_string(i + 1) + "-");
    } else {
      page += AnalysisSections(in);
    }
    page += "</section>\n";
  }
  if (combined) page += CompromiseGroup(source, *combined);
  if (confirmations) page += ConfirmationsSection(*responses[0].experiment, *confirmations);
  return page + PageFoot(source);
}

}  // namespace l8
