#include "bidding/competitive/entries.h"

#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/holdings.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

void CueBidOppSuit()
{
    Auction.NewLevel = '1';
    WideChar strain = OppLastSuit();
    TCallRec sideLast;
    SideLastCall(sideLast);
    if (sideLast.Strain > 'd' && IsMinorStrain(strain)) SetSideAgreedSuit(sideLast.Strain);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    LevelFixedF = true;
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

void AnswerTwoSuitedOvercall(WideChar& strain)
{
    TCallRec sideLast, oppFirst;
    SideLastCall(sideLast);
    OppFirstBid(oppFirst);
    // The suits partner's call shows: the minors after a notrump call, the
    // majors after a cue bid of a minor, the other major after a cue bid of
    // a major; none of them the opponents' suit.
    WideChar shown[2] = {'b', 'b'};
    if (sideLast.Strain == 't') {
        shown[0] = 'c';
        shown[1] = 'd';
    } else if (IsMinorStrain(sideLast.Strain)) {
        shown[0] = 'h';
        shown[1] = 's';
    } else if (sideLast.Strain == 'h') {
        shown[0] = 's';
    } else if (sideLast.Strain == 's') {
        shown[0] = 'h';
    }
    strain = 'b';
    i32 best = 0;
    for (WideChar s : shown) {
        if (s == 'b' || s == oppFirst.Strain || s == OppLastSuit()) continue;
        const i32 len = HandSuitLen(LetterToSuit(s));
        if (len > best) {
            best = len;
            strain = s;
        }
    }
    // Nothing to name: the caller's decider passes.
    if (strain == 'b') {
        PassChosenF = true;
        return;
    }
    Auction.NewLevel = '1';
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

void RaiseToGameOrPass(bool& noCall, WideChar& strain)
{
    TCallRec sideLast, oppFirst;
    SideLastCall(sideLast);
    OppFirstBid(oppFirst);
    strain = sideLast.Strain;
    SetSideAgreedSuit(strain);
    const WideChar cl = Auction.Contract.Level, cs = Auction.Contract.Strain;
    const bool shortInOpening = SuitOfLength(0) == oppFirst.Strain || (HasSingleton() && !HasSingletonKQJ());
    if (IsMajorStrain(strain) && cl < '5' && AdjPts >= 19 && shortInOpening) {
        bool done = false;
        StartAceAsk(done, strain);
    } else if (IsMinorStrain(strain) && (cl <= '4' || (cl == '5' && cs < strain)) && AdjPts >= 13) {
        Auction.NewLevel = '5';
    } else if ((cl <= '3' || (cl == '4' && cs < strain)) && AdjPts >= 10) {
        Auction.NewLevel = '4';
    } else if ((cl == '2' || (cl == '3' && cs < strain)) && AdjPts >= 7) {
        Auction.NewLevel = '1';
    } else {
        noCall = true;
        return;
    }
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

} // namespace kestrix
