#include "play/notrump/nt_lead_frame.h"

namespace kestrix {

// The defenders' later groups in their order. The top-trick rules and the
// opening-suit rule form one block entered only while nothing is decided;
// the other groups always run, since a few of their rules revise an
// earlier choice.
void NTDefenceLaterRules(bool& Done, TNTLeadFrame& f)
{
    NTDefencePlanRules(Done, f);
    NTDefenceSwitchSignalRules(Done, f);
    NTDefenceLongSuitRules(Done, f);
    if (!Done) {
        NTDefenceTopTrickRules(Done, f);
        NTDefenceOpeningSuitRules(Done, f);
    }
    NTDefenceClosingRules(Done, f);
}

} // namespace kestrix
