// Late steps for hands with a long suit: a preempt, or one of a six-card
// suit with opening strength, or a weak two in a six-card major.
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/first_call_steps.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/conventions.h"

namespace kestrix {

void PreemptOrOpenStep()
{
    FC.LongSuitF = false;
    bool six = false;
    for (i32 s = 1; s <= 4; ++s) six = six || HandSuitLen(s) >= 6;
    if (!HasTwoOutsideControls() && six && TotalPts >= 4 &&
        (TotalPts <= 15 || (TotalPts <= 18 && (SpadeLen >= 6 || HeartLen >= 6))))
        PreemptiveBid(false, FC.Strain, FC.Decided, FC.LongSuitF);
    if (FC.Decided || QuickTricks <= 1 || LevelNum(Auction.Contract.Level) >= 3 || Auction.Contract.Strain == 't')
        return;
    const bool aces = HasAcesOrAKAndAce();
    const WideChar other5 = OtherFiveCardSuit();
    bool strong = false;
    if (Prefs.Advanced && !IsConvOn("ACOLF") && !(FC.LTC >= 16 && HCP <= 12 && !aces && other5 == 'b')) {
        const i32 osp = OpeningStrengthPoints();
        strong = osp >= 22 || (osp >= 21 && !FC.Vul && IsOppVul());
    }
    if ((Prefs.Intm || IsConvOn("ACOLF")) && RuleOf20Points() >= 20) strong = true;
    if (Prefs.Basic && QuickTricks >= 2 && TotalPts >= 13) strong = true;
    if (!strong) return;
    if (IsConvOn("ACOLF") && FC.LTC >= 15 && HCP <= 11 && !aces && other5 == 'b') return;
    if (FC.LTC >= 13 && FC.LS != 0 && HCP <= 11 && !aces) {
        const WideChar nb = NewBiddableSuit();
        if (nb != 'b' && nb > FC.LSL) return;
    }
    if (HCP <= 11 && FC.Aces <= 1) return;
    if (HCP <= 11 && FC.Aces <= 2 && QuickTricks <= 2 && FC.L <= 6 && IsMinorSuit(FC.LS)) return;
    SixCardSuitOpening();
}

void SixCardSuitOpening()
{
    i32 found = 0;
    for (i32 s : {1, 2, 4, 3}) {
        CurSuit = s;
        if (HandSuitLen(s) >= 6) {
            found = s;
            break;
        }
    }
    if (found != 0) {
        FC.Strain = SuitToLetter(found);
        FC.Decided = true;
        if (LevelNum(Auction.Contract.Level) <= 2 && FC.Strain != FC.OppFirst.Strain) {
            Auction.NewLevel = '1';
            FC.LongSuitF = true;
        } else {
            // The suit is the opponents' or the auction is already high: the
            // call goes in at the cheapest legal level.
            Auction.NewLevel = '1';
        }
    } else if (!IsConvOn("ACOLF")) {
        ChooseMinorOpening();
    }
    if (FC.L >= 7 && QuickTricks >= 2 && OtherFiveCardSuit() == 'b' && HCP <= 8) {
        const WideChar two = TwoSuiterLongSuit();
        if (two != '0' && two > FC.LSL) FC.Decided = false;
    }
    if (FC.L == 6 && !IsConvOn("ACOLF") && FC.LongSuitF && QuickTricks == 2 && SecondSuitChar() == 'b' &&
        LevelNum(FC.OppFirst.Level) == 0 && HCP <= 10) {
        if (IsConvOn("TwoWeakBidF") && IsMajorSuit(FC.LS) && HandRank(FC.LS, 2) >= 8 && (HasSingleton() || HasVoid())) {
            ChooseWeakTwo(FC.Decided, FC.Strain);
        } else {
            FC.LongSuitF = false;
        }
    }
    if (!FC.Decided) FC.Strain = 'b';
}

} // namespace kestrix
