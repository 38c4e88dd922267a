// The S/N characteristic of an experiment: which signal-to-noise ratio its
// observations are summed up by.
#pragma once

#include <cstdint>

namespace l8 {

// The S/N characteristic as the menu numbers it, 1 to 5.
enum SnKind : int16_t {
  kSmallerTheBetter = 1,
  kLargerTheBetter = 2,
  kNominalTheBest = 3,
  kMean = 4,
  kCaseFive = 5,
};

}  // namespace l8
