// The page's style sheet.
#include "page/page_style.h"

namespace l8 {

// Hands out the page's whole CSS as one string literal, which RenderReportPage places unescaped
// between the style tags. The literal lives as long as the program, so the pointer stays valid and
// must not be freed. Selectors are tied to the markup by name: classes such as verdict, facts,
// pair and passes are written out in the section code, and renaming one on one side only drops its
// styling without any error. Rules run from general to narrow screen to print; a media query adds
// no weight to a selector, so a later block overrides an equal selector by its position.
const char* PageStyleSheet() {
  // The raw literal needs no escapes for the quotes in the font names and ends only at the closing
  // parenthesis followed by css and a quote. In print .table-wrap changes from scrolling to
  // visible, since paper cannot scroll and columns past the edge would be lost. A4 is 210 mm wide
  // and loses 12 mm on each side, which leaves 186 mm, so the 150 mm limit is what narrows the
  // plot there.
  return R"css(:root { color-scheme: light; }
* { box-sizing: border-box; }
body { margin: 0; background: #ffffff; color: #1a1a1a;
  font: 15px/1.45 "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
main { max-width: 62rem; margin: 0 auto; padding: 1rem 1.25rem 2rem; }
h1 { font-size: 1.6rem; line-height: 1.25; margin: 0.5rem 0 0.25rem; overflow-wrap: anywhere; }
h2 { font-size: 1.2rem; margin: 2rem 0 0.6rem; padding-bottom: 0.2rem; border-bottom: 2px solid #3a3a3a; }
.lead { margin: 0 0 0.8rem; color: #4a4a4a; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 0.15rem 1rem; margin: 0 0 0.8rem; }
dl.facts dt { font-weight: bold; }
dl.facts dd { margin: 0; overflow-wrap: anywhere; }
.verdict { padding: 0.5rem 0.75rem; background: #f2f2f2; border-left: 4px solid #3a3a3a; }
.pair { display: flex; flex-wrap: wrap; gap: 0 1.5rem; align-items: flex-start; }
.pair > .prediction { flex: 1 1 26rem; }
.note { font-size: 0.85rem; }
.table-wrap { overflow-x: auto; margin: 0.6rem 0 1rem; }
table { border-collapse: collapse; font-size: 0.9rem; }
caption { text-align: left; font-weight: bold; padding: 0 0 0.3rem; }
th, td { padding: 0.25rem 0.6rem; border-bottom: 1px solid #d9d9d9; vertical-align: top; }
thead th { background: #f0f0f0; border-bottom: 2px solid #9a9a9a; text-align: center; }
tbody th { text-align: left; font-weight: normal; }
td { text-align: left; }
.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
#prediction-table tbody th { max-width: 24rem; }
.tag { font-size: 0.75rem; font-style: italic; color: #555555; border: 1px solid #9a9a9a;
  border-radius: 0.6rem; padding: 0 0.35rem; white-space: nowrap; }
td.pooled { color: #6b6b6b; font-style: italic; }
td.optimum { font-weight: bold; }
.passes { display: flex; flex-wrap: wrap; gap: 0 1.5rem; }
th .condition { font-weight: normal; font-size: 0.85em; white-space: nowrap; }
.levels { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; white-space: nowrap; }
.note, .rule { color: #333333; }
figure { margin: 0.5rem 0; }
/* The plot scales with the column, on a phone too, so that it and its title
   fit the width of the screen. */
figure svg { display: block; width: 100%; height: auto; max-width: 760px; }
figcaption { font-size: 0.85rem; color: #4a4a4a; margin-top: 0.3rem; }
footer { max-width: 62rem; margin: 0 auto; padding: 0 1.25rem 2rem; font-size: 0.8rem; color: #666666; }
@media (max-width: 40rem) {
  body { font-size: 14px; }
  main { padding: 0.5rem 0.75rem 1.5rem; }
  dl.facts { grid-template-columns: 1fr; }
  dl.facts dd { margin-bottom: 0.3rem; }
  th, td { padding: 0.2rem 0.4rem; }
}
@page { size: A4; margin: 15mm 12mm; }
@media print {
  body { font-size: 9.5pt; }
  main { max-width: none; padding: 0; }
  /* Sections follow one another without a forced break; a heading stays
     with what follows it, and no table, plot or paragraph is cut. */
  h2, caption, h2 + p { break-after: avoid; }
  p, dl { break-inside: avoid; }
  .table-wrap { overflow: visible; }
  table, figure, .verdict { break-inside: avoid; }
  table { font-size: 8.5pt; }
  th, td { padding: 0.12rem 0.35rem; }
  thead th { background: #f0f0f0; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  h2 { margin-top: 1.4rem; }
  /* A plot a little narrower than the page leaves room for the section
     before or after it on the same page. */
  figure svg { max-width: 150mm; }
}
)css";
}

}  // namespace l8
