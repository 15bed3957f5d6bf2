// The negative double: the partner of the opener after an opposing
// overcall doubles, passes for penalty, or leaves the call to the
// responder's other rules.
#include "bidding/common/auction_predicates.h"
#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TNegative {
    bool* Made = nullptr;
    WideChar Overcall = ' ';  // the opponents' last suit
    i32 OvercallSuit = 0;
    i32 PartnerSuit = -1;     // the side's first-bid suit
    i32 Support = 0;
    i32 Long = 0;
    i32 Length = 0;
};
TNegative N;

bool OvercallMinor() { return N.Overcall == 'c' || N.Overcall == 'd'; }
bool OvercallMajor() { return N.Overcall == 'h' || N.Overcall == 's'; }
bool PartnerMinor() { return IsMinorSuit(N.PartnerSuit); }
bool PartnerMajor() { return IsMajorSuit(N.PartnerSuit); }
bool MinorsHeaded() { return RankAt(kClubs, 1) >= kJack && RankAt(kDiamonds, 1) >= kJack; }

void MakeNegativeDouble()
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    SpecialCallF = true;
    NegDoubler = BidLetter;
    if (Prefs.ANgDb) NegativeDblAlert = true;
    *N.Made = true;
}

// The opening tests. Leave: return at once with CurSuit as the entry left
// it. Undecided: return with CurSuit restored. Go on: to the suit loop or
// the closing rules.
enum class Start { Leave, Undecided, Closing, Loop };

Start OpeningTests()
{
    const bool bothMajors = SpadeLen >= 4 && HeartLen >= 4;
    if (IsMajorSuit(N.Long) && N.Length >= 5 &&
        (TotalPts >= 10 || (N.Long == N.OvercallSuit && RankAt(N.Long, 3) >= kTen)) &&
        !(bothMajors && PartnerMinor() && OvercallMinor()))
        return Start::Leave;
    TCallRec first;
    OppFirstBid(first);
    if (PartnerMinor() && OvercallMajor() && (first.Strain == 'h' || first.Strain == 's') &&
        first.Strain != N.Overcall)
        return Start::Leave;
    if (N.Length >= 5 && HCP >= 10 && SuitToLetter(N.Long) < Auction.Contract.Strain) {
        const bool exception = (OvercallMinor() && ((N.PartnerSuit == kSpades && HeartLen == 4) ||
                                                    (N.PartnerSuit == kHearts && SpadeLen == 4))) ||
                               (N.Overcall == 's' && HeartLen == 4) ||
                               (N.Overcall == 'h' && PartnerMinor() && SpadeLen == 4 &&
                                (N.Length == 5 || (N.Length == 6 && IsMinorSuit(N.Long))));
        if (!exception) return Start::Leave;
    }
    if (((PartnerMajor() || N.PartnerSuit == 0) && N.Support >= 3) || (first.Level >= '4' && first.Level <= '7'))
        return Start::Undecided;
    const WideChar top = TopOfEqualLongSuits(), twoSuiter = TwoSuiterLongSuit();
    const bool noOtherTwoSuiter = (top == '0' || top == N.Overcall) && (twoSuiter == '0' || twoSuiter == N.Overcall);
    if (Auction.Contract.Level <= '2' && LengthOf(N.OvercallSuit) >= 5 && RankAt(N.OvercallSuit, 2) >= kJack &&
        ShortInPartnersSuit() && TotalPts > 10 && (HCP < 16 || noOtherTwoSuiter)) {
        *N.Made = true;
        PassChosenF = true;
        return Start::Closing;
    }
    if ((PartnerMajor() && N.Overcall != 'h') || (N.Overcall == 'h' && SpadeLen == 4) ||
        (N.Overcall == 's' && (HeartLen == 4 || (HeartLen >= 5 && TotalPts <= 9))))
        return Start::Loop;
    return Start::Closing;
}

