// Fuzz target: splitting a typed line into whole numbers or one text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/input_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int count = 1 + data[0] % 7;
  std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<int16_t> values;
  if (l8::SplitWholeNumbers(line, count, &values) == l8::AnswerCheck::kAccepted &&
      static_cast<int>(values.size()) != count) {
    __builtin_trap();
  }
  std::string text;
  (void)l8::SplitText(line, &text);
  return 0;
}
