// A sample for the function-length check: texts in literals are not code.
#include <string>

// Short code with a long text: not reported.
std::string Help() {
  const std::string text =
      "line 0 of a long help text, with a { and a }\n"
      "line 1 of a long help text, with a { and a }\n"
      "line 2 of a long help text, with a { and a }\n"
      "line 3 of a long help text, with a { and a }\n"
      "line 4 of a long help text, with a { and a }\n"
      "line 5 of a long help text, with a { and a }\n"
      "line 6 of a long help text, with a { and a }\n"
      "line 7 of a long help text, with a { and a }\n"
      "line 8 of a long help text, with a { and a }\n"
      "line 9 of a long help text, with a { and a }\n"
      "line 10 of a long help text, with a { and a }\n"
      "line 11 of a long help text, with a { and a }\n"
      "the end\n";
  return text;
}

// A brace alone inside a raw string ends nothing: the function goes on to
// its own closing brace and is reported with its code lines.
std::string Style() {
  std::string css = R"css(
body {
}
line 0 of a style sheet
line 1 of a style sheet
line 2 of a style sheet
)css";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  css += "x";
  return css;
}

// A character literal holding a brace.
int Brace() {
  char c = '{';
  return c == '}' ? 1 : 0;
}
