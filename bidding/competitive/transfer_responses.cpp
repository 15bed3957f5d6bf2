#include "bidding/competitive/entries.h"

#include "bidding/common/lead_directing_doubles.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

WideChar OppLast()
{
    const WideChar s = OppLastSuit();
    return s == 0 ? ' ' : s;
}

void MarkTransfer()
{
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
}

// Neither the opponents' first bid nor their last suit is this strain.
bool FreeOfOpps(WideChar strain) { return OppFirstStrain() != strain && OppLast() != strain; }

bool WeakByRange(i32 t12, i32 t15, i32 t16)
{
    return (RangeIs12To14() && HCP < t12) || (RangeIs15To17() && HCP < t15) || (RangeIs16To18() && HCP < t16);
}

} // namespace

bool NTLongMinorResponse(bool& decided, WideChar& strain)
{
    const i32 longest = LongestSuit();
    const WideChar o = OppFirstStrain();
    const i32 d = DiamondLen, c = ClubLen;
    if (longest == kDiamonds && !(o >= 'd' && o <= 't' && (d < 6 || d > 7))) {
        strain = 'd';
        const i32 r1 = HandRank(kDiamonds, 1), r2 = HandRank(kDiamonds, 2);
        if (r1 >= kKing && r2 == kQueen && WeakByRange(11, 8, 7)) {
            Auction.NewLevel = '3';
            decided = true;
            return true;
        }
        const bool shortSuit = HasVoid() || HasSingleton();
        const bool theirsShort = o == ' ' || o == SuitOfLength(0) || o == SuitOfLength(1);
        if (d >= 7 && (AdjPts >= 13 || (RangeIs15To17() && AdjPts >= 10) || (RangeIs16To18() && AdjPts >= 9)) && shortSuit && theirsShort) {
            const bool five = AdjPts >= 16 || (RangeIs15To17() && AdjPts >= 13) || (RangeIs16To18() && AdjPts >= 12);
            Auction.NewLevel = five ? '5' : '4';
            decided = true;
            return true;
        }
        if (d >= 5 && d <= 6 && r2 < kQueen && r1 < kAce) return false;
        if (d < 7 && WeakByRange(11, 8, 7)) return false;
        Auction.NewLevel = '2';
        decided = true;
        return true;
    }
    if (longest == kClubs && c >= 6 && c <= 7 && HandRank(kClubs, 1) >= kKing && HandRank(kClubs, 2) == kQueen &&
        ((RangeIs12To14() && HCP < 11) || (RangeIs15To17() && HCP < 8) || (RangeIs16To18() && HCP <= 6))) {
        Auction.NewLevel = '3';
        strain = 'c';
        MarkJumpShift(strain);
        decided = true;
        return true;
    }
    if (longest == kClubs && c >= 6 && (HasVoid() || HasSingleton()) &&
        ((RangeIs12To14() && TotalPts < 12) || (RangeIs15To17() && TotalPts < 9) || (RangeIs16To18() && TotalPts <= 7))) {
        StaymanClubsF = true;
        MarkStaymanUsed();
        Auction.NewLevel = '2';
        strain = 'c';
        decided = true;
        return true;
    }
    return decided;
}

void NTTransferResponse(WideChar& strain)
{
    const i32 longest = LongestSuit(), n = LongestSuitLen();
    const i32 s = SpadeLen, h = HeartLen, c = ClubLen, d = DiamondLen;
    bool decided = false;
    const bool values = HCP >= 12 || (RangeIs15To17() && HCP >= 9) || (RangeIs16To18() && HCP >= 8);
    if (longest == kDiamonds && n >= 6 && n <= 7 && values && NTLongMinorResponse(decided, strain)) {
        strain = 't';
        Auction.NewLevel = '1';
        MarkTransfer();
        return;
    }
    if (IsMinorSuit(longest) && n >= 6 && HandRank(longest, 2) >= kJack && !IsConvOn("MajOnly")) {
        strain = longest == kClubs ? 's' : 't';
        MarkTransfer();
        return;
    }
    if (h >= 5 && FreeOfOpps('h')) {
        Auction.NewLevel = '1';
        strain = (s == h && FreeOfOpps('s')) ? 'h' : 'd';
        MarkTransfer();
        return;
    }
    if (s >= 5 && FreeOfOpps('s')) {
        Auction.NewLevel = '1';
        strain = 'h';
        MarkTransfer();
        return;
    }
    if (!((d >= 6 && FreeOfOpps('d')) || (c >= 6 && FreeOfOpps('c')))) return;
    if (d >= 6 && c <= d) {
        Auction.NewLevel = '2';
        strain = 't';
        MarkTransfer();
        return;
    }
    if (n == 6 && IsMinorSuit(longest) && HandRank(longest, 2) >= kQueen &&
        ((RangeIs16To18() && HCP >= 6) || (RangeIs15To17() && HCP >= 7) || (RangeIs12To14() && HCP >= 10)) && !HasVoid() && !HasSingleton()) {
        Auction.NewLevel = '3';
        strain = longest == kDiamonds ? 'd' : 'c';
        MarkJumpShift(strain);
        return;
    }
    TCallRec oppLast, oppFirst, oppSecond;
    OppLastCall(oppLast);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    const bool oppBid = oppFirst.By != ' ' && oppFirst.By != 0;
    const bool noSecond = oppSecond.By == ' ' || oppSecond.By == 0;
    const TCallRec& k = Auction.Contract;
    const bool partnersOneNT = k.Level == '1' && k.Strain == 't' && k.By == PartnerLetter();
    if (TotalPts >= 10 && c < 8 && d < 8 && oppLast.By != 'D' && oppBid && noSecond && partnersOneNT &&
        SideOvercaller() == PartnerLetter()) {
        Auction.NewLevel = '3';
        strain = 't';
        MarkSideJumpBid();
        return;
    }
    if (c >= 6) {
        Auction.NewLevel = '2';
        strain = 's';
        MarkTransfer();
    }
}

} // namespace kestrix
