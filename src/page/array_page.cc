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
  // The fallback is chosen on the cleaned title; escaping waits until the text is placed in the
  // markup.
  std::string title = CleanUtf8(source.title);
  if (title.empty()) title = "Parameter-design experiment";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"generator\" content=\"l8static\">\n<title>" +
         XmlEscape(title) + "</title>\n<style>\n" + PageStyleSheet() + kArrayPageStyle +
         "</style>\n</head>\n<body>\n<main>\n";
}

// The sections of one response's analysis, in page order, appended to
// `page`; those after the runs only while no stop has been seen.
void AppendAnalysisSections(const ArrayPageInput& in, std::string* page) {
  *page += ArraySummarySection(in) + ArrayFactorsSection(in);
  AppendArrayRunsSection(in, page);
  // A stop returns with `page` cut short and no error value, so each caller must look at the
  // signal again and discard the text.
  if (in.stop != nullptr && in.stop->Look()) return;
  *page += ArrayResponseSection(in) + ArrayAnovaSection(in) + ArrayAnovaMeanSection(in) +
           ArrayEffectsSection(in) + ArrayInteractionsSection(in) + ArrayPredictionsSection(in);
}

// </main>, the footer and the end of the page.
std::string PageFoot(const AnalysisSource& source) {
  std::string made_by = "l8static";
  // Tested after cleaning, so an empty version adds no trailing blank and the footer names the
  // program alone.
  if (const std::string version = CleanUtf8(source.version); !version.empty()) {
    made_by += " " + version;
  }
  return "</main>\n<footer><p>Written by " + XmlEscape(made_by) + " from the sheet " +
         XmlEscape(CleanUtf8(source.sheet)) + ".</p></footer>\n</body>\n</html>\n";
}

}  // namespace

Result<std::string> RenderArrayPage(const AnalysisSource& source,
                                    const ArrayExperiment& experiment,
                                    const ArrayAnalysis& analysis, StopSignal* stop) {
  RenderStop render_stop(stop);
  // `in` holds the address of render_stop, so the signal is declared first and must live as long
  // as the sections are being drawn.
  const ArrayPageInput in{source, experiment, analysis, &render_stop};
  std::string page;
  // Only spares reallocations while the sections are appended; the page may still grow past the
  // estimate.
  page.reserve(ArrayPageBytes(experiment));
  page += PageHead(source);
  AppendAnalysisSections(in, &page);
  // AppendAnalysisSections reports nothing itself, so this look tells a whole page from a
  // truncated one before the footer closes it.
  if (render_stop.Look()) return render_stop.status();
  page += PageFoot(source);
  return page;
}

std::string RenderArrayPage(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis) {
  // value() needs no check: the stop status is the only failure returned above, and a null stop
  // never arrives.
  return RenderArrayPage(source, experiment, analysis, nullptr).value();
}

Result<std::string> RenderSeveralArrayPage(const AnalysisSource& source,
                                           const std::vector<ArrayPageResponse>& responses,
                                           bool several, const CombinedAnalysis* combined,
                                           const std::vector<ConfirmationSet>* confirmations,
                                           StopSignal* stop) {
  RenderStop render_stop(stop);
  std::size_t bytes = 0;
  // Sums the responses only; the frame, the compromise group and the confirmations grow the string
  // beyond this if needed.
  for (const ArrayPageResponse& response : responses) bytes += ArrayPageBytes(*response.experiment);
  std::string page;
  page.reserve(bytes);
  page += PageHead(source);
  for (std::size_t i = 0; i < responses.size(); ++i) {
    const ArrayPageResponse& response = responses[i];
    // Each group is drawn from its response's own source, while the head and footer use the
    // page's. The experiment and analysis pointers are dereferenced here, so their null defaults
    // must have been replaced.
    const ArrayPageInput in{response.source, *response.experiment, *response.analysis,
                            &render_stop};
    page += "<section class=\"response-group\">\n";
    if (several) {
      page += "<h1>" + XmlEscape(CleanUtf8(response.name)) + "</h1>\n";
      // Every response yields the same section ids, such as "summary" and "anova", and ids must be
      // unique in a document. The group is therefore built apart and copied to the page with its
      // ids prefixed: i = 0 gives "r1-", i = 1 gives "r2-".
      std::string group;
      group.reserve(ArrayPageBytes(*response.experiment));
      AppendAnalysisSections(in, &group);
      AppendPrefixedIds(group, "r" + std::to_string(i + 1) + "-", &render_stop, &page);
    } else {
      // A single response keeps its plain ids, the same ones RenderArrayPage gives, so no separate
      // copy is needed.
      AppendAnalysisSections(in, &page);
    }
    page += "</section>\n";
    // Catches a stop seen inside the sections or the prefixing, before the next response is begun;
    // the partial page is dropped.
    if (render_stop.Look()) return render_stop.status();
  }
  if (combined) page += CompromiseGroup(source, *combined);
  // Takes the first response's experiment for all the sets, which is one reason the list must not
  // be empty.
  if (confirmations) page += ConfirmationsSection(*responses[0].experiment, *confirmations);
  // The two closing parts are not handed the signal, so a stop that came while they were drawn is
  // noticed here.
  if (render_stop.Look()) return render_stop.status();
  page += PageFoot(source);
  return page;
}

std::string RenderSeveralArrayPage(const AnalysisSource& source,
                                   const std::vector<ArrayPageResponse>& responses, bool several,
                                   const CombinedAnalysis* combined,
                                   const std::vector<ConfirmationSet>* confirmations) {
  return RenderSeveralArrayPage(source, responses, several, combined, confirmations, nullptr)
      .value();
}

}  // namespace l8
