// The working values of one run of the answer to partner's one-level
// opening, shared by its three parts.
#pragma once

#include "core/state.h"

namespace kestrix {

struct OneLevelFrame {
    i32 StopperCount = 0;
    i32 Len = -1;  // the bidder's length in partner's suit
    bool& ContF9;
    bool& Done;
    bool& ResponsePass;
    bool& OwnLevel;
    WideChar& Strain;
    TCallRec SideFirst{}, OppLast{}, SideLast{}, OppFirst{};
    WideChar OppLastSuitCh = ' ';
    i32 OppLastSuitNo = -1;
    i32 LongSuitNo = 0, LongSuitLen = 0;
    WideChar LongSuitCh = 't';
    i32 SideFirstSuitNo = -1;
    bool Returned = false;  // the routine returns at once
};

// The second part: competitive notrump, raises and corrections.
void OneLevelRaisesAndCorrections(OneLevelFrame& f);
// The third part: the answers by partner's suit and the closing groups.
void OneLevelAnswersBySuit(OneLevelFrame& f);
// SpecialCallF := 0 and Done := false.
void ClearDoneAndSpecial(OneLevelFrame& f);

inline bool OppsQuiet(const OneLevelFrame& f) { return f.OppLastSuitCh == ' '; }
inline WideChar SideFirstBidStrain(const OneLevelFrame& f) { return f.SideFirst.Strain; }
inline WideChar SideLastCallStrain(const OneLevelFrame& f) { return f.SideLast.Strain; }

} // namespace kestrix