// One major of the suit loop. Returns Leave to return at once.
Start LoopSuit()
{
    const i32 s = CurSuit;
    if ((SpadeLen < 4 && HeartLen < 4) || s == N.OvercallSuit || s == N.PartnerSuit) return Start::Loop;
    if (TotalPts >= 13) {
        if (N.Length >= 7 || (N.Length == 6 && IsMajorSuit(N.Long)) || (N.Length == 6 && N.Overcall != 'h'))
            return Start::Leave;
        if (N.Long != 0 && (SpadeLen >= 5 || HeartLen >= 5)) return Start::Leave;
    }
    if (PartnerMajor() && OvercallMinor() && N.Length >= 6 && IsMajorSuit(N.Long) && TotalPts < 10)
        return Start::Leave;
    const i32 otherMajor = N.Overcall == 's' ? kHearts : kSpades;
    if (PartnerMinor() && WeakJumpOvercaller != ' ' && HasFirmStopper(false) && LengthOf(N.OvercallSuit) < 5 &&
        RankAt(otherMajor, 1) < kTen && Auction.Contract.Level <= '2') {
        if (!IsNot5332() || !IsNot4432()) return Start::Leave;
        if (!IsNot4333() && TotalPts >= 9 && TotalPts <= 11) return Start::Leave;
    }
    if (N.PartnerSuit == kSpades && !ContractRedoubled() && OvercallMinor() && HeartLen == 4 && HCP >= 8 && N.Length >= 5 &&
        N.Long != kHearts) {
        MakeNegativeDouble();
        return Start::Closing;
    }
    if (PartnerMajor() && OvercallMinor() && TotalPts >= 10 && N.Length >= 5) return Start::Leave;
    if (PartnerMinor() && !ContractRedoubled() && N.Overcall == 's' && HeartLen == 4 && TotalPts >= 6 && N.Length >= 5 &&
        N.Long != kHearts) {
        MakeNegativeDouble();
        return Start::Closing;
    }
    if (PartnerMinor() && N.Overcall == 'h' && SpadeLen == 4 && HCP >= 6) {
        MakeNegativeDouble();
        return Start::Closing;
    }
    if (PartnerMinor() && OvercallMajor() && HCP >= 10 && HCP <= 12 && N.Length >= 5 && IsMinorSuit(N.Long) &&
        AdjPts < 16)
        return Start::Leave;
    const WideChar top = TopOfEqualLongSuits();
    if (PartnerMajor() && OvercallMinor() && top > N.Overcall && top != SuitToLetter(N.PartnerSuit) && HCP >= 10 &&
        HCP <= 12)
        return Start::Leave;
    if (!ContractRedoubled() && !(N.Overcall == 'c' && DiamondLen < 4) && !(N.Overcall == 'd' && ClubLen < 4)) {
        MakeNegativeDouble();
        return Start::Closing;
    }
    return Start::Loop;
}

// The closing rules, each while nothing is decided. Returns Leave when the
// first rule leaves the call to the responder's rules.
Start ClosingRules()
{
    const WideChar contractBy = Auction.Contract.By;
    if (!*N.Made && OvercallMinor() && PartnerMinor() && SpadeLen >= 4 && HeartLen >= 4) {
        if ((SpadeLen >= 5 || HeartLen >= 5) && HCP >= 10) {
            TCallRec first;
            OppFirstBid(first);
            const bool preempt = first.Level == '3' && (first.Strain == 'c' || first.Strain == 'd') &&
                                 OppOvercaller() != ' ' && PreemptBidder != ' ' && PreemptBidder != BidLetter &&
                                 PreemptBidder != PartnerLetter();
            if (!(preempt && Auction.Contract.Level == '3')) return Start::Leave;
        }
        if (!ContractRedoubled()) MakeNegativeDouble();
    }
    const bool minorsOk = N.Length >= 5 || MinorsHeaded();
    if (!*N.Made && !ContractRedoubled() && OvercallMajor() && PartnerMajor() && ClubLen >= 4 && DiamondLen >= 4 && minorsOk &&
        HCP < 10)
        MakeNegativeDouble();
    if (!*N.Made && !ContractRedoubled() && N.Overcall == 's' && PartnerMinor() && HeartLen >= 5 && HCP >= 6 && HCP <= 9)
        MakeNegativeDouble();
    if (!*N.Made && !ContractRedoubled() && contractBy != PartnerLetter() && Auction.Contract.Level == '2' &&
        OvercallMajor() && PartnerMajor() && N.PartnerSuit != N.OvercallSuit && ClubLen >= 4 && DiamondLen >= 4 &&
        minorsOk && HCP >= 6)
        MakeNegativeDouble();
    return Start::Closing;
}

} // namespace

void ConsiderNegativeDouble(bool& made)
{
    made = false;
    const i32 savedCurSuit = CurSuit;
    N = TNegative{};
    N.Made = &made;
    N.Overcall = OppLastSuit();
    N.OvercallSuit = IsSuit(LetterToSuit(N.Overcall)) ? LetterToSuit(N.Overcall) : 0;
    N.PartnerSuit = SideFirstBidSuit();
    LenInSideLastCallSuit(N.Support);
    N.Long = LongestSuit();
    N.Length = LongestSuitLen();

    Start s = OpeningTests();
    if (s == Start::Leave) return;
    if (s == Start::Undecided) {
        CurSuit = savedCurSuit;
        return;
    }
    if (s == Start::Loop) {
        for (CurSuit = kSpades; CurSuit <= kHearts && !made; ++CurSuit) {
            const Start r = LoopSuit();
            if (r == Start::Leave) return;
            if (made) break;
        }
    }
    if (ClosingRules() == Start::Leave) return;
    CurSuit = savedCurSuit;
}

} // namespace kestrix
