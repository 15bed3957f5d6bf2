// The deal's auction record: every call in the order it was made, in the
// letters the review window shows. It is the one record of the auction from
// which the review window, the table's auction panel, the end-of-auction
// test and the driver's output are all drawn.
//
// The call makers append to it; the auction loop's commit point accepts the
// calls of a finished turn (SettledCalls moves on) or takes back what a bad
// turn wrote. The calls after SettledCalls belong to the turn in progress.
#pragma once

#include <cstddef>
#include <vector>

#include "core/state.h"

namespace kestrix {

// One call: By the caller's seat letter; Level '1'..'7', 'P' pass, 'D'
// double, 'R' redouble; Strain 'c' 'd' 'h' 's' 't' for a bid (' ' for a
// pass, 'b' for a double, 'D' for a redouble).
struct RecordedCall {
    WideChar By = ' ';
    WideChar Level = ' ';
    WideChar Strain = ' ';
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

using CallList = std::vector<RecordedCall>;

extern CallList AuctionCalls;      // this deal's calls, oldest first
extern CallList PrevAuctionCalls;  // the previous board's, for its review
extern std::size_t SettledCalls;   // how many of AuctionCalls the loop has accepted

// Appends {BidLetter, level, strain} and tells the display.
void AddCallToReview(WideChar level, WideChar strain);
// Removes the newest call, if any.
void RemoveLastReviewCall();
// The newest call, or nullptr before the first.
const RecordedCall* LastRecordedCall();
// The number of calls made so far.
inline i32 RecordedCallCount() { return static_cast<i32>(AuctionCalls.size()); }
// Starts the deal's record: the current calls become the previous board's
// when `keepAsPrevious`, else the previous board's are dropped too.
void StartAuctionRecord(bool keepAsPrevious);

// The end rule on a list of calls: 0 going on, 1 passed out (four passes and
// nothing else), 2 ended after three passes following a call.
int AuctionEndState(const CallList& calls);
// Whether `call` by its seat is legal after `calls`.
bool IsLegalCall(const CallList& calls, const RecordedCall& call);

// Called after each change of the record: lets an open review window and the
// table's auction panel redraw. Does nothing until a display installs a
// handler.
void NotifyReviewChanged();
using ReviewChangedHandler = void (*)();
void SetReviewChangedHandler(ReviewChangedHandler handler);

} // namespace kestrix
