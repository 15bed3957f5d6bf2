#include "bidding/slam/stored_answer_counts.h"

#include "bidding/common/slam_answers.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

i32 StoredKeyCardCount()
{
    // Partner of the seat to bid: the card-play seat cursor is not kept in
    // step with the bidding.
    if (KeycardAnswer.Seat != LetterToSeat(PartnerLetter())) return 0;
    if (KeycardAnswer.Strain == 'c') return 3;
    if (KeycardAnswer.Strain == 'd') return 4;
    return 0;
}

i32 KingReplyCount()
{
    TCallRec last{};
    SideLastCall(last);
    switch (last.Strain) {
    case 'd': return 1;
    case 'h': return 2;
    case 's': return 3;
    default: return 0;  // clubs, and calls naming no suit
    }
}

} // namespace kestrix
