// A console line kept as its items until the run writes it.
#include "classic/shown_line.h"

#include "classic/number_text.h"

namespace l8 {

ShownLine& ShownLine::Text(std::string_view text) {
  // The characters are copied into the item, so the caller's buffer need not outlive this call.
  items_.push_back({Item::Kind::kText, std::string(text), 0});
  return *this;
}

// The number is formatted here and kept as a text item with its blank, so WriteTo needs no case
// for numbers.
ShownLine& ShownLine::Number(float value) { return Text(SingleText(value) + " "); }

ShownLine& ShownLine::Integer(int value) { return Text(IntegerText(value) + " "); }

ShownLine& ShownLine::Tab(int column) {
  items_.push_back({Item::Kind::kTab, {}, column});
  return *this;
}

ShownLine& ShownLine::Zone() {
  items_.push_back({Item::Kind::kZone, {}, 0});
  return *this;
}

// Replays the items in the order they were added and leaves them in place, so the same line can be
// written again.
void ShownLine::WriteTo(OutputStream& out) const {
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::kText:
        out.Text(item.text);
        break;
      case Item::Kind::kTab:
        out.Tab(item.column);
        break;
      case Item::Kind::kZone:
        out.Zone();
        break;
    }
  }
  out.EndLine();
}

namespace {

// Appends to a string it does not own, which must outlive the sink.
class StringSink : public LineSink {
 public:
  explicit StringSink(std::string* text) : text_(text) {}
  void Put(std::string_view chars) override { *text_ += chars; }
  void EndLine() override { *text_ += '\n'; }

 private:
  std::string* text_;
};

}  // namespace

std::string ShownLine::Plain() const {
  std::string text;
  StringSink sink(&text);
  // Width 0 sets no limit, so a long line is not broken.
  OutputStream out(&sink, 0);
  WriteTo(out);
  // Only the last character goes; a line end written by a TAB stays inside the text.
  text.pop_back();  // the line end WriteTo adds
  return text;
}

}  // namespace l8
