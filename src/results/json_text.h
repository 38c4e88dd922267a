// The text of a JSON document with every number written exactly, and the
// helpers that put single-precision values, Latin-1 texts and values that
// may be missing into one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace l8 {

// The value to store in a document for the single `value`: the double that
// its shortest decimal text reads as. JsonText writes that double as the
// same shortest text (0.1f is written 0.1, not 0.10000000149011612), and a
// reader that reads it as a single, or as a double rounded to a single,
// gets `value` back exactly. (Every finite single was checked; for the two
// singles +-7.038531e-26, whose shortest text read through a double rounds
// to the neighbour, the double of the single itself is stored instead.)
double SingleNumber(float value);

// A text of an input file or a report as a document text: the blanks the
// reports pad with dropped at both ends, kept as it is when its bytes are
// valid UTF-8, else each byte taken as a Latin-1 character and encoded as
// UTF-8 (InputTextToUtf8).
std::string DocumentText(std::string_view text);

// The value held, or null when there is none: the one way the documents
// write a value that the run or the analysis left empty. Defined for bool,
// int, double, std::string and a pair of doubles (an interval, written as
// [low, high]).
template <typename T>
nlohmann::json OrNull(const std::optional<T>& value);

// The document as text, indented by two blanks, ending with a line end. An
// array of numbers, texts and nulls stands on one line. Every number is
// written as the shortest decimal that reads back to exactly the double it
// holds (integers as integers); a number that is not finite is written as
// null. Texts are written as nlohmann writes them (control characters
// escaped). REQUIRES: every text is valid UTF-8 (invalid bytes are replaced).
std::string JsonText(const nlohmann::json& document);

}  // namespace l8
