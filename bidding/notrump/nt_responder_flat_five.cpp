// The notrump responder with a 5-3-3-2 hand of invitational values or
// better (not at the Basic level): slam bids and ace asks, the answers
// after a completed transfer and a lead-directing double, the 3NT choices
// and the two- and three-level bids of the five-card suit. The group ends
// at the second junction, which settles a chosen strain.
#include "bidding/common/hand_tests.h"
#include "core/bid_memory.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "core/alert_flags.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool OppFirstLevelBlank() { return R.OppFirst.Level == ' ' || R.OppFirst.Level == 0; }
bool JacobyOnly() { return IsConvOn("JTBF") && !IsConvOn("MajOnly"); }

bool EntersGroup()
{
    return !Prefs.Basic && !IsNot5332() && AtLeastByRange(TotalPts, 12, 9, 8) && ContractLevelChar() <= '3';
}

void BidAndEnd(WideChar level, WideChar strain)
{
    SetStrain(level, strain);
    StoreSideFourthBid();
    MakeBid(R.Strain);
}

// After a penalty double of the transfer with a lead-directing double in
// force. Returns Done when it made the call, else Closing (on to the
// second junction).
At AfterDoubledTransfer()
{
    if (!AtLeastByRange(TotalPts, 13, 10, 9)) {
        Pass();
        return At::Closing;
    }
    const i32 theirs = OppFirstBidSuit();
    CurSuit = theirs;
    const bool goodLong = (RankAt(R.LongSuit, 1) >= kQueen && RankAt(R.LongSuit, 2) >= kTen) ||
                          (R.LongLen >= 6 && RankAt(R.LongSuit, 2) >= kJack);
    if (theirs > 0 && Len(theirs) <= 2 && R.LongSuit > 0 && goodLong) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
        R.Strain = R.LongLetter;
        R.Decided = true;
        return At::Closing;
    }
    if (theirs > 0 && AtLeastByRange(HCP, 13, 10, 9) && !HasVoid()) {
        const bool stopped = HasStopper(theirs);
        if (!stopped || !HasStopper(R.LongSuit)) {
            BidAndEnd('3', 't');
            return At::Done;
        }
        if (!HasSingleton()) {
            MarkJumpShift('t');
            BidAndEnd('3', 't');
            return At::Done;
        }
    }
    Pass();
    return At::Closing;
}

bool TwoLevelRoom()
{
    return ContractLevelChar() < '2' || (ContractLevelChar() == '2' && PartnerHoldsContract()) ||
           (ContractLevelChar() == '2' && !PartnerHoldsContract() && OppsBidStrain());
}

// The two-level bid of the long suit. Applied tells whether its room test
// held; it then returns a hand-over entry, or Closing for the second
// junction.
At TwoLevelLongSuit(bool& applied)
{
    applied = ContractLevelChar() < '2' || (ContractLevelChar() == '2' && PartnerHoldsContract()) ||
              (ContractLevelChar() == '2' && !PartnerHoldsContract() && OppsBidStrain() && R.Strain < R.OppLast);
    if (!applied) return At::Closing;
    Auction.NewLevel = '2';
    R.Strain = R.LongLetter;
    if (LongSuitIsMinor() && AtLeastByRange(TotalPts, 11, 8, 7) && ContractLevelChar() <= '2' && !SideDblF) {
        if (Prefs.Advanced && !PartnerOvercalled() && SpadeLen < 4 && HeartLen < 4 && OppsBidStrain() &&
            AtLeastByRange(HCP, 13, 10, 9) && IsBalanced()) {
            Auction.NewLevel = '3';
            R.Strain = 't';
            JumpShiftAlert = false;
        } else if (JacobyOnly()) {
            if (R.LongLen < 6 && AtLeastByRange(TotalPts, 13, 10, 9)) {
                Auction.NewLevel = '3';
                R.Strain = 't';
                JumpShiftAlert = false;
            } else if (R.LongLen < 6 && WithinByRange(TotalPts, 11, 12, 8, 9, 7, 8)) {
                BidStayman();
                if (Prefs.AConsultMF) ConsultManualAlert = true;
            } else {
                return At::TransferBlock;
            }
        } else {
            R.Strain = 't';
            Auction.NewLevel = (R.LongLen > 4 && AtLeastByRange(TotalPts, 14, 11, 10)) ? '3' : '2';
        }
        return At::Closing;
    }
    const bool fourMajor = SpadeLen >= 4 || HeartLen >= 4;
    if (!IsConvOn("JTBF") && AtLeastByRange(TotalPts, 11, 8, 7) && fourMajor && SpadeLen < 7 && HeartLen < 7) {
        BidStayman();
    } else if (!IsConvOn("JTBF") && fourMajor) {
        return At::MajorTransfer;
    }
    return At::Closing;
}

