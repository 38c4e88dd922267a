// The style sheet of the report page, inline in its <style> element: a
// readable column on screens of any width (tables scroll sideways on a
// phone), and A4 print with page breaks between sections and no table cut.
#pragma once

namespace l8 {

const char* PageStyleSheet();

}  // namespace l8
