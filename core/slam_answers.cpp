#include "core/slam_answers.h"

namespace kestrix {

TKeycardAnswerRec KeycardAnswer;
TAskAnswerRec AskAnswer;
bool SlamConvUsedF = false;
i32 KeycardsShown = 0;

void ClearSlamAnswers()
{
    KeycardAnswer = TKeycardAnswerRec{};
    AskAnswer = TAskAnswerRec{};
    SlamConvUsedF = false;
    KeycardsShown = 0;
}

} // namespace kestrix
