// The console session with an answerer in place of the keyboard: every
// question goes to the answerer by its id, a refused line is asked for
// again as such, the answer shows after "? " as a typed line does, and no
// pause or clear reaches the console.
#include "classic/console_session.h"

#include <gtest/gtest.h>

#include "fakes/recording_answerer.h"
#include "fakes/scripted_console.h"

namespace l8 {
namespace {

TEST(ConsoleSessionTest, AnAnswererAnswersEveryQuestionAndNobodyWaits) {
  ScriptedConsole device({"typed"});
  RecordingAnswerer answerer({"1,1", "1,2,1,2,1", "bad\x01", "X.PAR"});
  ConsoleSession session(&device, &answerer);
  session.out().Text("A");
  session.Pause(3);
  session.Clear();
  std::vector<int16_t> levels;
  ASSERT_TRUE(session.AskWholeNumbers(QuestionId::kNominalSettings, 5, &levels).ok());
  EXPECT_EQ(levels, (std::vector<int16_t>{1, 2, 1, 2, 1}));
  std::string name;
  ASSERT_TRUE(session.AskText(QuestionId::kParameterFile, &name).ok());
  EXPECT_EQ(name, "X.PAR");
  int16_t choice = 0;
  // The answerer has no more lines: the run ends as at the end of input.
  EXPECT_EQ(session.AskWholeNumber(QuestionId::kSnType, &choice).lines(),
            std::vector<std::string>{kInputEnded});

  EXPECT_EQ(device.transcript(),
            "A\n? 1,1\nRedo from start\n? 1,2,1,2,1\n? bad\x01\nRedo from start\n? X.PAR\n? \n");
  EXPECT_TRUE(device.waits().empty());
  EXPECT_EQ(device.clears(), 0);
  EXPECT_EQ(device.answers_left(), 1u);
  struct Expected {
    QuestionId id;
    int count;
    bool again;
  } expected[] = {{QuestionId::kNominalSettings, 5, false}, {QuestionId::kNominalSettings, 5, true},
                  {QuestionId::kParameterFile, 1, false},   {QuestionId::kParameterFile, 1, true},
                  {QuestionId::kSnType, 1, false}};
  ASSERT_EQ(answerer.asked().size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(answerer.asked()[k].question.id, expected[k].id) << k;
    EXPECT_EQ(answerer.asked()[k].count, expected[k].count) << k;
    EXPECT_EQ(answerer.asked()[k].again, expected[k].again) << k;
  }
}

}  // namespace
}  // namespace l8
