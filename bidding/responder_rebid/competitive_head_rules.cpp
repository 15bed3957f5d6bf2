// The competitive fourth call at game or without the side's flag: the
// answer to partner's negative double, the strong jump-bidder's return to
// the second suit, and notrump with their doubled major stopped.
#include "bidding/competitive/entries.h"
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

// Partner's negative double, doubled since: its answer is the call.
bool AnswerNegativeDouble(Frame& f)
{
    if (!IsPartnerLetter(NegDoubler) || f.Second.Strain != ' ' || f.Last.By != 'D' || !CallFlags[1]) return false;
    return AnswerNegativeDoubleAsTheCall(f);
}

bool StrongJumpBidderRebid(Frame& f)
{
    if (!Prefs.Advanced || !SideJumpBid() || f.Agreed == 'b' || PartnerHoldsContract() || AdjPts < 22 ||
        ContractLevelChar() > '5')
        return false;
    f.BidAt('1', f.Second.Strain);
    return true;
}

// This seat doubled first and again at the two level in its own long
// major; partner bid a minor: notrump with their suit firmly stopped.
bool NotrumpAfterDoublingOwnMajor(Frame& f)
{
    const bool firstIsOwnDouble = f.First.Strain == ' ' && MadeByBidder(f.First);
    if (NegDoubler != ' ' || f.Second.By != 'D' || f.Second.Strain == ' ' || f.Second.Level != '2' ||
        !IsPartnerLetter(f.Last.By) || CallFlags[1] || !firstIsOwnDouble || f.OppSecond.Strain == f.LongLetter ||
        !IsMajorSuit(f.LongSuit) || f.Last.Strain > 'd' || ContractLevelChar() >= '4' || f.LastLen > 3 ||
        DoubledContract.Strain != f.LongLetter || HasPenaltyDoubled() || !HasFirmStopper(false))
        return false;
    f.BidAt('1', 't');
    return true;
}

} // namespace

bool AnswerNegativeDoubleAsTheCall(CompetitiveFourthCallFrame& f)
{
    const i32 before = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    // An answer that made no call leaves the turn to the rules after it,
    // so that the seat still makes exactly one call.
    if (RecordedCallCount() == before) return false;
    StoreSideFourthBid();
    f.CallMade = true;
    return true;
}

bool CompetitiveHeadRules(CompetitiveFourthCallFrame& f)
{
    return AnswerNegativeDouble(f) || StrongJumpBidderRebid(f) || NotrumpAfterDoublingOwnMajor(f);
}

} // namespace kestrix::responder_rebid
