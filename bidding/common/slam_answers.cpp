#include "bidding/common/slam_answers.h"

namespace kestrix {

TKeycardAnswerRec KeycardAnswer;
TAskAnswerRec AskAnswer;
i32 KeycardsShown = 0;
i32 KeycardStep = -1;

void ClearSlamAnswers()
{
    KeycardAnswer = TKeycardAnswerRec{};
    AskAnswer = TAskAnswerRec{};
    KeycardsShown = 0;
    KeycardStep = -1;
}

} // namespace kestrix
