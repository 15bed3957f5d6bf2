// The auction review list: every call of the current deal in call order, as
// the user reviews it. The head of each deal's list is a sentinel with key 0
// and blank letters; each call node carries the next key (BidListCount).
#pragma once

#include "core/state.h"

namespace kestrix {

struct TReviewBidRec {
    i32 Key = 0;          // call number in the deal, 1 = the dealer's first call; 0 in the sentinel
    WideChar By = ' ';    // seat letter of the caller
    WideChar Level = ' '; // '1'..'7', 'P' pass, 'D' double, 'R' redouble
    WideChar Strain = ' ';// 'c' 'd' 'h' 's' 't'; ' ' pass; 'b' double; 'D' redouble
    TReviewBidRec* Next = nullptr;
};

extern TReviewBidRec* BidListHead;  // the current deal's sentinel
extern i32 BidListCount;            // the key the next call receives (calls + 1)

// A new empty list's sentinel: key 0, blank letters, no next node.
TReviewBidRec* NewCallNode();

// Walks from prev (the sentinel) to the node with `key`. found is false when
// there is none; prev is then the last node with a smaller key and cur the
// node after it (nullptr at the end).
void FindReviewNode(i32 key, TReviewBidRec*& prev, TReviewBidRec*& cur, bool& found);

// Appends {BidListCount, BidLetter, level, strain} unless that key is taken.
void AddCallToReview(WideChar level, WideChar strain);
// Removes the newest call, if any.
void RemoveLastReviewCall();
// The newest call; the blank sentinel before the first call; nullptr when
// there is no list.
TReviewBidRec* LastBidNode();

// Frees a whole list from its sentinel (a list no longer shown anywhere).
void FreeReviewList(TReviewBidRec* head);

// Called by the call makers after each added call: lets an open review
// window and the table's auction panel redraw. Does nothing until a display
// installs a handler.
void NotifyReviewChanged();
using ReviewChangedHandler = void (*)();
void SetReviewChangedHandler(ReviewChangedHandler handler);

} // namespace kestrix
