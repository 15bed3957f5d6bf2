#include "core/auction_record.h"

namespace kestrix {

CallList AuctionCalls;
CallList PrevAuctionCalls;
std::size_t SettledCalls = 0;

namespace {

ReviewChangedHandler gReviewChanged = nullptr;

// The longest legal auction: three passes, then each of the 35 bids followed
// by pass, pass, double, pass, pass, redouble, pass, pass, and a last pass.
constexpr std::size_t kLongestAuction = 3 + 35 * 9 + 1;

bool IsBidLevel(WideChar l) { return l >= '1' && l <= '7'; }
bool IsBidStrain(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't'; }

} // namespace

void AddCallToReview(WideChar level, WideChar strain) { AuctionCalls.push_back({BidLetter, level, strain}); }

void RemoveLastReviewCall()
{
    if (!AuctionCalls.empty()) AuctionCalls.pop_back();
    if (SettledCalls > AuctionCalls.size()) SettledCalls = AuctionCalls.size();
}

const RecordedCall* LastRecordedCall() { return AuctionCalls.empty() ? nullptr : &AuctionCalls.back(); }

void StartAuctionRecord(bool keepAsPrevious)
{
    // The two lists trade buffers rather than hand one over, and the list
    // holds room for the longest legal auction, so recording a
    // call never allocates.
    if (keepAsPrevious) PrevAuctionCalls.swap(AuctionCalls);
    else PrevAuctionCalls.clear();
    AuctionCalls.clear();
    AuctionCalls.reserve(kLongestAuction);
    SettledCalls = 0;
}

int AuctionEndState(const CallList& calls)
{
    bool anyCall = false;
    for (const RecordedCall& c : calls)
        if (c.Level != 'P') anyCall = true;
    const std::size_t n = calls.size();
    if (!anyCall) return n >= 4 ? 1 : 0;
    if (n < 4) return 0;
    for (std::size_t i = n - 3; i < n; ++i)
        if (calls[i].Level != 'P') return 0;
    return 2;
}

bool IsLegalCall(const CallList& calls, const RecordedCall& call)
{
    const i32 seat = LetterToSeat(call.By);
    if (seat < 1) return false;
    if (AuctionEndState(calls) != 0) return false;
    // The seat must be the next to call: the one after the last caller.
    if (!calls.empty() && LetterToSeat(calls.back().By) != 0 && LhoOf(LetterToSeat(calls.back().By)) != seat)
        return false;

    const RecordedCall* lastBid = nullptr;
    const RecordedCall* lastAction = nullptr;  // the last call that is not a pass
    for (const RecordedCall& c : calls) {
        if (c.Level == 'P') continue;
        lastAction = &c;
        if (IsBidLevel(c.Level)) lastBid = &c;
    }
    switch (call.Level) {
    case 'P':
        return true;
    case 'D':
        // Only an undoubled bid of the other side.
        return lastAction && IsBidLevel(lastAction->Level) && !SameSide(LetterToSeat(lastAction->By), seat);
    case 'R':
        // Only a double by the other side of this side's bid.
        return lastAction && lastAction->Level == 'D' && !SameSide(LetterToSeat(lastAction->By), seat) &&
               lastBid && SameSide(LetterToSeat(lastBid->By), seat);
    default:
        if (!IsBidLevel(call.Level) || !IsBidStrain(call.Strain)) return false;
        if (!lastBid) return true;
        return CompareCalls({call.Level, call.Strain, ' '}, {lastBid->Level, lastBid->Strain, ' '}) > 0;
    }
}

void NotifyReviewChanged()
{
    if (gReviewChanged) gReviewChanged();
}

void SetReviewChangedHandler(ReviewChangedHandler handler) { gReviewChanged = handler; }

} // namespace kestrix
