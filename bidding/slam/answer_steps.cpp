#include "bidding/slam/answer_steps.h"

#include "bidding/common/slam_answers.h"
#include "core/sides.h"

namespace kestrix {

WideChar NextStepSkippingTrump()
{
    TCallRec last;
    SideLastCall(last);
    const WideChar a = SideAgreedSuit();
    switch (last.Strain) {
    case 'c': return a == 'd' ? 'h' : 'd';
    case 'd': return a == 'h' ? 's' : 'h';
    case 'h': return a == 's' ? 't' : 's';
    case 's': return a == 's' ? 'c' : 't';
    case 't': return 'c';
    default: return 'b';
    }
}

bool IsAboveNextStep(WideChar strain)
{
    const WideChar step = NextStepSkippingTrump();
    return step != 'b' && strain > step;
}

i32 ReadKeycardAnswer()
{
    TCallRec last;
    SideLastCall(last);
    KeycardStep = 0;
    if (last.Level == '6' && last.Strain == 'c') {
        KeycardStep = 5;
        return 5;
    }
    switch (last.Strain) {
    case 'c': return 0;
    case 'd': KeycardStep = 1; return 1;
    case 'h':
    case 's': KeycardStep = 2; return 2;
    case 't': KeycardStep = 2; return 5;
    default: return -1;
    }
}

} // namespace kestrix
