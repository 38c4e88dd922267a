// The style sheet of the report page, inline in its <style> element: a
// readable column on screens of any width (tables scroll sideways on a
// phone, the plot shrinks to the width), and A4 print where sections follow
// one another and no table, plot or paragraph is cut.
#pragma once

namespace l8 {

const char* PageStyleSheet();

}  // namespace l8
