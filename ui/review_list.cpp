#include "ui/review_list.h"

namespace kestrix {

TReviewBidRec* BidListHead = nullptr;
i32 BidListCount = 1;

namespace {
ReviewChangedHandler gReviewChanged = nullptr;

// Frees the list still current when the program ends.
struct CurrentListOwner {
    ~CurrentListOwner()
    {
        FreeReviewList(BidListHead);
        BidListHead = nullptr;
    }
} gCurrentListOwner;
}

TReviewBidRec* NewCallNode()
{
    return new TReviewBidRec{0, ' ', ' ', ' ', nullptr};
}

void FindReviewNode(i32 key, TReviewBidRec*& prev, TReviewBidRec*& cur, bool& found)
{
    found = false;
    cur = prev;
    while (cur) {
        if (key > cur->Key) {
            prev = cur;
            cur = cur->Next;
        } else {
            if (key == cur->Key) found = true;
            return;
        }
    }
}

void AddCallToReview(WideChar level, WideChar strain)
{
    if (!BidListHead) BidListHead = NewCallNode();
    TReviewBidRec* prev = BidListHead;
    TReviewBidRec* cur = nullptr;
    bool found = false;
    FindReviewNode(BidListCount, prev, cur, found);
    if (found) return;
    prev->Next = new TReviewBidRec{BidListCount, BidLetter, level, strain, cur};
    ++BidListCount;
}

void RemoveLastReviewCall()
{
    if (!BidListHead) return;
    const i32 key = BidListCount - 1;
    if (key < 1) return;
    TReviewBidRec* prev = BidListHead;
    TReviewBidRec* cur = nullptr;
    bool found = false;
    FindReviewNode(key, prev, cur, found);
    if (!found || cur == BidListHead) return;
    prev->Next = cur->Next;
    delete cur;
    --BidListCount;
}

TReviewBidRec* LastBidNode()
{
    if (!BidListHead) return nullptr;
    TReviewBidRec* prev = BidListHead;
    TReviewBidRec* cur = nullptr;
    bool found = false;
    FindReviewNode(BidListCount - 1, prev, cur, found);
    return found ? cur : nullptr;
}

void FreeReviewList(TReviewBidRec* head)
{
    while (head) {
        TReviewBidRec* next = head->Next;
        delete head;
        head = next;
    }
}

void NotifyReviewChanged()
{
    if (gReviewChanged) gReviewChanged();
}

void SetReviewChangedHandler(ReviewChangedHandler handler)
{
    gReviewChanged = handler;
}

} // namespace kestrix