// The later choices of the group: each sets a strain (or passes); the second
// junction settles it. Returns a hand-over entry, or Closing to go on to
// the second junction.
At LaterRules()
{
    if (Prefs.Advanced && TransferDoneF && JacobyOnly() && !SideDblF && R.AgreedSuit == 'd' &&
        AtLeastByRange(HCP, 13, 10, 9) && NoShortSuit()) {
        Auction.NewLevel = '3';
        R.Strain = 't';
        return At::Closing;
    }
    if (ContractLevelChar() == '1' && LongSuitIsMinor() && WithinByRange(HCP, 14, 15, 10, 11, 9, 10)) {
        Auction.NewLevel = '3';
        R.Strain = 't';
        return At::Closing;
    }
    if (ContractLevelChar() == '1' && LongSuitIsMinor() && IsBalanced() && WithinByRange(HCP, 14, 19, 11, 16, 10, 15)) {
        Auction.NewLevel = '3';
        R.Strain = 't';
        return At::Closing;
    }
    if (ContractLevelChar() == '1' && AtLeastByRange(TotalPts, 20, 17, 16) && IsBalanced()) {
        Auction.NewLevel = AtLeastByRange(TotalPts, 23, 20, 19) ? '7' : '6';
        R.Strain = 't';
        return At::Closing;
    }
    if ((ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && R.LongLetter > ContractStrain())) && AtLeastByRange(TotalPts, 14, 11, 10)) {
        const bool mark = !TransferDoneF && ContractStrain() != 't' && ContractLevelChar() < '3';
        R.Strain = R.LongLetter;
        Auction.NewLevel = '3';
        if (mark) MarkJumpShift(R.LongLetter);
        return At::Closing;
    }
    bool applied = false;
    const At twoLevel = TwoLevelLongSuit(applied);
    if (applied) return twoLevel;
    if (Prefs.Advanced && TotalPts >= 8 && !TransferDoneF && IsConvOn("JTBF") && (!IsConvOn("MajOnly") || LongSuitIsMajor()) &&
        !SideDblF && OppFirstLevelBlank()) {
        ClearJumpShiftMarks();
        JumpShiftAlert = false;
        return At::TransferBlock;
    }
    if (OppsBidStrain() && R.Strain < R.OppLast && (StopsOppSuit(true) || R.OppLast == 'c')) {
        R.Strain = 't';
        return At::Closing;
    }
    if (Prefs.Advanced && AtLeastByRange(TotalPts, 11, 8, 7) && !LeadDirDbl && ContractLevelChar() <= '2' && TransferDoneF &&
        IsConvOn("JTBF") && !SideDblF) {
        R.Strain = 't';
        if (AtLeastByRange(TotalPts, 14, 11, 10)) {
            Auction.NewLevel = '3';
            MarkJumpShift(R.Strain);
        } else {
            Auction.NewLevel = '2';
        }
        return At::Closing;
    }
    if (Prefs.Advanced && BelowForTheRange(TotalPts, 13, 10, 9) && ContractLevelChar() <= '2' && TransferDoneF && IsConvOn("JTBF") &&
        !SideDblF) {
        Pass();
        return At::Closing;
    }
    if (AtLeastByRange(HCP, 11, 8, 7) && ContractLevelChar() <= '3' && TransferDoneF && !SideDblF && LongSuitIsMinor() &&
        NoShortSuit()) {
        Auction.NewLevel = '3';
        R.Strain = 't';
    }
    return At::Closing;
}

void SecondJunction()
{
    if (R.Strain > R.OppLast && OppsBidStrain()) SetSideCallFlag();
    if (R.Strain != 'b') R.Decided = true;
}

} // namespace

At FlatFiveCardGroup()
{
    if (!EntersGroup()) return At::LongOverConv;
    const i32 aces = CountAces();
    if (Prefs.Advanced && AtLeastByRange(TotalPts, 20, 17, 16) && TransferDoneF && IsConvOn("JTBF") && !SideDblF &&
        OppFirstLevelBlank() && !AceAskUnsuitable()) {
        ForcingRebidAfterTransfer();
    } else if (Prefs.Advanced && AtLeastByRange(HCP, 22, 19, 18) && !SideDblF && OppSilent() && aces >= 3 &&
               !AceAskUnsuitable()) {
        AceAskAndEnd();
        return At::Done;
    } else if (ContractLevelChar() <= '2' && LongSuitIsMinor() && R.AgreedSuit == 'b' && AtLeastByRange(TotalPts, 20, 17, 16) &&
               aces >= 1 && aces <= 3) {
        BidAndEnd(AtLeastByRange(HCP, 25, 22, 21) ? '7' : '6', 't');
        return At::Done;
    } else if (Prefs.Advanced && TransferDoneF && JacobyOnly() && !SideDblF && R.AgreedSuit == 'd' &&
               BelowForTheRange(HCP, 13, 10, 9)) {
        Pass();
    } else if (LeadDirDbl && TransferDoneF && ContractLevelChar() <= '3' && OppPenaltyDoubled() &&
               Auction.LastBid.Level == '2' && Auction.LastBid.By == PartnerLetter()) {
        if (AfterDoubledTransfer() == At::Done) return At::Done;
    } else if (R.LongLen >= 5 && IsConvOn("JTBF") && (LongSuitIsMajor() || !IsConvOn("MajOnly")) && TwoLevelRoom()) {
        return At::StaymanTransfers;
    } else {
        const At next = LaterRules();
        if (next != At::Closing) return next;
    }
    SecondJunction();
    return At::ThirdJunction;
}

} // namespace kestrix::ntr
